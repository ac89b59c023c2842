/*
 * Computes the filled-tube column results: a circular section's stiffnesses, a rectangular
 * section's strength and stability check with its label texts, and the search for a hollow steel
 * tube whose stiffness matches a given EA and EI. ComputeCircularStiffness and
 * CheckRectangularColumn set their status to Ok only at their end, so an inadmissible, unstable or
 * non-finite case returns an Outcome whose result is not filled in. The rectangular check runs a
 * fixed chain of stages, and each stage reads fields that the earlier stages stored in CfstResult.
 * Values are rounded with R and often narrowed with single() at fixed points, so later stages read
 * the rounded values, not the exact ones.
 */
#include "steelconcrete/steelconcrete_calc.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::steelconcrete {

double R(double x, int k) { return roundHalfUpScaled(x, k); }

Message warning(const std::string& text) { return {text, kWarningTitle, MessageIcon::Exclamation}; }

namespace {

// An empty list returns true.
bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!isFiniteNumber(v)) return false;
  return true;
}

}  // namespace

// ---- circular ----

bool admissible(const CircularInput& in) { return in.d > 0 && in.Esc > 0 && in.Kh2 > 0 && in.alphaS > 0; }

// Inadmissible input returns the default Outcome without any messages.
Outcome<CircularResult> ComputeCircularStiffness(const CircularInput& in) {
  Outcome<CircularResult> o;
  if (!admissible(in)) return o;
  const double d = in.d;
  CircularResult& r = o.result;
  // Worked example: d = 400 gives 160000 · 3.1415926 / 4 = 125663.7037, rounded and then held in
  // single precision.
  r.Asc = single(R(std::pow(d, 2) * 3.1415926 / 4, 2));
  // EA is computed from the already rounded single-precision Asc, so it carries that rounding as
  // well.
  r.EA = single(R(static_cast<double>(r.Asc) * in.Esc, 2));
  r.EI = single(R(std::pow(d, 4) * in.Kh2 * in.Esc * (0.94 * in.alphaS + 0.66) * 3.1415926 / 64, 2));
  // Even with positive inputs, a very large d can overflow to infinity; such a case leaves the
  // status unset and the texts empty.
  if (!allFinite({r.Asc, r.EA, r.EI})) return o;
  r.texts = {plainText(r.Asc), plainText(r.EA), plainText(r.EI)};
  o.status = CheckStatus::Ok;
  return o;
}

// ---- rectangular ----

namespace {

// This is only reached through stabilityFactor or the φy branch with ln above 0.215, so the
// divisor 2·ln² is never zero. Example: ln = 1 gives c = 2.265, √(c² − 4) ≈ 1.06312, φ ≈ 0.6009.
double phiLong(double ln) {
  const double c = 0.965 + 0.3 * ln + std::pow(ln, 2);
  return (c - std::sqrt(std::pow(c, 2) - 4 * std::pow(ln, 2))) / (2 * std::pow(ln, 2));
}

}  // namespace

bool admissible(const CfstInput& in) {
  const double t = in.t;
  // The wall must be thinner than half of each side, so the concrete core a − 2t by b − 2t is
  // positive.
  const bool tube = in.a > 0 && in.b > 0 && t > 0 && 2 * t < in.a && 2 * t < in.b;
  const bool loads = in.N >= 0 && in.Mx >= 0 && in.My >= 0;
  const bool lengths = in.Lox > 0 && in.Loy > 0;
  // β values and γRE must lie in (0, 1]; loads may be zero but not negative.
  const bool factors =
      in.betaX > 0 && in.betaX <= 1 && in.betaY > 0 && in.betaY <= 1 && in.gammaRE > 0 && in.gammaRE <= 1;
  return tube && loads && lengths && factors;
}

double stabilityFactor(double ln) {
  // The two branches meet at ln = 0.215: 1 − 0.65 · 0.046225 ≈ 0.96995.
  if (ln <= 0.215) return 1 - 0.65 * std::pow(ln, 2);
  return phiLong(ln);
}

