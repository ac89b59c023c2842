#include "combinbeam/combinbeam_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::combinbeam {
namespace {

// r2(x) = trunc(100·x + 0.5)/100.
double r2(double x) { return roundHalfUpScaled(x, 2); }
// r2 of a single value, held as single again (100·x of a float is exact in double).
float r2(float x) { return single(roundHalfUpScaled(static_cast<double>(x), 2)); }

double nonZero(double x) { return x == 0.0 ? kTiny : x; }

bool allFinite(std::initializer_list<double> xs) {
  for (double x : xs)
    if (!isFiniteNumber(x)) return false;
  return true;
}

Message exclamation(const char* text, const char* title) { return {text, title, MessageIcon::Exclamation}; }

}  // namespace

std::optional<GradePick> pickConcreteGrade(const std::string& grade) {
  for (size_t i = 0; i < kConcreteGrades.size(); ++i) {
    if (grade != kConcreteGrades[i].name) continue;
    GradePick pick{kConcreteGrades[i].Ec, std::nullopt};
    // C20 .. C40 sit at list positions 3 .. 7.
    if (i < 3 || i > 7) pick.warning = exclamation(kGradeWarning, kAttentionTitle);
    return pick;
  }
  return std::nullopt;
}

bool hasCompositeGeometry(const CompositeInput& in) {
  // Written so that a value that is not a number fails too.
  const bool plates = in.hs > 0 && in.b1 > 0 && in.b2 > 0 && in.tw > 0 && in.t1 > 0 && in.t2 > 0;
  const bool web = in.hs - in.t1 - in.t2 > 0;
  const bool slab = in.be > 0 && in.hc1 > 0 && in.hc2 >= 0;
  const bool bars = in.region == Region::MidSpan || (in.Ar >= 0 && in.ar >= 0);
  return plates && web && slab && bars;
}

Outcome<CompositeResult> ComputeCompositeSection(const CompositeInput& in) {
  Outcome<CompositeResult> out;
  if (!hasCompositeGeometry(in)) {
    out.status = CheckStatus::InputError;
    return out;
  }
  CompositeResult& r = out.result;
  const double hs = in.hs, b1 = in.b1, b2 = in.b2, tw = in.tw, t1 = in.t1, hc1 = in.hc1;
  const double t2 = in.t2, hc2 = in.hc2, Ar = in.Ar, ar = in.ar;
  double be = in.be;

  r.Ec = in.Ec;
  r.alphaE = r2(single(kEs / in.Ec));
  float alphaE = r.alphaE;
  if (in.creep) alphaE = single(2 * alphaE);

  const double hw = hs - t1 - t2;
  r.As = nonZero(r2((b1 * t1 + b2 * t2 + hw * tw) / 100));
  const double As = r.As;
  r.Ys = r2((b1 * t1 * t1 / 2 + b2 * t2 * (hs - t2 / 2) + hw * tw * (hw / 2 + t1)) / As / 1000);
  const double Ys = r.Ys;
  r.Is = r2((b1 * std::pow(t1, 3) / 12 + b1 * t1 * std::pow(10 * Ys - t1 / 2, 2) + b2 * std::pow(t2, 3) / 12 +
             b2 * t2 * std::pow(hs - 10 * Ys - t2 / 2, 2) + tw * std::pow(hw, 3) / 12 +
             tw * hw * std::pow(hw / 2 - 10 * Ys + t1, 2)) /
            10000);
  const double Is = r.Is;
  r.Ws1 = r2(Is / Ys);
  r.Ws2 = r2(single(Is / (hs / 10 - Ys)));
  const double H = hs + hc1 + hc2;

  double Ao = 0, yx = 0, Io = 0, Woc = 0;
  float Wos = 0;
  if (in.region == Region::MidSpan) {
    const double Ac = be * hc1 / alphaE;
    Ao = nonZero(Ac + 100 * As);
    yx = (100 * As * 10 * Ys + Ac * (hs + hc2 + hc1 / 2)) / Ao;
    Io = be * std::pow(hc1, 3) / (12.0 * alphaE) + Ac * std::pow(hs + hc2 + hc1 / 2 - yx, 2) + 10000 * Is +
         100 * As * std::pow(yx - 10 * Ys, 2);
    Woc = Io / (H - yx);
    yx = nonZero(yx);
    Wos = single(Io / yx);
    float x = single(H - yx);
    r.neutralAxisDepth = x;
    if (x < 0.6 * hc1) {
      // The slab is so stiff that little of it is compressed: the concrete below the neutral axis
      // is left out and the axis found again; Ao and yx stay those of the whole slab.
      out.messages.push_back(exclamation(kThinSlabWarning, kThinSlabTitle));
      r.slabReworked = true;
      be = nonZero(be);
      const double d = H - 10 * Ys;
      const double root = std::sqrt(std::pow(100 * As, 2) + (2 * be / alphaE) * 100 * As * d);
      const double x1 = alphaE * (-100 * As + root) / be;
      const float x2 = single(alphaE * (-100 * As - root) / be);
      x = x1 > x2 ? single(x1) : x2;
      Io = be * std::pow(static_cast<double>(x), 3) / (12.0 * alphaE) + (be * x / alphaE) * std::pow(x / 2.0, 2) +
           10000 * Is + 100 * As * std::pow(10 * Ys - (H - x), 2);
      if (x == 0.0f) x = single(kTiny);
      Woc = Io / x;
      Wos = single(Io / (H - x));
      r.neutralAxisDepth = x;
    }
  } else {
    Ao = nonZero(Ar + 100 * As);
    yx = (100 * As * 10 * Ys + Ar * (H - ar)) / Ao;
    Io = Ar * std::pow(H - ar - yx, 2) + 10000 * Is + 100 * As * std::pow(yx - 10 * Ys, 2);
    Woc = Io / (H - yx);
    yx = nonZero(yx);
    Wos = single(Io / yx);
    r.neutralAxisDepth = H - yx;
  }

  r.Ao = r2(Ao / 100);
  r.Yx = r2(yx / 10);
  r.Io = r2(Io / 10000);
  r.Woc = r2(Woc / 1000);
  r.Wos = r2(single(Wos / 1000.0f));

  if (!allFinite({r.As, r.Ys, r.Is, r.Ws1, r.Ws2, r.Ao, r.Yx, r.Io, r.Woc, r.Wos, r.neutralAxisDepth, alphaE})) {
    out.messages.clear();
    out.status = CheckStatus::InputError;
    return out;
  }
  r.texts = {plainText(static_cast<double>(r.Ec)),
             plainText(r.alphaE),
             plainText(r.As),
             plainText(r.Ys),
             plainText(r.Is),
             plainText(r.Ws1),
             plainText(r.Ws2),
             plainText(r.Ao),
             plainText(r.Yx),
             plainText(r.Io),
             plainText(r.Woc),
             plainText(r.Wos)};
  out.status = CheckStatus::Ok;
  return out;
}

