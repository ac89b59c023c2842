#include "singlebeam/diagram_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "singlebeam/elastic_curve_calc.h"

namespace ostrel::singlebeam {
namespace {

constexpr int kSamples = 400;
// Load points beyond this many are not given their own pair of values (a row of many equal forces
// is drawn from the even samples).
constexpr size_t kMaxMarkedStretches = 400;

double rounded(double v) { return round2(v); }

std::string at(double x) { return "  x=" + plainText(rounded(x)) + " m"; }

// Samples of one piecewise polynomial of the line, scaled.
std::vector<DiagramPoint> sample(const ElasticLine& line, const std::vector<Poly>& polys, double scale) {
  std::vector<DiagramPoint> pts;
  const double L = line.L;
  const size_t n = polys.size();
  size_t stretch = 0;
  auto valueIn = [&](size_t i, double x) { return scale * evaluate(polys[i], x - line.x[i]); };
  const bool markStretches = n <= kMaxMarkedStretches;
  for (int i = 0; i <= kSamples; ++i) {
    const double x = L * i / kSamples;
    while (stretch + 1 < n && x >= line.x[stretch + 1]) {
      if (markStretches) {
        // Both values at the load point: the end of one stretch and the start of the next.
        const double xb = line.x[stretch + 1];
        pts.push_back({xb, valueIn(stretch, xb)});
        pts.push_back({xb, valueIn(stretch + 1, xb)});
      }
      ++stretch;
    }
    pts.push_back({x, valueIn(stretch, x)});
  }
  return pts;
}

}  // namespace

BeamDiagrams buildDiagrams(const BeamInput& in) {
  BeamDiagrams d;
  const BeamCase* bc = findBeamCase(in.key);
  if (!bc) return d;
  const double L = in.lengths.L;
  const ElasticLine design =
      solveElastic(bc->kind, L, caseLoads(*bc, in.lengths, in.totals.Pd, in.totals.qd, in.totals.Md));
  const ElasticLine standard =
      solveElastic(bc->kind, L, caseLoads(*bc, in.lengths, in.totals.Pk, in.totals.qk, in.totals.Mk));
  if (!design.ok || !standard.ok || !(in.Ix > 0.0)) return d;
  const double toMm = kDeflectionUnit / (kElasticModulus * in.Ix);
  if (!std::isfinite(toMm) || !std::isfinite(standard.maxDeflection.value * toMm)) return d;

  d.L = L;
  d.shear.title = "剪力图 V (kN)";
  d.shear.points = sample(design, design.shear, 1.0);
  d.shear.marks.push_back({{0.0, design.RA}, "RA=" + plainText(rounded(design.RA)) + " kN"});
  d.shear.marks.push_back({{L, -design.RB}, "RB=" + plainText(rounded(design.RB)) + " kN"});

  d.moment.title = "弯矩图 M (kN·m)";
  d.moment.downwardPositive = true;
  d.moment.points = sample(design, design.moment, 1.0);
  const Extreme& m = design.maxMoment;
  d.moment.marks.push_back({{m.x, m.value}, "Mmax=" + plainText(rounded(m.value)) + " kN·m" + at(m.x)});

  d.deflection.title = "挠度图 f (mm)";
  d.deflection.downwardPositive = true;
  d.deflection.points = sample(standard, standard.deflection, toMm);
  const Extreme& f = standard.maxDeflection;
  d.deflection.marks.push_back(
      {{f.x, f.value * toMm}, "fmax=" + plainText(rounded(f.value * toMm)) + " mm" + at(f.x)});
  d.ok = true;
  return d;
}

}  // namespace ostrel::singlebeam