namespace {

// The stages of the rectangular check, in order; each reads what the stages before it stored.

// Section properties, with the stiffnesses from the unrounded properties.
void computeSection(const CfstInput& in, const ConcreteRow& concrete, CfstResult& r) {
  const double a = in.a;
  const double b = in.b;
  const double t = in.t;
  // Example: a = b = 400 and t = 10 give Ac = 380 · 380 = 144400 and As = 160000 − 144400 = 15600.
  const double Ac = (a - 2 * t) * (b - 2 * t);
  const double As = a * b - Ac;
  const double IsxExact = a * std::pow(b, 3) / 12 - (a - 2 * t) * std::pow(b - 2 * t, 3) / 12;
  const double IsyExact = b * std::pow(a, 3) / 12 - (b - 2 * t) * std::pow(a - 2 * t, 3) / 12;
  const double IcxExact = (a - 2 * t) * std::pow(b - 2 * t, 3) / 12;
  const double IcyExact = (b - 2 * t) * std::pow(a - 2 * t, 3) / 12;
  r.Isx = R(IsxExact, 0);
  r.Isy = R(IsyExact, 0);
  r.Icx = R(IcxExact, 0);
  r.Icy = R(IcyExact, 0);
  r.fc = concrete.fc;
  r.Ec = concrete.Ec;
  // EA and EI use the exact As, Ac and inertias; only the stored fields are rounded.
  const double EA = kEs * As + static_cast<double>(r.Ec) * Ac;
  const double EI = kEs * IsxExact + static_cast<double>(r.Ec) * IcxExact;
  r.Ac = R(Ac, 2);
  r.As = R(As, 2);
  r.EA = R(EA, 2);
  r.EI = single(R(EI, 2));
}

// f and fy by grade and wall, fc' for a small side, and F, G: f and fc' divided by γRE.
void computeStrengths(const CfstInput& in, const SteelStrength& previous, CfstResult& r) {
  // When steelStrength returns no value for this grade and wall, the strengths passed in as
  // previous are used instead.
  r.steel = steelStrength(in.grade, in.t).value_or(previous);
  r.sideUnder300 = in.a < 300 || in.b < 300;
  r.fcPrime = r.sideUnder300 ? single(0.8 * static_cast<double>(r.fc)) : r.fc;
  // F and G are rounded to whole numbers before any capacity uses them.
  r.F = R(r.steel.f / in.gammaRE, 0);
  r.G = R(r.fcPrime / in.gammaRE, 0);
}

// Plastic neutral axes, bending capacities, the concrete's share αc and the axial capacity Nu.
void computeCapacities(const CfstInput& in, CfstResult& r) {
  const double a = in.a;
  const double b = in.b;
  const double t = in.t;
  const double F = r.F;
  const double G = r.G;
  r.dnx = R((r.As - 2 * a * t) / ((a - 2 * t) * G / F + 4 * t), 2);
  r.dny = single(R((r.As - 2 * b * t) / ((b - 2 * t) * G / F + 4 * t), 2));
  // The single-precision value of dny is read back, so Muy is computed from what the label shows,
  // not from the exact quotient.
  const double dny = r.dny;
  r.Mux = R(F * (a * t * (t + r.dnx) + 0.5 * r.As * (b - 2 * t - r.dnx)), 0);
  r.Muy = single(R(F * (b * t * (t + dny) + 0.5 * r.As * (a - 2 * t - dny)), 0));
  r.alphaC = single(R(G * r.Ac / (G * r.Ac + F * r.As), 3));
  r.Nu = R(F * r.As + G * r.Ac, 0);
}

// The two strength checks.
void checkStrength(const CfstInput& in, CfstResult& r) {
  const double N = in.N;
  const double Mx = in.Mx;
  const double My = in.My;
  const double Muy = r.Muy;
  const double alphaC = r.alphaC;
  // N in kN is multiplied by 1000 and moments in kN·m by 1000000, which matches Nu in N and Mu in
  // N·mm.
  r.S1 = R(1000 * N / r.Nu + (1 - alphaC) * (1000000 * Mx / r.Mux + 1000000 * My / Muy), 3);
  r.S2 = single(R(1000000 * Mx / r.Mux + 1000000 * My / Muy, 3));
}

// Radii of gyration, slenderness and the stability factors.
void computeSlenderness(const CfstInput& in, CfstResult& r) {
  const double F = r.F;
  const double G = r.G;
  const double Ec = r.Ec;
  r.ix = R(std::sqrt((r.Isx + r.Icx * Ec / kEs) / (r.As + r.Ac * G / F)), 2);
  r.iy = single(R(std::sqrt((r.Isy + r.Icy * Ec / kEs) / (r.As + r.Ac * G / F)), 2));
  r.lambdaX = R(in.Lox / r.ix, 2);
  r.lambdaY = R(in.Loy / static_cast<double>(r.iy), 2);
  // This normalised slenderness is the value stabilityFactor and its branches take; Y is stored in
  // single precision like its inputs.
  r.lambdaNX = R(r.lambdaX / 3.1416 * std::sqrt(r.steel.fy / 206000), 2);
  r.lambdaNY = single(R(r.lambdaY / 3.1416 * std::sqrt(r.steel.fy / 206000), 2));
  r.phiXShort = r.lambdaNX <= 0.215;
  r.phiYShort = r.lambdaNY <= 0.215f;  // held and compared in single precision
  const double lny = r.lambdaNY;
  r.phiX = R(stabilityFactor(r.lambdaNX), 3);
  r.phiY = single(R(r.phiYShort ? 1 - 0.65 * std::pow(lny, 2) : phiLong(lny), 3));
}

// Euler loads and the four stability checks; false when the axial force reaches 1.25 NE about
// either axis (1 - 0.8·N/NE at or below 0: the amplified moment has no value).
bool checkStability(const CfstInput& in, CfstResult& r) {
  const double N = in.N;
  const double Mx = in.Mx;
  const double My = in.My;
  const double F = r.F;
  const double Muy = r.Muy;
  const double alphaC = r.alphaC;
  const double phiY = r.phiY;
  r.NEx = R(std::pow(3.1416, 2) * 206000 * r.Nu / (F * std::pow(r.lambdaX, 2)), 0);
  r.NEy = single(R(std::pow(3.1416, 2) * 206000 * r.Nu / (F * std::pow(r.lambdaY, 2)), 0));
  // Example: N = 1000 kN and NEx = 4,000,000 N give kx = 1 − 0.8 · 10⁶ / 4·10⁶ = 0.8.
  const double kx = 1 - 0.8 * 1000 * N / r.NEx;
  const double ky = 1 - 0.8 * 1000 * N / static_cast<double>(r.NEy);
  // Written as !(k > 0) so that a NaN factor also stops the check.
  if (!(kx > 0) || !(ky > 0)) return false;
  const double bx = in.betaX;
  const double by = in.betaY;
  r.X1 =
      R(1000 * N / (r.phiX * r.Nu) + (1 - alphaC) * bx * 1000000 * Mx / (kx * r.Mux) + by * 1000000 * My / (1.4 * Muy),
        3);
  r.X2 = single(R(bx * 1000000 * Mx / (kx * r.Mux) + by * 1000000 * My / (1.4 * Muy), 3));
  r.Y1 = R(1000 * N / (phiY * r.Nu) + (1 - alphaC) * by * 1000000 * My / (ky * Muy) + bx * 1000000 * Mx / (1.4 * r.Mux),
           3);
  r.Y2 = single(R(by * 1000000 * My / (ky * Muy) + bx * 1000000 * Mx / (1.4 * r.Mux), 3));
  return true;
}

bool allResultsFinite(const CfstResult& r) {
  return allFinite({r.As,      r.Ac,       r.Isx,      r.Isy,  r.Icx,    r.Icy, r.EA,  r.EI, r.fcPrime, r.F,  r.G,
                    r.dnx,     r.dny,      r.Mux,      r.Muy,  r.alphaC, r.Nu,  r.S1,  r.S2, r.ix,      r.iy, r.lambdaX,
                    r.lambdaY, r.lambdaNX, r.lambdaNY, r.phiX, r.phiY,   r.NEx, r.NEy, r.X1, r.X2,      r.Y1, r.Y2});
}

// A value fails when it is greater than 1; exactly 1 passes.
void giveVerdicts(CfstResult& r) {
  const bool strengthFails = r.S1 > 1 || r.S2 > 1;
  const bool xFails = r.X1 > 1 || r.X2 > 1;
  const bool yFails = r.Y1 > 1 || r.Y2 > 1;
  r.strength = {strengthFails ? "强度承载力不满足要求！" : "强度承载力满足要求！", strengthFails};
  r.stabilityX = {xFails ? "绕 X 轴稳定性不满足要求！" : "绕 X 轴稳定性满足要求！", xFails};
  r.stabilityY = {yFails ? "绕 Y 轴稳定性不满足要求！" : "绕 Y 轴稳定性满足要求！", yFails};
  // The three verdict words are joined with "\r" into one message shown as a single box.
  r.message = r.strength.word + "\r" + r.stabilityX.word + "\r" + r.stabilityY.word;
  r.passed = !strengthFails && !xFails && !yFails;
}

// Each formula's own line: its value (as its label shows it) against 1, failed above 1 as the report
// judges that formula.
std::vector<CheckLine> checkLines(const CfstResult& r) {
  const auto line = [](const char* name, double value, const ResultText& shown, const char* kind) {
    CheckLine c =
        checkLine(name, value, 1, "", value > 1, std::string(kind) + (value > 1 ? "不满足要求！" : "满足要求！"));
    // The line's value is replaced by the label text and its limit by "1", so the check line reads
    // the same as the window.
    c.value = shown.text;
    c.limit = "1";
    return c;
  };
  const CfstTexts& t = r.texts;
  return {line(kS1Check, r.S1, t.S1, "强度承载力"),    line(kS2Check, r.S2, t.S2, "强度承载力"),
          line(kX1Check, r.X1, t.X1, "X轴稳定承载力"), line(kX2Check, r.X2, t.X2, "X轴稳定承载力"),
          line(kY1Check, r.Y1, t.Y1, "Y轴稳定承载力"), line(kY2Check, r.Y2, t.Y2, "Y轴稳定承载力")};
}

}  // namespace