Outcome<ReplacementResult> FindEquivalentSteelSection(const ReplacementInput& in) {
  Outcome<ReplacementResult> out;
  out.status = CheckStatus::Ok;
  ReplacementResult& r = out.result;
  if (!in.last) {
    r.found = ReplacementFound::NotComputed;
    out.messages.push_back(exclamation(kNotComputedText, kAttentionTitle));
    return out;
  }
  const double H = in.hs + in.hc1 + in.hc2;
  const double b1 = in.b1, t1 = in.t1, tw = in.tw;
  const bool sized = in.hs > 0 && in.hc1 > 0 && in.hc2 >= 0 && b1 > 0 && t1 > 0 && tw > 0 && in.hs - t1 > 0;
  if (!sized) {
    out.status = CheckStatus::InputError;
    return out;
  }
  const double Y = 10 * in.last->Yx;
  const double Io = in.last->Io;
  static constexpr double kTolerances[] = {0.00001, 0.0001, 0.001, 0.01};
  // The top flange leaves the web between the flanges: thicknesses from H − t1 on make no section,
  // so the search ends there (or at 5000 mm) at each tolerance.
  const double thickest = std::min(5000.0, std::ceil(H - t1) - 1);
  for (const double tol : kTolerances) {
    for (int step = 1; step <= thickest; ++step) {
      const float a = static_cast<float>(step);
      const double denominator = (H - Y) * a - std::pow(static_cast<double>(a), 2) / 2;
      // At a = 2·(H − Y) no flange width keeps the axis at Y; another thickness may.
      if (denominator == 0.0) continue;
      const double w = (Y * b1 * t1 + Y * (H - t1) * tw - b1 * std::pow(t1, 2) / 2 - tw * (H - t1) * (H + t1) / 2 -
                        a * tw * (Y - H) - tw * std::pow(static_cast<double>(a), 2) / 2) /
                       denominator;
      const float I = single(b1 * std::pow(t1, 3) / 12 + b1 * t1 * std::pow(Y - t1 / 2, 2) +
                             tw * std::pow(H - t1 - a, 3) / 12 + tw * (H - t1 - a) * std::pow(Y - (H + t1 - a) / 2, 2) +
                             w * std::pow(static_cast<double>(a), 3) / 12 + w * a * std::pow(H - a / 2.0 - Y, 2));
      if ((1 - tol) * 10000 * Io <= I && I <= (1 + tol) * 10000 * Io) {
        const double wWhole = std::trunc(w + 0.5);
        if (!allFinite({H, b1, wWhole, tw, t1})) {
          out.status = CheckStatus::InputError;
          return out;
        }
        r.found = ReplacementFound::Found;
        r.a = a;
        r.w = wWhole;
        r.tolerance = tol;
        r.sectionText = "H： " + signedText(H) + "*" + signedText(b1) + "*(" + signedText(wWhole) + ")*" +
                        signedText(tw) + "*" + signedText(t1) + "*(" + signedText(a) + ")";
        r.toleranceText = "误差率：1/" + signedText(single(1 / tol));
        return out;
      }
    }
  }
  r.found = ReplacementFound::NotFound;
  out.messages.push_back(exclamation(kNotFoundText, kAttentionTitle));
  return out;
}

std::optional<double> overhangFromSpan(float span, float hc1) {
  const float sixth = single(span / 6.0);
  const double s = std::trunc(static_cast<double>(sixth) + 0.5);
  const float h = single(std::trunc(single(single(6 * hc1) + 0.5f)));
  const double b = s > h ? static_cast<double>(h) : s;
  if (!isFiniteNumber(b)) return std::nullopt;
  return b;
}

Outcome<double> effectiveWidth(double b0, double b1, float b2) {
  Outcome<double> out;
  out.result = (b0 + b1) + b2;
  // The slab over the beam has a width; an overhang may be 0 (an edge beam) but not less.
  const bool sized = b0 > 0 && b1 >= 0 && b2 >= 0;
  out.status = sized && isFiniteNumber(out.result) ? CheckStatus::Ok : CheckStatus::InputError;
  if (!out.ok()) out.result = 0;
  return out;
}

}  // namespace ostrel::combinbeam
