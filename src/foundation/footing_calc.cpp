#include "foundation/footing_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::foundation {
namespace {

Outcome<FootingResult> inputError() { return {}; }

Outcome<FootingResult> stopped(FootingResult r, Message message) {
  Outcome<FootingResult> o;
  o.status = CheckStatus::Ok;
  o.result = std::move(r);
  o.messages.push_back(std::move(message));
  return o;
}

bool finite(double x) { return isFiniteNumber(x); }

// A line of the utilisation beside a verdict, from the numbers the verdict compares. When the demand
// exceeds the capacity by less than the division can tell (the quotient rounds to exactly 1), the
// ratio is taken just above 1, so that it never reads as a pass beside a failed verdict.
CheckLine judged(const char* name, double demand, double capacity, const char* unit, bool failed) {
  CheckLine c = checkLine(name, demand, capacity, unit, failed, failed ? "未通过" : "通过");
  if (failed && !(c.ratio > 1)) c.ratio = std::nextafter(1.0, 2.0);
  return c;
}

// The pressure the later steps divide by: Pmax, with 0 replaced by 0.0001.
double dividingPmax(const FootingPressures& p) { return p.Pmax == 0 ? 0.0001 : p.Pmax; }

Message closingMessage(bool pFailed, bool pmaxFailed) {
  if (!pFailed && !pmaxFailed) return {kAllPassedMessage, kClosingTitle, MessageIcon::Exclamation};
  if (!pFailed) return {kPmaxFailedMessage, kClosingTitle, MessageIcon::Stop};
  if (!pmaxFailed) return {kPFailedMessage, kClosingTitle, MessageIcon::Stop};
  return {kBothFailedMessage, kClosingTitle, MessageIcon::Stop};
}

}  // namespace

std::optional<double> concreteTensileStrength(std::string_view grade) {
  static constexpr double values[] = {0.65, 0.9, 1.1, 1.3, 1.5};
  for (std::size_t i = 0; i < std::size(kConcreteGrades); ++i)
    if (grade == kConcreteGrades[i]) return values[i];
  return std::nullopt;
}

std::optional<float> reinforcementStrength(std::string_view grade) {
  if (grade == kReinforcementGrades[0]) return 210.0f;
  if (grade == kReinforcementGrades[1]) return 310.0f;
  return std::nullopt;
}

double bearingCapacity(const FootingInput& in) {
  if (in.direct) return in.fdirect;
  double Bc = in.B;
  if (Bc < 3) Bc = 3;
  if (Bc > 6) Bc = 6;
  float dc = in.d;
  if (dc < 0.5f) dc = 0.5f;
  return in.fk + in.etaB * in.gamma * (Bc - 3) + static_cast<double>(in.gammaM) * in.etaD * (dc - 0.5);
}

bool hasFootingGeometry(const FootingInput& in) {
  // Written so that a value that is not a number fails too.
  const bool positive = in.ac > 0 && in.bc > 0 && in.d > 0 && in.L > 0 && in.B > 0;
  const bool columnWithin = in.ac < 1000 * in.L && in.bc < 1000 * in.B;
  return positive && columnWithin && in.h0in >= 0;
}

