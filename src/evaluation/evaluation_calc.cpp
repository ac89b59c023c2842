#include "evaluation/evaluation_calc.h"

#include <algorithm>
#include <cstddef>

#include "common/numtext.h"
#include "common/records.h"
#include "common/rounding.h"

namespace ostrel::evaluation {
namespace {

bool between(double x, double bound1, double bound2) {
  return x >= std::min(bound1, bound2) && x <= std::max(bound1, bound2);
}

// X22 is held in single precision: it equals a value of the same row or column when that value,
// held in single too, is the same number. Comparing the single with the double would call 1.1 and
// 1.1 different and refuse a consistent table.
bool sameAsSingle(float x22, double other) { return x22 == single(other); }

Outcome<Interpolation> refused(const Inputs& held, const char* text, Focus focus) {
  Outcome<Interpolation> o;
  o.status = CheckStatus::Ok;
  o.result.held = held;
  o.result.focus = focus;
  o.messages.push_back({text, kWarningTitle, MessageIcon::Exclamation});
  return o;
}

// A number text as the record writes it (" 215", "-.25", " 1E-05"), or typed by hand ("215").
bool isNumberText(std::string_view field) {
  size_t i = 0;
  const size_t n = field.size();
  auto digits = [&] {
    const size_t start = i;
    while (i < n && field[i] >= '0' && field[i] <= '9') ++i;
    return i - start;
  };
  while (i < n && field[i] == ' ') ++i;
  if (i < n && (field[i] == '-' || field[i] == '+')) ++i;
  size_t mantissa = digits();
  if (i < n && field[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < n && (field[i] == 'E' || field[i] == 'e' || field[i] == 'D' || field[i] == 'd')) {
    ++i;
    if (i < n && (field[i] == '-' || field[i] == '+')) ++i;
    if (digits() == 0) return false;
  }
  while (i < n && field[i] == ' ') ++i;
  return i == n;
}

// Whether the stored second argument is the first one shifted by the calculation: the two read-back
// numbers differ by exactly 0.0001. Written to 15 digits and read back, 1.0001 - 1 is
// 0.00009999999999998899, so such a pair is not recognised and keeps its shifted second argument.
bool isShifted(double first, double second) { return second - first == kEqualArgumentShift; }

}  // namespace

Outcome<Interpolation> interpolate(const Inputs& input) {
  Inputs held = input;
  if (!between(held.ai, held.a1, held.a2)) return refused(held, kAiOutsideText, Focus::Ai);
  if (!between(held.bj, held.b1, held.b2)) return refused(held, kBjOutsideText, Focus::Bj);
  if ((held.a1 == held.a2 && (held.x12 != held.x11 || !sameAsSingle(held.x22, held.x21))) ||
      (held.b1 == held.b2 && (held.x21 != held.x11 || !sameAsSingle(held.x22, held.x12))))
    return refused(held, kInconsistentText, Focus::None);

  if (held.a1 == held.a2) held.a2 = held.a2 + kEqualArgumentShift;
  if (held.b1 == held.b2) held.b2 = held.b2 + kEqualArgumentShift;

  const double ra = (held.ai - held.a1) / (held.a2 - held.a1);
  const double rb = (held.bj - held.b1) / (held.b2 - held.b1);
  const double x1i = held.x11 + ra * (held.x12 - held.x11);
  const float x2i = single(held.x21 + ra * (static_cast<double>(held.x22) - held.x21));
  const double xj1 = held.x11 + rb * (held.x21 - held.x11);
  const double xj2 = held.x12 + rb * (static_cast<double>(held.x22) - held.x12);
  const double xji = x1i + rb * (static_cast<double>(x2i) - x1i);

  Outcome<Interpolation> o;
  Results& r = o.result.results;
  r.x1i = roundHalfUpShifted(x1i, 2);
  r.xj1 = roundHalfUpShifted(xj1, 2);
  r.xj2 = roundHalfUpShifted(xj2, 2);
  r.xji = roundHalfUpShifted(xji, 2);
  r.x2i = single(roundHalfUpShifted(static_cast<double>(x2i), 2));
  // A cell too narrow to divide (an argument so large that adding 0.0001 leaves it unchanged) or
  // values beyond the range of numbers give no result.
  for (double x : {r.x1i, r.xj1, r.xj2, r.xji, static_cast<double>(r.x2i)})
    if (!isFiniteNumber(x)) return o;

  o.status = CheckStatus::Ok;
  o.result.computed = true;
  o.result.held = held;
  o.result.x1iText = plainText(r.x1i);
  o.result.xj1Text = plainText(r.xj1);
  o.result.x2iText = plainText(r.x2i);
  o.result.xj2Text = plainText(r.xj2);
  o.result.xjiText = plainText(r.xji);
  return o;
}

std::string buildStateRecord(const Inputs& h, const Results& r) {
  return buildRecord({signedText(h.a1), signedText(h.a2), signedText(h.ai), signedText(h.b1), signedText(h.b2),
                      signedText(h.bj), signedText(h.x11), signedText(h.x12), signedText(h.x21), signedText(h.x22),
                      signedText(r.x1i), signedText(r.xj1), signedText(r.xji), signedText(r.xj2), signedText(r.x2i)});
}

std::optional<StateValues> readStateRecord(std::string_view text) {
  constexpr size_t kReadBytes = 1000;
  text = text.substr(0, std::min(text.size(), kReadBytes));
  StateValues values{};
  size_t start = 0;
  for (int k = 0; k < kStateFields; ++k) {
    const size_t end = text.find(kRecordSeparator, start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = text.substr(start, end - start);
    if (!isNumberText(field)) return std::nullopt;
    values[static_cast<size_t>(k)] = val(field);
    start = end + 1;
  }
  // Undo the calculation's shift of an equal second argument: A2 is field 2, B2 field 5.
  if (isShifted(values[0], values[1])) values[1] = values[0];
  if (isShifted(values[3], values[4])) values[4] = values[3];
  return values;
}

std::array<std::string, kStateFields> stateTexts(const StateValues& values) {
  std::array<std::string, kStateFields> texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = plainText(values[k]);
  return texts;
}

}  // namespace ostrel::evaluation