// previous supplies the steel strengths when steelStrength has none for this input. An unknown
// concrete grade, inadmissible input, an axial force too close to an Euler load, or any non-finite
// result returns without texts, check lines or messages.
Outcome<CfstResult> CheckRectangularColumn(const CfstInput& in, const SteelStrength& previous) {
  Outcome<CfstResult> o;
  CfstResult& r = o.result;
  const std::optional<ConcreteRow> concrete = concreteByGrade(in.concrete);
  if (!concrete || !admissible(in)) return o;
  computeSection(in, *concrete, r);
  computeStrengths(in, previous, r);
  computeCapacities(in, r);
  checkStrength(in, r);
  computeSlenderness(in, r);
  if (!checkStability(in, r) || !allResultsFinite(r)) return o;
  giveVerdicts(r);
  r.texts = resultTexts(r);
  r.checks = checkLines(r);
  // The message box icon is Exclamation when every check passes and Stop otherwise.
  o.messages.push_back({r.message, kCheckTitle, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop});
  o.status = CheckStatus::Ok;
  return o;
}

// ---- label formats ----

namespace {

std::string integerDigits(double rounded) {
  // 400 characters hold "%.0f" of any finite double, whose integer part has at most 309 digits.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", rounded);
  return buf;
}

std::string group(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes before each digit that has a multiple of three digits after it. Example:
    // "1234567" gives "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string groupedInteger(double x) {
  if (!isFiniteNumber(x)) return "0";
  // The magnitude is rounded first, so −0.4 gives "0" with no minus sign.
  const double m = std::round(std::fabs(x));
  if (m == 0) return "0";
  std::string out = x < 0 ? "-" : "";
  out += group(integerDigits(m));
  return out;
}

std::string parenthesizedInteger(double x) {
  if (!isFiniteNumber(x)) return "0";
  const double m = std::round(std::fabs(x));
  if (m == 0) return "0";
  // Negative values are shown in parentheses instead of with a sign. Example: −1234.6 gives
  // "(1235)".
  if (x >= 0) return integerDigits(m);
  std::string out = "(";
  out += integerDigits(m);
  out += ')';
  return out;
}

std::string fixedDecimals(double x, int k) {
  if (!isFiniteNumber(x)) return "0";
  const double scale = pow10Exact(k);
  const double m = std::round(std::fabs(x) * scale) / scale;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", k, m);
  // The sign follows the rounded magnitude: −0.0004 with k = 3 gives "0.000", not "-0.000".
  std::string out = x < 0 && m != 0 ? "-" : "";
  out += buf;
  return out;
}

namespace {

// A value held in single precision carries 7 significant digits: a format shows those, not the
// binary noise beyond them.
double sevenDigits(float x) {
  // Example: 0.1f widens to 0.10000000149…, prints as "0.1000000" and reads back as 0.1.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(x));
  return val(buf);
}

}  // namespace

CfstTexts resultTexts(const CfstResult& r) {
  CfstTexts t;
  t.As = {groupedInteger(r.As), ""};
  t.Ac = {groupedInteger(r.Ac), ""};
  t.EA = {parenthesizedInteger(r.EA), plainText(r.EA)};
  t.EI = {plainText(r.EI), plainText(r.EI)};
  t.Nu = {groupedInteger(r.Nu), plainText(r.Nu)};
  // Fields held in single precision go through sevenDigits before formatting; fields held as
  // doubles are formatted directly.
  t.alphaC = {fixedDecimals(sevenDigits(r.alphaC), 3), ""};
  t.dnx = {fixedDecimals(r.dnx, 2), ""};
  t.dny = {fixedDecimals(sevenDigits(r.dny), 2), ""};
  t.Mux = {plainText(r.Mux), plainText(r.Mux)};
  t.Muy = {plainText(r.Muy), plainText(r.Muy)};
  t.Isx = {plainText(r.Isx), plainText(r.Isx)};
  t.Isy = {plainText(r.Isy), plainText(r.Isy)};
  t.Icx = {plainText(r.Icx), plainText(r.Icx)};
  t.Icy = {plainText(r.Icy), plainText(r.Icy)};
  t.phiX = {fixedDecimals(r.phiX, 3), ""};
  t.phiY = {fixedDecimals(sevenDigits(r.phiY), 3), ""};
  t.ix = {fixedDecimals(r.ix, 2), ""};
  t.iy = {fixedDecimals(sevenDigits(r.iy), 2), ""};
  t.lambdaX = {fixedDecimals(r.lambdaX, 2), ""};
  t.lambdaY = {fixedDecimals(r.lambdaY, 2), ""};
  t.NEx = {groupedInteger(r.NEx), plainText(r.NEx)};
  t.NEy = {groupedInteger(sevenDigits(r.NEy)), plainText(r.NEy)};
  t.S1 = {fixedDecimals(r.S1, 3), ""};
  t.S2 = {fixedDecimals(sevenDigits(r.S2), 3), ""};
  t.X1 = {fixedDecimals(r.X1, 3), ""};
  t.X2 = {fixedDecimals(sevenDigits(r.X2), 3), ""};
  t.Y1 = {fixedDecimals(r.Y1, 3), ""};
  t.Y2 = {fixedDecimals(sevenDigits(r.Y2), 3), ""};
  return t;
}

// ---- replacement ----

Outcome<Replacement> FindReplacementTube(Shape shape, double EA, double EI) {
  Outcome<Replacement> o;
  o.status = CheckStatus::Ok;
  Replacement& r = o.result;
  if (EI == 0) {
    o.messages.push_back(warning(kNotComputedText));
    return o;
  }
  double tol = 0.00001;
  int stage = 0;
  int t = 0;
  for (;;) {
    // After 2000 tries the tolerance widens tenfold, through 0.00001, 0.0001, 0.001 and 0.01. When
    // the fourth stage is used up, the search stops with a warning.
    if (t == 2000) {
      ++stage;
      t = 0;
      if (stage == 1) tol = 0.0001;
      if (stage == 2) tol = 0.001;
      if (stage == 3) tol = 0.01;
      if (stage == 4) {
        o.messages.push_back(warning(kNotFoundText));
        return o;
      }
    }
    ++t;
    double size = 0;
    double EIt = 0;
    if (shape == Shape::Circular) {
      const float D = single(t + EA / (647168.0756 * t));
      size = D;
      EIt = (std::pow(size, 4) - std::pow(size - 2 * t, 4)) * 10112.00118125;
    } else {
      const float B = single(t + EA / (824000 * t));
      size = B;
      EIt = single((std::pow(size, 4) - std::pow(size - 2 * t, 4)) * 206000 / 12);
    }
    // Example: EI = 10¹² at tol 0.00001 accepts any EIt from 999,990,000,000 to 1,000,010,000,000.
    if ((1 - tol) * EI <= EIt && EIt <= (1 + tol) * EI) {
      r.found = true;
      // The size is rounded to one decimal and held in single precision; t is always a whole
      // number.
      r.size = single(R(size, 1));
      r.t = t;
      r.tol = tol;
      break;
    }
  }
  const std::string S = signedText(r.size);
  const std::string T = signedText(r.t);
  if (shape == Shape::Circular) {
    r.sizeLabel = "φ" + S + "*" + T;
  } else {
    // For the square tube, a size less than twice the wall gets a warning, but the label is still
    // written.
    if (r.size < 2 * r.t) o.messages.push_back(warning(kImaginaryTubeText));
    r.sizeLabel = S + "*" + S + "*" + T;
  }
  // The ratio label shows the reciprocal of the tolerance that matched, so a first-stage match
  // shows 1/100000.
  r.ratioLabel = "误差率：1/" + signedText(1 / r.tol);
  return o;
}

}  // namespace ostrel::steelconcrete