namespace {

// How a stage of the check ended: with its values, with a stop message (the run ends there), or with
// no result defined for the input.
enum class Stage { Done, Stopped, NoResult };

// The loads on the soil under the base: area, moments and eccentricities about the base, section
// moduli and the mean pressure, each in the precision the check has always held it in.
struct BaseLoads {
  float A = 0;
  float G = 0;
  double Myt = 0;
  double moment = 0;    // |Mxt|
  double exSigned = 0;  // Mxt / (N + G), with its sign
  double ex = 0;        // |Mxt| / (N + G)
  float ey = 0;
  double Wx = 0;
  float Wy = 0;
  double P = 0;
};

// No pressure is defined with no downward load left (the footing lifts off) or with a value that is
// not a number.
Stage baseLoads(const FootingInput& in, BaseLoads& b) {
  const double d = in.d;
  const double L = in.L;
  const double B = in.B;
  const double N = in.N;

  // Base area, moments at the base and eccentricities.
  b.A = single(L * B);
  const double Mxt = in.Mx + in.Vx * d;
  b.Myt = in.My + in.Vy * d;
  b.G = single(static_cast<double>(b.A) * in.gammaM * d);
  // With no downward load left the footing lifts off the soil: no pressure under it is defined.
  if (!(N + b.G > 0)) return Stage::NoResult;
  // A footing is symmetric about its axes: a moment turning against the drawn direction presses the
  // opposite edge as hard as the same moment turning with it. The pressures are found for the moment's
  // size, so the larger edge pressure is always Pmax; ex keeps its sign.
  b.moment = std::fabs(Mxt);
  b.exSigned = Mxt / (N + b.G);
  b.ex = b.moment / (N + b.G);
  b.ey = single(b.Myt / (N + b.G));
  b.Wx = L * L * B / 6;
  b.Wy = single(B * B * L / 6);

  // A vanishing area or modulus is replaced by 0.0001.
  if (b.A == 0) b.A = 0.0001f;
  if (b.Wx == 0) b.Wx = 0.0001;
  if (b.Wy == 0) b.Wy = 0.0001f;

  // Mean pressure.
  b.P = N / b.A + single(d * in.gammaM);
  for (double x : {b.moment, b.ex, static_cast<double>(b.ey), b.P, b.Wx, static_cast<double>(b.Wy), b.Myt, L})
    if (!finite(x)) return Stage::NoResult;
  return Stage::Done;
}

// The edge pressures, with the base in full contact or partly lifted off. A base lifted off beyond
// L/4 (or an eccentricity across) stops with its message.
Stage edgePressures(const FootingInput& in, const BaseLoads& b, double& Pmax, float& Pmin, Message& stop) {
  const double L = in.L;
  double B = in.B;
  const double moment = b.moment, ex = b.ex, P = b.P, Wx = b.Wx, Myt = b.Myt;
  const float ey = b.ey, Wy = b.Wy;
  if (ex <= L / 6 && ey <= L / 6) {
    Pmax = P + (moment / Wx + Myt / Wy);
    Pmin = single(P - (moment / Wx + Myt / Wy));
  } else if (ey <= L / 6 && L / 6 < ex && ex <= L / 4) {
    float a = single(L / 2 - ex);
    if (a == 0) a = 0.0001f;
    if (B == 0) B = 0.0001;
    Pmax = 2 * (in.N + b.G) / (3 * B * a);
    Pmin = 0;
  } else if (ey <= L / 6 && ex > L / 4) {
    stop = {kLiftedOffMessage, kLiftedOffTitle, MessageIcon::Stop};
    return Stage::Stopped;
  } else {
    stop = {kUnfinishedMessage, kUnfinishedTitle, MessageIcon::None};
    return Stage::Stopped;
  }
  return Stage::Done;
}

// The pressures, capacity and eccentricities as shown, truncated to two decimals, with their texts
// and the two bearing checks on these shown values.
Stage shownPressures(const FootingInput& in, const BaseLoads& b, double Pmax, float Pmin, FootingPressures& shown) {
  // Design bearing capacity.
  double f = bearingCapacity(in);
  double P = b.P;
  double ex = b.ex;
  float ey = b.ey;

  Pmax = truncTo(Pmax, 2);
  Pmin = single(truncTo(Pmin, 2));
  P = truncTo(P, 2);
  f = truncTo(f, 2);
  ex = truncTo(ex, 2);
  ey = single(truncTo(ey, 2));
  for (double x : {P, Pmax, f, ex, static_cast<double>(Pmin), static_cast<double>(ey)})
    if (!finite(x)) return Stage::NoResult;
  shown.P = P;
  shown.Pmax = Pmax;
  shown.Pmin = Pmin;
  shown.f = f;
  shown.ex = b.exSigned < 0 ? -ex : ex;
  shown.ey = ey;
  shown.PText = signedText(shown.P);
  shown.PmaxText = signedText(shown.Pmax);
  shown.PminText = signedText(shown.Pmin);
  shown.fText = signedText(shown.f);
  shown.exText = signedText(shown.ex);
  shown.eyText = signedText(shown.ey);
  // The closing message judges these truncated values: P against f, Pmax against 1.2·f.
  const double edge = dividingPmax(shown);
  shown.meanPressure = judged(kMeanPressureCheck, shown.P, shown.f, "kPa", shown.P > shown.f);
  shown.edgePressure = judged(kEdgePressureCheck, edge, 1.2 * shown.f, "kPa", edge > 1.2 * shown.f);
  return Stage::Done;
}

// The design bearing capacity, the base pressures and the eccentricities, truncated as shown.
Stage basePressures(const FootingInput& in, FootingPressures& shown, Message& stop) {
  BaseLoads loads;
  if (const Stage s = baseLoads(in, loads); s != Stage::Done) return s;
  double Pmax = 0;
  float Pmin = 0;
  if (const Stage s = edgePressures(in, loads, Pmax, Pmin, stop); s != Stage::Done) return s;
  return shownPressures(in, loads, Pmax, Pmin, shown);
}

// The effective height that punching at the column face needs, with resistance 0.6·ft,
// truncated as shown. When neither root lies on its side of the half overhang the run stops.
Stage punchingHeight(const FootingInput& in, const FootingPressures& p, double& h0calc, Message& stop) {
  const double ac = in.ac, bc = in.bc, L = in.L, B = in.B;
  const double Pmax = dividingPmax(p);
  const double k = 1 + 600 * in.ft / Pmax;
  if (k == 0 || !finite(k)) return Stage::NoResult;
  const double X = (2000 * B * (1000 * L - ac) - std::pow(1000 * B - bc, 2)) / k;
  const double radicand = X + std::pow(bc, 2);
  if (!(radicand >= 0) || !finite(radicand)) return Stage::NoResult;
  const double h01 = -bc / 2 + 0.5 * std::sqrt(radicand);
  const double halfOverhang = (1000 * B - bc) / 2;
  if (h01 < halfOverhang) {
    h0calc = h01;
  } else {
    const float h02 =
        single((1000 * B * (1000 * L - ac) + (300 * in.ft / Pmax) * std::pow(1000 * B - bc, 2)) / (2000 * B * k));
    if (!finite(h02)) return Stage::NoResult;
    if (h02 < halfOverhang) {
      stop = {kNoPunchingHeightMessage, kNoPunchingHeightTitle, MessageIcon::Stop};
      return Stage::Stopped;
    }
    h0calc = h02;
  }
  h0calc = truncTo(h0calc, 2);
  return finite(h0calc) ? Stage::Done : Stage::NoResult;
}

// The effective height used, and whether a typed one falls short of the required one.
double usedHeight(const FootingInput& in, double h0calc, bool& typedTooSmall) {
  double h0 = 0;
  typedTooSmall = false;
  if (in.h0in >= h0calc) {
    h0 = in.h0in;
  } else if (in.h0in != 0) {
    typedTooSmall = true;
    h0 = in.h0in;
  } else {
    h0 = h0calc;
  }
  return h0 == 0 ? 0.0001 : h0;
}

// The pressure at the column face, the moments at the faces and the bottom bars along
// L (AsI) and along B (AsII), truncated as shown.
bool bottomBars(const FootingInput& in, const FootingPressures& p, double h0, FootingReinforcement& out) {
  const double ac = in.ac, bc = in.bc, B = in.B;
  const double L = in.L == 0 ? 0.0001 : in.L;
  const double Pmax = dividingPmax(p);
  const float Pmin = p.Pmin;

  // Pressure at the column face.
  float PI = 0;
  if (Pmin > 0) {
    PI = single(Pmin + (Pmax - Pmin) * (1000 * L + ac) / 2 / (1000 * L));
  } else {
    PI = single(Pmax * 2 / 3);
  }

  // Moments at the column faces and the bottom bars.
  if (in.fy == 0) return false;
  const double MI = (2000 * B + bc) * std::pow(1000 * L - ac, 2) * (Pmax + PI) * (1.0 / 48) / 1000;
  const double AsI = truncTo(MI / (0.9 * h0 * in.fy), 2);
  const float MII = single((2000 * L + ac) * std::pow(1000 * B - bc, 2) * (Pmax + Pmin) * (1.0 / 48) / 1000);
  const float AsIIraw = single(MII / (0.9 * h0 * in.fy));
  const float AsII = single(truncTo(AsIIraw, 2));
  if (!finite(AsI) || !finite(AsII)) return false;
  out.AsI = AsI;
  out.AsII = AsII;
  out.AsIText = signedText(AsI);
  out.AsIIText = signedText(AsII);
  return true;
}

}  // namespace

