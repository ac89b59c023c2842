#include "singlebeam/diagram_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "singlebeam/beamcases_formulas_calc.h"
#include "singlebeam/elastic_curve_calc.h"

namespace ostrel::singlebeam {
namespace {

constexpr int kSamples = 400;
// Load points beyond this many are not given their own pair of values (a row of many equal forces
// is drawn from the even samples).
constexpr size_t kMaxMarkedStretches = 400;

double rounded(double v) { return round2(v); }

// A row of more forces than this gets no marks at its jumps: the values would cover one another.
constexpr size_t kMaxMarkedJumps = 6;

struct Jump {
  double x = 0.0;
  double left = 0.0;
  double right = 0.0;
};

// The places inside the span where a piecewise polynomial of the line steps (under a point force for
// the shear, at a point moment for the moment), with the values on both sides.
std::vector<Jump> jumpsOf(const ElasticLine& line, const std::vector<Poly>& polys) {
  std::vector<Jump> jumps;
  for (size_t i = 1; i < polys.size(); ++i) {
    const double x = line.x[i];
    if (!(x > 0.0 && x < line.L)) continue;
    const double left = evaluate(polys[i - 1], x - line.x[i - 1]);
    const double right = evaluate(polys[i], 0.0);
    const double size = std::max(std::fabs(left), std::fabs(right));
    if (std::fabs(left - right) > 1e-9 * size) jumps.push_back({x, left, right});
  }
  return jumps;
}

// Both sides of each jump, the value before it standing left of the point and the value after it right.
void markJumps(DiagramCurve& c, const std::vector<Jump>& jumps, const std::string& name, const std::string& unit) {
  if (jumps.size() > kMaxMarkedJumps) return;
  for (const Jump& j : jumps) {
    c.marks.push_back({{j.x, j.left}, name + "=" + plainText(rounded(j.left)) + unit, MarkSide::Left});
    c.marks.push_back({{j.x, j.right}, name + "=" + plainText(rounded(j.right)) + unit, MarkSide::Right});
  }
}

bool samePoint(const DiagramPoint& p, const DiagramPoint& q, double L) {
  return std::fabs(p.x - q.x) <= 1e-9 * L && rounded(p.value) == rounded(q.value);
}

// A mark unless a mark of the curve stands there with the same value already.
void markOnce(DiagramCurve& c, const DiagramMark& m, double L) {
  for (const DiagramMark& other : c.marks)
    if (samePoint(other.at, m.at, L)) return;
  c.marks.push_back(m);
}

// The largest sagging moment of the span: the largest value of the moment line, at the ends of its
// stretches and where the shear (its slope) changes sign.
Extreme largestSagging(const ElasticLine& line) {
  Extreme best{0.0, 0.0};
  auto consider = [&](double x, double m) {
    if (m > best.value) best = {x, m};
  };
  for (size_t i = 0; i < line.moment.size(); ++i) {
    const double h = line.x[i + 1] - line.x[i];
    consider(line.x[i], evaluate(line.moment[i], 0.0));
    consider(line.x[i + 1], evaluate(line.moment[i], h));
    // The shear on a stretch is a polynomial of degree two at most: its zeros in closed form.
    const Poly& v = line.shear[i];
    const double c0 = v.size() > 0 ? v[0] : 0.0, c1 = v.size() > 1 ? v[1] : 0.0, c2 = v.size() > 2 ? v[2] : 0.0;
    std::vector<double> roots;
    if (c2 != 0.0) {
      const double disc = c1 * c1 - 4 * c2 * c0;
      if (disc >= 0.0) {
        const double sq = std::sqrt(disc);
        roots = {(-c1 - sq) / (2 * c2), (-c1 + sq) / (2 * c2)};
      }
    } else if (c1 != 0.0) {
      roots = {-c0 / c1};
    }
    for (double t : roots)
      if (t > 0.0 && t < h) consider(line.x[i] + t, evaluate(line.moment[i], t));
  }
  return best;
}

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
  const std::string kN = " KN";
  const std::string kNm = " KN.M";
  d.shear.title = "剪力图 V (KN)";
  d.shear.points = sample(design, design.shear, 1.0);
  d.shear.marks.push_back({{0.0, design.RA}, "RA=" + plainText(rounded(design.RA)) + kN, MarkSide::Right});
  d.shear.marks.push_back({{L, -design.RB}, "RB=" + plainText(rounded(design.RB)) + kN, MarkSide::Left});
  markJumps(d.shear, jumpsOf(design, design.shear), "V", kN);

  d.moment.title = "弯矩图 M (KN.M)";
  d.moment.downwardPositive = true;
  d.moment.points = sample(design, design.moment, 1.0);
  const Extreme& m = design.maxMoment;
  d.moment.marks.push_back({{m.x, m.value}, "Mmax=" + plainText(rounded(m.value)) + kNm + at(m.x)});
  // A fixed end and the span of a beam with one: the other moment a designer reads off.
  if (bc->kind == SupportKind::FixedBothEnds)
    markOnce(d.moment, {{0.0, design.MA}, "MA=" + plainText(rounded(design.MA)) + kNm, MarkSide::Right}, L);
  if (bc->kind != SupportKind::SimplySupported)
    markOnce(d.moment, {{L, design.MB}, "MB=" + plainText(rounded(design.MB)) + kNm, MarkSide::Left}, L);
  if (bc->kind == SupportKind::Propped || bc->kind == SupportKind::FixedBothEnds) {
    const Extreme span = largestSagging(design);
    if (span.value > 0.0 && span.x > 0.0 && span.x < L)
      markOnce(d.moment, {{span.x, span.value}, "M=" + plainText(rounded(span.value)) + kNm + at(span.x)}, L);
  }
  {
    const std::vector<Jump> jumps = jumpsOf(design, design.moment);
    DiagramCurve sides;
    markJumps(sides, jumps, "M", kNm);
    for (const DiagramMark& side : sides.marks) markOnce(d.moment, side, L);
  }

  d.deflection.title = "挠度图 f (mm)";
  d.deflection.downwardPositive = true;
  d.deflection.points = sample(standard, standard.deflection, toMm);
  const Extreme& f = standard.maxDeflection;
  // A case whose deflection the check takes from this curve checks its size (an upward deflection
  // too): the mark says the number the check shows, at the point of the curve.
  const bool checkedBySize =
      beamcases::caseDeflection(*bc, in.lengths, in.totals.Pk, in.totals.qk, in.totals.Mk).fromElasticCurve;
  const double shown = checkedBySize ? std::fabs(f.value * toMm) : f.value * toMm;
  d.deflection.marks.push_back({{f.x, f.value * toMm}, "fmax=" + plainText(rounded(shown)) + " mm" + at(f.x)});
  d.ok = true;
  return d;
}

}  // namespace ostrel::singlebeam
