#pragma once
// An independent reference for the case formulas: the moment line and elastic curve of a
// single-span beam, found numerically from the loads of a case's picture description by the force
// method (cantilever fixed at B as the released structure, RA and the moment at A as redundants).
#include <algorithm>
#include <cmath>
#include <vector>

#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam::testing {

struct ElasticResult {
  double RA = 0.0;
  double RB = 0.0;
  double maxAbsMoment = 0.0;
  double maxAbsDeflection = 0.0;  // times E·I
};

class ElasticBeam {
 public:
  // Unit loads (P = 1, q = 1 at the peak of its shape, M = 1) placed as the case's picture shows.
  ElasticBeam(const BeamCase& bc, const CaseLengths& g) : kind_(static_cast<int>(bc.kind)), L_(g.L) {
    for (const auto& item : bc.drawing.loads) {
      switch (item.pattern) {
        case LoadPattern::PointForce:
          forces_.push_back(item.at.at(g.L, g.a, g.b, g.c));
          break;
        case LoadPattern::PointMoment:
          moments_.push_back(item.at.at(g.L, g.a, g.b, g.c));
          break;
        case LoadPattern::EqualForces: {
          const int N = static_cast<int>(std::lround(g.L / g.c));
          if (item.row == ForceRow::Interior)
            for (int k = 1; k < N; ++k) forces_.push_back(k * g.c);
          if (item.row == ForceRow::Centred)
            for (int k = 1; k <= N; ++k) forces_.push_back((k - 0.5) * g.c);
          if (item.row == ForceRow::FromFreeEnd)
            for (int k = 0; k < N; ++k) forces_.push_back(k * g.c);
          break;
        }
        case LoadPattern::Distributed:
          for (size_t i = 1; i < item.shape.size(); ++i) {
            const auto& p0 = item.shape[i - 1];
            const auto& p1 = item.shape[i];
            segments_.push_back(
                {p0.at.at(g.L, g.a, g.b, g.c), p0.intensity, p1.at.at(g.L, g.a, g.b, g.c), p1.intensity});
          }
          break;
      }
    }
  }

  ElasticResult solve(int steps = 24000) const {
    const int n = steps;
    const double h = L_ / n;
    std::vector<double> x(n + 1), m0(n + 1);
    for (int i = 0; i <= n; ++i) {
      x[i] = i * h;
      m0[i] = releasedMoment(x[i], false);
    }
    // Redundants from compatibility at A: ∫M·x = 0 (no deflection), ∫M = 0 (no rotation).
    double ix = 0, ixx = 0, i1 = 0, im = 0, imx = 0;
    for (int i = 0; i <= n; ++i) {
      const double w = (i == 0 || i == n) ? 0.5 * h : h;
      i1 += w;
      ix += w * x[i];
      ixx += w * x[i] * x[i];
      im += w * m0[i];
      imx += w * m0[i] * x[i];
    }
    // The steps that applied moments make in the moment line, integrated exactly.
    for (double xm : moments_) {
      im += L_ - xm;
      imx += (L_ * L_ - xm * xm) / 2;
    }
    for (int i = 0; i <= n; ++i) m0[i] = releasedMoment(x[i], true);
    double RA = 0.0, MA = 0.0;
    if (kind_ == 1) RA = -m0[n] / L_;
    if (kind_ == 2) RA = -imx / ixx;
    if (kind_ == 3) {
      // [ixx ix; ix i1] [RA; MA] = -[imx; im]
      const double det = ixx * i1 - ix * ix;
      RA = (-imx * i1 + im * ix) / det;
      MA = (-im * ixx + imx * ix) / det;
    }
    ElasticResult r;
    r.RA = RA;
    r.RB = totalLoad() - RA;
    std::vector<double> M(n + 1);
    for (int i = 0; i <= n; ++i) {
      M[i] = m0[i] + RA * x[i] + MA;
      r.maxAbsMoment = std::max(r.maxAbsMoment, std::fabs(M[i]));
    }
    for (double xm : moments_)  // both sides of a moment's jump
      for (double side : {-1e-9, 1e-9}) {
        const double xs = std::clamp(xm + side, 0.0, L_);
        r.maxAbsMoment = std::max(r.maxAbsMoment, std::fabs(releasedMoment(xs, true) + RA * xs + MA));
      }
    // v'' = M (upward v), twice integrated; the constants from the supports.
    std::vector<double> s1(n + 1, 0.0), s2(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
      s1[i] = s1[i - 1] + 0.5 * h * (M[i - 1] + M[i]);
      s2[i] = s2[i - 1] + 0.5 * h * (s1[i - 1] + s1[i]);
    }
    double c1 = 0.0, c0 = 0.0;
    if (kind_ == 1) {
      c1 = -s2[n] / L_;
    } else {
      c1 = -s1[n];
      c0 = -s2[n] - c1 * L_;
    }
    for (int i = 0; i <= n; ++i) r.maxAbsDeflection = std::max(r.maxAbsDeflection, std::fabs(s2[i] + c1 * x[i] + c0));
    return r;
  }

 private:
  struct Segment {
    double x0, w0, x1, w1;
  };

  double totalLoad() const {
    double t = static_cast<double>(forces_.size());
    for (const auto& s : segments_) t += 0.5 * (s.w0 + s.w1) * (s.x1 - s.x0);
    return t;
  }

  // Sagging moment at x of the beam freed at A, loads to the left of x only; with or without the
  // steps of the applied moments.
  double releasedMoment(double x, bool withMoments) const {
    double m = 0.0;
    for (double xp : forces_)
      if (xp < x) m -= (x - xp);
    if (withMoments)
      for (double xm : moments_)
        if (xm < x) m += 1.0;
    for (const auto& s : segments_) {
      if (x <= s.x0 || s.x1 <= s.x0) continue;
      const double k = (s.w1 - s.w0) / (s.x1 - s.x0);
      const double T = std::min(x, s.x1) - s.x0;
      const double d = x - s.x0;
      m -= s.w0 * (d * T - T * T / 2) + k * (d * T * T / 2 - T * T * T / 3);
    }
    return m;
  }

  int kind_;
  double L_;
  std::vector<double> forces_;
  std::vector<double> moments_;
  std::vector<Segment> segments_;
};

}  // namespace ostrel::singlebeam::testing