Outcome<FootingResult> checkFooting(const FootingInput& in) {
  if (!hasFootingGeometry(in)) return inputError();
  FootingResult r;
  Message stop;

  FootingPressures pressures;
  switch (basePressures(in, pressures, stop)) {
    case Stage::NoResult:
      return inputError();
    case Stage::Stopped:
      return stopped(r, stop);
    case Stage::Done:
      break;
  }
  r.pressures = pressures;

  double h0calc = 0;
  switch (punchingHeight(in, pressures, h0calc, stop)) {
    case Stage::NoResult:
      return inputError();
    case Stage::Stopped:
      return stopped(r, stop);
    case Stage::Done:
      break;
  }
  r.h0calc = h0calc;
  r.h0calcText = signedText(h0calc);

  Outcome<FootingResult> o;
  o.status = CheckStatus::Ok;
  bool typedTooSmall = false;
  r.h0 = usedHeight(in, h0calc, typedTooSmall);
  if (typedTooSmall) o.messages.push_back({kTypedHeightTooSmallMessage, kTypedHeightTooSmallTitle, MessageIcon::None});

  FootingReinforcement bars;
  if (!bottomBars(in, pressures, r.h0, bars)) return inputError();
  r.reinforcement = bars;
  r.messagesBeforeReinforcement = o.messages.size();

  // Verdicts, as the bearing lines judged them; a typed height against the one punching needs (a
  // negative requirement is none: the footing needs no depth against punching).
  r.pressureFailed = pressures.meanPressure.failed;
  r.pmaxFailed = pressures.edgePressure.failed;
  r.checks = {pressures.meanPressure, pressures.edgePressure};
  if (in.h0in != 0) {
    r.heightCheck = judged(kHeightCheck, std::max(h0calc, 0.0), in.h0in, "mm", typedTooSmall);
    r.heightCheck->verdict = typedTooSmall ? "不满足要求" : "满足要求";
    r.checks.push_back(*r.heightCheck);
  }
  o.messages.push_back(closingMessage(r.pressureFailed, r.pmaxFailed));
  o.result = std::move(r);
  return o;
}

}  // namespace ostrel::foundation

