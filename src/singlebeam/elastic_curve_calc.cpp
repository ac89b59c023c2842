#include "singlebeam/elastic_curve_calc.h"

#include <algorithm>
#include <cmath>

#include "singlebeam/beamcases_formulas_calc.h"

namespace ostrel::singlebeam {
namespace {

// More forces than this in a row of equal forces is not a beam a designer means: a spacing of a
// thousandth of the span or less is a slip of the keyboard (a spacing typed as 0 is held as 0.0001 m
// and puts 60000 forces on a 6 m span). The line is then not formed, and a check that needs it (the
// deflection of 2-4 and 2-5, the diagrams) reports an input error at once instead of working through
// tens of thousands of stretches. Up to this count the line is exact and formed within milliseconds.
constexpr double kMaxRowForces = 1000;

bool finite(double v) { return std::isfinite(v); }

double clampToSpan(double x, double L) { return std::clamp(x, 0.0, L); }

Poly derivative(const Poly& p) {
  Poly d;
  for (size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<double>(i));
  if (d.empty()) d.push_back(0.0);
  return d;
}

// The integral from 0 to t, plus a constant.
Poly integral(const Poly& p, double constant) {
  Poly r{constant};
  for (size_t i = 0; i < p.size(); ++i) r.push_back(p[i] / static_cast<double>(i + 1));
  return r;
}

// The zero of p between t0 and t1, where p changes sign, by bisection to the last bit.
double zeroBetween(const Poly& p, double t0, double t1) {
  double f0 = evaluate(p, t0);
  for (int i = 0; i < 200 && t0 < t1; ++i) {
    const double m = 0.5 * (t0 + t1);
    if (m <= t0 || m >= t1) break;
    const double fm = evaluate(p, m);
    if (fm == 0.0) return m;
    if ((fm < 0.0) == (f0 < 0.0)) {
      t0 = m;
      f0 = fm;
    } else {
      t1 = m;
    }
  }
  return 0.5 * (t0 + t1);
}

// The largest |f| of the piecewise polynomial f over its stretches: ends of every stretch and the
// zeros of f' inside it. f' has degree four at most, so it has at most four zeros on a stretch;
// 48 sub-intervals separate them for any load a beam carries, and each is then found exactly.
Extreme largestMagnitude(const std::vector<double>& xs, const std::vector<Poly>& f) {
  Extreme best;
  double bestAbs = -1.0;
  auto consider = [&](size_t i, double t) {
    const double v = evaluate(f[i], t);
    if (std::fabs(v) > bestAbs) {
      bestAbs = std::fabs(v);
      best = {xs[i] + t, v};
    }
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const double h = xs[i + 1] - xs[i];
    consider(i, 0.0);
    consider(i, h);
    const Poly d = derivative(f[i]);
    if (d.size() <= 1 || h <= 0.0) continue;
    constexpr int kParts = 48;
    double tPrev = 0.0;
    double dPrev = evaluate(d, 0.0);
    for (int k = 1; k <= kParts; ++k) {
      const double t = h * k / kParts;
      const double dv = evaluate(d, t);
      if (dv == 0.0) consider(i, t);
      if ((dPrev < 0.0 && dv > 0.0) || (dPrev > 0.0 && dv < 0.0)) consider(i, zeroBetween(d, tPrev, t));
      tPrev = t;
      dPrev = dv;
    }
  }
  return best;
}

// Moment of the beam freed at A (a cantilever fixed at B) on the stretch starting at x0, from the
// loads left of the section: its polynomial in t = x - x0.
struct Released {
  double A1 = 0.0;  // sum of the completed loads' forces: their moment is -A1·x + A0
  double A0 = 0.0;
  double couples = 0.0;
};

}  // namespace

double evaluate(const Poly& p, double t) {
  double v = 0.0;
  for (size_t i = p.size(); i-- > 0;) v = v * t + p[i];
  return v;
}

SpanLoads caseLoads(const BeamCase& bc, const CaseLengths& g, double P, double q, double M) {
  SpanLoads out;
  const double L = g.L;
  auto place = [&](const Station& s) { return clampToSpan(s.at(g.L, g.a, g.b, g.c), L); };
  for (const LoadItem& item : bc.drawing.loads) {
    switch (item.pattern) {
      case LoadPattern::PointForce:
        out.forces.push_back({place(item.at), P});
        break;
      case LoadPattern::PointMoment:
        out.moments.push_back({place(item.at), M});
        break;
      case LoadPattern::EqualForces: {
        const double n = static_cast<double>(beamcases::wholeLoadCount(g.L, g.c));
        if (!(n >= 0.0 && n <= kMaxRowForces)) {
          out.forces.push_back({0.0, std::nan("")});
          break;
        }
        const int N = static_cast<int>(n);
        if (item.row == ForceRow::Interior)
          for (int k = 1; k < N; ++k) out.forces.push_back({clampToSpan(k * g.c, L), P});
        if (item.row == ForceRow::Centred)
          for (int k = 1; k <= N; ++k) out.forces.push_back({clampToSpan((k - 0.5) * g.c, L), P});
        if (item.row == ForceRow::FromFreeEnd)
          for (int k = 0; k < N; ++k) out.forces.push_back({clampToSpan(k * g.c, L), P});
        break;
      }
      case LoadPattern::Distributed:
        for (size_t i = 1; i < item.shape.size(); ++i) {
          const double x0 = item.shape[i - 1].at.at(g.L, g.a, g.b, g.c);
          const double x1 = item.shape[i].at.at(g.L, g.a, g.b, g.c);
          const double w0 = q * item.shape[i - 1].intensity;
          const double w1 = q * item.shape[i].intensity;
          // A patch whose ends stand the other way round still loads the stretch between them.
          const double lo = std::min(x0, x1);
          const double hi = std::max(x0, x1);
          const double wlo = x0 <= x1 ? w0 : w1;
          const double whi = x0 <= x1 ? w1 : w0;
          const double c0 = clampToSpan(lo, L);
          const double c1 = clampToSpan(hi, L);
          if (!(c1 > c0)) continue;
          // The intensity along the part that stays on the span.
          const double k = hi > lo ? (whi - wlo) / (hi - lo) : 0.0;
          out.distributed.push_back({c0, wlo + k * (c0 - lo), c1, wlo + k * (c1 - lo)});
        }
        break;
    }
  }
  return out;
}

ElasticLine solveElastic(SupportKind kind, double L, const SpanLoads& loads) {
  ElasticLine line;
  line.L = L;
  if (!(finite(L) && L > 0.0)) return line;
  for (const auto& f : loads.forces)
    if (!finite(f.x) || !finite(f.value)) return line;
  for (const auto& m : loads.moments)
    if (!finite(m.x) || !finite(m.value)) return line;
  for (const auto& d : loads.distributed)
    if (!finite(d.x0) || !finite(d.x1) || !finite(d.w0) || !finite(d.w1)) return line;

  // Stretches between every load point.
  std::vector<double> xs{0.0, L};
  for (const auto& f : loads.forces) xs.push_back(clampToSpan(f.x, L));
  for (const auto& m : loads.moments) xs.push_back(clampToSpan(m.x, L));
  for (const auto& d : loads.distributed) {
    xs.push_back(clampToSpan(d.x0, L));
    xs.push_back(clampToSpan(d.x1, L));
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  const size_t n = xs.size() - 1;

  std::vector<PointLoad> forces = loads.forces;
  std::vector<PointLoad> moments = loads.moments;
  auto byX = [](const PointLoad& a, const PointLoad& b) { return a.x < b.x; };
  std::sort(forces.begin(), forces.end(), byX);
  std::sort(moments.begin(), moments.end(), byX);

  // The released moment on each stretch.
  std::vector<Poly> m0(n);
  Released r;
  size_t fi = 0;
  size_t mi = 0;
  for (size_t i = 0; i < n; ++i) {
    const double x0 = xs[i];
    for (; fi < forces.size() && clampToSpan(forces[fi].x, L) <= x0; ++fi) {
      r.A1 += forces[fi].value;
      r.A0 += forces[fi].value * clampToSpan(forces[fi].x, L);
    }
    for (; mi < moments.size() && clampToSpan(moments[mi].x, L) <= x0; ++mi) r.couples += moments[mi].value;
    Poly p{-r.A1 * x0 + r.A0 + r.couples, -r.A1, 0.0, 0.0};
    for (const auto& d : loads.distributed) {
      if (d.x0 > x0) continue;
      const double k = (d.w1 - d.w0) / (d.x1 - d.x0);
      // Part from x0 of the load to the start of the stretch (u measured from the load's start).
      const double U = std::min(d.x1, x0) - d.x0;
      const double F = d.w0 * U + k * U * U / 2;
      const double G = d.w0 * U * U / 2 + k * U * U * U / 3;
      p[0] += -((x0 - d.x0) * F - G);
      p[1] += -F;
      if (x0 < d.x1) {
        const double wi = d.w0 + k * U;
        p[2] += -wi / 2;
        p[3] += -k / 6;
      }
    }
    m0[i] = p;
  }

  // Slope and deflection (upward, times E·I) of the freed beam from A, for the redundants.
  double slope = 0.0;
  double defl = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double h = xs[i + 1] - xs[i];
    const Poly s = integral(m0[i], slope);
    const Poly v = integral(s, defl);
    slope = evaluate(s, h);
    defl = evaluate(v, h);
  }
  const double V0 = defl;  // of the freed beam at B
  const double V0p = slope;

  double total = 0.0;
  for (const auto& f : forces) total += f.value;
  for (const auto& d : loads.distributed) total += 0.5 * (d.w0 + d.w1) * (d.x1 - d.x0);

  // v = V0(x) + RA·x³/6 + MA·x²/2 + C1·x + C0 with the conditions of the supports.
  double RA = 0.0;
  double MA = 0.0;
  double C1 = 0.0;
  double C0 = 0.0;
  const double L2 = L * L;
  const double L3 = L2 * L;
  const double M0L = evaluate(m0[n - 1], xs[n] - xs[n - 1]);
  switch (kind) {
    case SupportKind::SimplySupported:
      RA = -M0L / L;
      C1 = -(V0 + RA * L3 / 6) / L;
      break;
    case SupportKind::Propped:
      RA = 3 * (V0 - V0p * L) / L3;
      C1 = -V0p - RA * L2 / 2;
      break;
    case SupportKind::FixedBothEnds: {
      // [L³/6 L²/2; L²/2 L] [RA; MA] = -[V0; V0']
      const double det = L3 / 6 * L - L2 / 2 * L2 / 2;
      RA = (-V0 * L + V0p * L2 / 2) / det;
      MA = (-V0p * L3 / 6 + V0 * L2 / 2) / det;
      break;
    }
    case SupportKind::Cantilever:
      C1 = -V0p;
      C0 = -V0 - C1 * L;
      break;
  }

  line.x = xs;
  slope = C1;
  defl = C0;
  for (size_t i = 0; i < n; ++i) {
    const double h = xs[i + 1] - xs[i];
    Poly m = m0[i];
    m[0] += RA * xs[i] + MA;
    m[1] += RA;
    const Poly s = integral(m, slope);
    Poly v = integral(s, defl);
    slope = evaluate(s, h);
    defl = evaluate(v, h);
    line.shear.push_back(derivative(m));
    line.moment.push_back(m);
    for (double& c : v) c = -c;  // downward positive
    line.deflection.push_back(std::move(v));
  }
  line.RA = RA;
  line.RB = total - RA;
  line.MA = MA;
  line.MB = evaluate(line.moment[n - 1], xs[n] - xs[n - 1]);
  line.maxShear = largestMagnitude(xs, line.shear);
  line.maxMoment = largestMagnitude(xs, line.moment);
  line.maxDeflection = largestMagnitude(xs, line.deflection);

  const double checks[] = {
      line.RA, line.RB, line.MA, line.MB, line.maxShear.value, line.maxMoment.value, line.maxDeflection.value,
      C1,      C0,      slope,   defl};
  line.ok = std::all_of(std::begin(checks), std::end(checks), finite);
  for (const auto* polys : {&line.shear, &line.moment, &line.deflection})
    for (const Poly& p : *polys)
      if (!std::all_of(p.begin(), p.end(), finite)) line.ok = false;
  return line;
}

namespace {
template <class Member>
double valueAt(const ElasticLine& line, const Member& polys, double at) {
  if (line.x.size() < 2) return 0.0;
  const double x = std::clamp(at, line.x.front(), line.x.back());
  size_t i = static_cast<size_t>(std::upper_bound(line.x.begin(), line.x.end(), x) - line.x.begin());
  i = i == 0 ? 0 : i - 1;
  if (i >= polys.size()) i = polys.size() - 1;
  return evaluate(polys[i], x - line.x[i]);
}
}  // namespace

double ElasticLine::shearAt(double at) const { return valueAt(*this, shear, at); }
double ElasticLine::momentAt(double at) const { return valueAt(*this, moment, at); }
double ElasticLine::deflectionAt(double at) const { return valueAt(*this, deflection, at); }

}  // namespace ostrel::singlebeam
