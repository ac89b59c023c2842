/*
 * Parses and checks the bolted shear connection at the end of the secondary beam. The bolt sizes,
 * slip coefficients and plate strengths form the fixed tables behind the window's lists. Reading
 * functions turn field texts into numbers, each with its own rule for zero or bad text.
 * checkConnection takes the assembled ConnectionInput and gives the two verdicts, their
 * utilisation lines and the message to show.
 */
#include "beam/connection_calc.h"

#include <charconv>
#include <cmath>

#include "beam/beam_calc.h"
#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::beam {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole text that is one decimal number, blanks around it allowed: sign, digits with at most one
// point, an optional exponent written with E or D. Gives the number (±HUGE_VAL when it overflows).
std::optional<double> wholeNumber(std::string_view text) {
  // Only spaces and tabs count as blanks; any other character left at either end makes the text no
  // number.
  size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  std::string_view s = text.substr(b, e - b);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string number;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      digits = true;
      number += s[i];
    } else if (s[i] == '.' && !point) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  // A sign or point with no digit (".", "-") is no number.
  if (!digits) return std::nullopt;
  bool negativeExponent = false;
  // A D exponent is written as e so from_chars reads it; "1.5D3" becomes "1.5e3".
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    number += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negativeExponent = s[i] == '-';
      number += s[i++];
    }
    bool expDigits = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
      expDigits = true;
      number += s[i];
    }
    if (!expDigits) return std::nullopt;
  }
  // Anything after the number ("12a", "3 4") refuses the whole text.
  if (i != s.size()) return std::nullopt;
  double x = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), x);
  // An out-of-range result is an overflow or an underflow: "1e400" gives HUGE_VAL, "1e-400" gives
  // 0, and the sign is applied afterwards.
  if (ec == std::errc::result_out_of_range)
    x = negativeExponent ? 0.0 : HUGE_VAL;
  else if (ec != std::errc() || end != number.data() + number.size())
    return std::nullopt;
  return negative ? -x : x;
}

}  // namespace

// Built once on first use; the order is the list order offered.
const std::vector<BoltSize>& boltSizes() {
  static const std::vector<BoltSize> sizes = {
      {"M16", 100, 18}, {"M20", 155, 22}, {"M22", 190, 24}, {"M24", 225, 26}, {"M27", 290, 29}, {"M30", 355, 32},
  };
  return sizes;
}

// An exact match of the whole name; the size found is returned as a copy.
std::optional<BoltSize> findBoltSize(std::string_view name) {
  for (const auto& size : boltSizes()) {
    if (size.name == name) return size;
  }
  return std::nullopt;
}

const std::vector<std::string>& slipCoefficients() {
  static const std::vector<std::string> values = {"0.30", "0.35", "0.40", "0.45", "0.55"};
  return values;
}

// "0.35" becomes the float nearest 0.35, the precision of ConnectionInput::mu.
float slipCoefficient(std::string_view text) { return single(val(text)); }

float plateShearStrength(PlateGrade grade, double t) {
  if (grade == PlateGrade::Q235) {
    if (t <= 20) return 125;
    if (t <= 40) return 115;
    return 110;
  }
  if (t <= 16) return 185;
  if (t <= 25) return 175;
  return 170;
}

BoltCountReading readBoltCount(std::string_view text) {
  BoltCountReading reading;
  const std::optional<double> x = wholeNumber(text);
  if (!x) return reading;
  reading.number = true;
  // The bound keeps the rounded count inside int16_t; a count of −32768 is also refused.
  if (*x < -32767 || *x > 32767) {
    reading.outOfRange = true;
    return reading;
  }
  // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
  // gives 2, 3.5 gives 4.
  reading.n = static_cast<std::int16_t>(std::nearbyint(*x));
  return reading;
}

double plateThickness(std::string_view text) { return nonZero(val(text)); }

float plateWidth(std::string_view text) {
  const float Lp = single(val(text));
  // A zero width becomes 0.0001 so the net width and the stress stay finite numbers.
  return Lp == 0 ? single(0.0001) : Lp;
}

double defaultPlateWidth(std::string_view designation) {
  // Skip the four characters of "H型钢：" (one ASCII letter and three of three bytes each).
  return val(fromCharacter(designation, 4)) - 60;
}

Outcome<ConnectionResult> checkConnection(const ConnectionInput& in) {
  Outcome<ConnectionResult> o;
  ConnectionResult& r = o.result;
  // Example: μ = 0.35 and P = 155 give 0.9·μ·P = 48.825 before truncTo, and the bolts give n times
  // that value.
  r.Nvb = truncTo(0.9 * in.mu * in.P, 1);
  r.boltsNvb = in.n * r.Nvb;
  if (in.n < 0 || in.t < 0 || in.Lp < 0) return {};
  // Example: Lp = 290 with three M20 holes (d0 = 22) leaves 290 − 66 = 224 mm.
  const float netWidth = single(in.Lp - in.n * static_cast<double>(in.d0));
  // Holes as wide as the plate or wider leave no net section: a negative width would give a negative
  // stress that passes any check.
  if (netWidth <= 0) return {};
  // V is in kN, hence the 1000. Example: V = 100 kN on 224 × 10 mm gives 44.64 N/mm².
  r.tau = 1000 * static_cast<double>(in.V) / (netWidth * in.t);
  if (!isFiniteNumber(r.tau) || !isFiniteNumber(r.boltsNvb)) return {};
  // Written as the negation of ≤, so a comparison with NaN counts as failing.
  const bool boltsFail = !(in.V <= r.boltsNvb);
  const bool plateFails = !(r.tau <= in.fvp);
  r.bolts = {boltsFail ? "螺栓抗剪不满足要求！" : "螺栓抗剪满足要求！", boltsFail};
  r.plate = {plateFails ? "连接板抗剪不满足要求！" : "连接板抗剪满足要求！", plateFails};
  r.checks = {judgedLine(kBoltCheckName, in.V, r.boltsNvb, "kN", r.bolts),
              judgedLine(kPlateCheckName, r.tau, in.fvp, "N/mm2", r.plate)};
  const bool allPass = !boltsFail && !plateFails;
  // When either check fails, both verdicts are shown, one per line, the passing one included.
  r.message = allPass ? std::string("螺栓、连接板抗剪均满足要求！") : r.bolts.word + "\r" + r.plate.word;
  o.messages.push_back({r.message, kConnectionTitle, allPass ? MessageIcon::Exclamation : MessageIcon::Stop});
  o.status = CheckStatus::Ok;
  return o;
}

}  // namespace ostrel::beam