// ---- sizing ----

namespace ostrel::foundation {

std::optional<double> typedRatio(const FootingInput& in) {
  if (!(in.L > 0) || !(in.B > 0)) return std::nullopt;
  const double n = in.L / in.B;
  if (!isFiniteNumber(n)) return std::nullopt;
  return n;
}

namespace {

// A size in tenths of a metre as the field shows and reads it: 24 -> "2.4", 30 -> "3".
std::string tenthsText(long tenths) { return plainText(static_cast<double>(tenths) / 10.0); }

}  // namespace

std::optional<SizedFooting> smallestFooting(const FootingInput& in, SizeShape shape, double ratio) {
  const long largest = std::lround(kLargestSizedSide * 10);
  if (shape == SizeShape::Square) ratio = 1;
  if (!(ratio > 0) || !(ratio <= static_cast<double>(largest))) return std::nullopt;
  for (long b = 1; b <= largest; ++b) {
    // L = n·B rounded up to the next tenth; a ratio read from typed sizes (2.4 / 1.6) is not exact,
    // so a product within a millionth of a tenth counts as that tenth.
    long l = static_cast<long>(std::ceil(static_cast<double>(b) * ratio - 1e-6));
    if (l < 1) l = 1;
    if (l > largest) break;
    SizedFooting s;
    s.shape = shape;
    s.ratio = ratio;
    s.LText = tenthsText(l);
    s.BText = tenthsText(b);
    s.input = in;
    s.input.L = readNumber(s.LText).value_or(0);
    s.input.B = readNumber(s.BText).value_or(0);
    const Outcome<FootingResult> o = checkFooting(s.input);
    if (!o.ok() || !o.result.reinforcement) continue;
    if (o.result.pressureFailed || o.result.pmaxFailed) continue;
    s.result = o.result;
    s.typedHeightTooSmall = o.result.heightCheck && o.result.heightCheck->failed;
    return s;
  }
  return std::nullopt;
}

namespace {

std::string shapeName(SizeShape shape, double ratio) {
  return shape == SizeShape::Square ? "正方形" : "长宽比 L/B = " + plainText(std::round(ratio * 100) / 100);
}

}  // namespace

std::string noSizeLine(SizeShape shape, double ratio) {
  return shapeName(shape, ratio) + "：边长 " + plainText(kLargestSizedSide) + " m 以内无满足承载力要求的尺寸";
}

std::string sizeListLine(const SizedFooting& s) {
  const FootingPressures& p = *s.result.pressures;
  const FootingReinforcement& bars = *s.result.reinforcement;
  std::string line = shapeName(s.shape, s.ratio);
  line += "：B × L = " + s.BText + " × " + s.LText + " m   P" + p.PText + " ≤ f" + p.fText + "   Pmax" + p.PmaxText +
          " ≤ 1.2f " + p.edgePressure.limit + "   h0" + signedText(s.result.h0) + " mm";
  if (s.typedHeightTooSmall) line += "（输入的h0不足，需" + s.result.h0calcText + "）";
  line += "   AsI" + bars.AsIText + "  AsII" + bars.AsIIText + " mm2";
  return line;
}

}  // namespace ostrel::foundation
