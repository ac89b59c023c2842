// Reactions and governing moments of the 55 cases, from the design loads. Each line is its display
// text in C++, in the text's own order of operations.
//
// Kinds 2 and 3 have a fixed end whose hogging moment is often larger than the largest span moment
// (up to 14 times for 3-9), and the bending stress takes |Mmax|; so for them Mmax is the larger in
// magnitude of the span moment and the support moment(s), with the text of the one taken.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "singlebeam/beamcases_formulas_calc.h"

namespace ostrel::singlebeam::beamcases {
namespace {

using std::pow;

// The moment of largest magnitude among (value, text index) pairs; the earlier one on a tie, so an
// equal support moment leaves the library's span moment in place.
std::pair<double, int> governing(std::initializer_list<std::pair<double, int>> moments) {
  std::pair<double, int> best = *moments.begin();
  for (const auto& m : moments)
    if (std::fabs(m.first) > std::fabs(best.first)) best = m;
  return best;
}

ForceValues with(double RA, double RB, std::pair<double, int> m) { return {RA, RB, m.first, m.second}; }
ForceValues with(double RA, double RB, double M) { return {RA, RB, M, 0}; }

// Case 1-4 when b does not close the span (a + b + c ≠ L; the geometry warning has been given): the
// forces stand a from A and c from B, in order or, when a + c > L, in the other order, and the
// reactions and the larger moment under a force are those of the forces as they stand, whatever b
// holds. A force the lengths would place beyond the span stands on the nearer support, as the
// diagrams place it.
ForceValues twoForcesAsTheyStand(double L, double a, double c, double Pd) {
  const double x1 = std::clamp(a, 0.0, L);
  const double x2 = std::clamp(L - c, 0.0, L);
  ForceValues v;
  v.RA = Pd / L * (L - x1 + (L - x2));
  v.RB = Pd / L * (x1 + x2);
  v.raText = "RA = Pd / L * (L - a + c)";
  v.rbText = "RB = Pd / L * (L + a - c)";
  // The moment under each force: the left one carries RA times its distance from A, the right one RB
  // times its distance from B.
  const bool inOrder = x1 <= x2;
  const double left = inOrder ? x1 : x2;
  const double right = inOrder ? x2 : x1;
  const std::pair<double, int> underLeft{v.RA * left, inOrder ? 2 : 4};
  const std::pair<double, int> underRight{v.RB * (L - right), inOrder ? 3 : 5};
  const auto m = governing({underLeft, underRight});
  v.Mmax = m.first;
  v.mmaxText = m.second;
  return v;
}

ForceValues simplySupported(int n, double L, double a, double b, double c, double Pd, double qd, double Md) {
  switch (n) {
    case 1: {
      const double RB = Pd / 2;
      return with(RB, RB, Pd * L / 4);
    }
    case 2:
      return with(Pd * b / L, Pd * a / L, Pd * a * b / L);
    case 3:
      return with(Pd, Pd, Pd * a);
    case 4: {
      if (a + b + c == L) {
        const double RA = Pd / L * (2 * c + b);
        const double RB = Pd / L * (2 * a + b);
        if (a >= c) return with(RA, RB, {Pd * a / L * (2 * c + b), 0});
        return with(RA, RB, {Pd * c / L * (2 * a + b), 1});
      }
      return twoForcesAsTheyStand(L, a, c, Pd);
    }
    case 5: {
      const float N = wholeLoadCount(L, c);
      const double RA = static_cast<float>((N - 1.0f) / 2.0f) * Pd;
      if (!isEvenCount(N)) return with(RA, RA, {static_cast<float>((N * N - 1.0f) / (8.0f * N)) * Pd * L, 0});
      return with(RA, RA, {static_cast<float>(N / 8.0f) * Pd * L, 1});
    }
    case 6: {
      const float N = wholeLoadCount(L, c);
      const double RA = static_cast<float>(N / 2.0f) * Pd;
      if (!isEvenCount(N)) return with(RA, RA, {static_cast<float>((N * N + 1.0f) / (8.0f * N)) * Pd * L, 0});
      return with(RA, RA, {static_cast<float>(N / 8.0f) * Pd * L, 1});
    }
    case 7: {
      const double RA = qd * L / 2;
      return with(RA, RA, qd * L * L / 8);
    }
    case 8:
      return with(qd * b * b / (2 * L), qd * b / 2 * (2 - b / L), qd * b * b / 8 * pow(2 - b / L, 2));
    case 9:
      return with(qd * c * b / L, qd * c * a / L, qd * c * b / L * (a - 0.5 * c + c * b / (2 * L)));
    case 10: {
      const double RA = qd * a;
      return with(RA, RA, qd * a * a / 2);
    }
    case 11: {
      const double RA = qd * c;
      return with(RA, RA, qd * c * (a + 0.5 * c));
    }
    case 12: {
      const double RA = qd * (L - a) / 2;
      return with(RA, RA, qd * L * L / 24 * (3 - 4 * pow(a / L, 2)));
    }
    case 13:
      return with(qd * L / 6, qd * L / 3, qd * L * L / 15.5884);
    case 14: {
      const double RA = -Md / L;
      return with(RA, -RA, Md);
    }
    // The moment acts a from A; the beam's moment jumps there by Md, from -Md·a/L just left of it
    // to Md·(L - a)/L just right of it, and the larger of the two governs.
    case 15: {
      const double RA = -Md / L;
      return with(RA, -RA, governing({{Md * (L - a) / L, 0}, {-Md * a / L, 1}}));
    }
    default:
      return {};
  }
}

ForceValues propped(int n, double L, double a, double b, double c, double Pd, double qd, double Md) {
  switch (n) {
    case 1:
      return with(5.0 / 16 * Pd, 11.0 / 16 * Pd, governing({{5.0 / 32 * Pd * L, 0}, {-3 * Pd * L / 16, 1}}));
    case 2:
      return with(
          Pd * b * b / (2 * L * L) * (3 - b / L), Pd * a / (2 * L) * (3 - pow(a / L, 2)),
          governing({{Pd * a * b * b / (2 * L * L) * (3 - b / L), 0}, {-Pd * a * b * (L + a) / (2 * L * L), 1}}));
    case 3: {
      const double RA = Pd / 2 * (2 - 3 * a / L + 3 * pow(a / L, 2));
      const double RB = Pd / 2 * (2 + 3 * a / L - 3 * pow(a / L, 2));
      return with(RA, RB, governing({{RA * a, 0}, {-3 * Pd * a * (L - a) / (2 * L), 1}}));
    }
    case 4: {
      const double P = nonZero(Pd);
      const float N = wholeLoadCount(L, c);
      return with(static_cast<float>((3.0f * N * N - 4.0f * N + 1.0f) / (8.0f * N)) * P,
                  static_cast<float>((5.0f * N * N - 4.0f * N - 1.0f) / (8.0f * N)) * P,
                  static_cast<float>(-(N * N - 1.0f) / (8.0f * N)) * P * L);
    }
    case 5: {
      const double P = nonZero(Pd);
      const float N = wholeLoadCount(L, c);
      return with(static_cast<float>((6.0f * N * N - 1.0f) / (16.0f * N)) * P,
                  static_cast<float>((10.0f * N * N + 1.0f) / (16.0f * N)) * P,
                  static_cast<float>(-(2.0f * N * N + 1.0f) / (16.0f * N)) * P * L);
    }
    case 6:
      return with(3 * qd * L / 8, 5 * qd * L / 8, governing({{9 * qd * L * L / 128, 0}, {-qd * L * L / 8, 1}}));
    case 7: {
      const double q = nonZero(qd);
      const double alpha = a / L;
      const double RA = q * a / 8 * (8 - 6 * a / L + pow(a / L, 3));
      const double RB = q * a * a / (8 * L) * (6 - pow(a / L, 2));
      return with(RA, RB, governing({{pow(RA, 2) / (2 * q), 0}, {-q * a * a / 8 * (2 - alpha * alpha), 1}}));
    }
    case 8: {
      const double q = nonZero(qd);
      const double beta = b / L;
      const double RA = q * pow(b, 3) / (8 * L * L) * (4 - b / L);
      const double RB = q * b / 8 * (8 - 4 * pow(b / L, 2) + pow(b / L, 3));
      return with(RA, RB, governing({{RA * (a + RA / (2 * q)), 0}, {-q * b * b / 8 * pow(2 - beta, 2), 1}}));
    }
    case 9: {
      const double q = nonZero(qd);
      const double RA = q * c / (8 * pow(L, 3)) * (12 * b * b * L - 4 * pow(b, 3) + a * c * c);
      const double RB = q * c - RA;
      return with(RA, RB, governing({{RA * (a - c / 2 + RA / (2 * q)), 0}, {RA * L - q * c * b, 1}}));
    }
    case 10: {
      const double alpha = a / L;
      return with(qd * L / 8 * (3 - 4 * alpha + 2 * alpha * alpha - pow(alpha, 3)),
                  qd * L / 8 * (5 - 4 * alpha - 2 * alpha * alpha + pow(alpha, 3)),
                  -qd * L * L / 8 * (1 - 2 * alpha * alpha + pow(alpha, 3)));
    }
    case 11:
      return with(qd * L / 10, 2 * qd * L / 5, governing({{0.0298 * qd * L * L, 0}, {-qd * L * L / 15, 1}}));
    case 12:
      return with(11 * qd * L / 40, 9 * qd * L / 40, governing({{0.0423 * qd * L * L, 0}, {-7 * qd * L * L / 120, 1}}));
    case 13: {
      const double alpha = a / L;
      const double RA = -3 * Md / (2 * L) * (1 - alpha * alpha);
      return with(RA, -RA,
                  governing({{Md - 3.0 / 2 * Md * (alpha - pow(alpha, 3)), 0},
                             {-3.0 / 2 * Md * (alpha - pow(alpha, 3)), 1},
                             {Md * (3.0 / 2 * alpha * alpha - 1.0 / 2), 2}}));
    }
    case 14: {
      const double RA = -3 * Md / (2 * L);
      return with(RA, -RA, Md);
    }
    default:
      return {};
  }
}

ForceValues fixedBothEnds(int n, double L, double a, double b, double c, double Pd, double qd, double Md) {
  switch (n) {
    case 1: {
      const double RA = Pd / 2;
      return with(RA, RA, 1.0 / 8 * Pd * L);
    }
    case 2: {
      const double alpha = a / L;
      const float beta = static_cast<float>(b / L);
      const float factor = 1.0f + 2.0f * beta;
      return with(Pd * b * b / pow(L, 2) * (1 + 2 * alpha), Pd * a * a / pow(L, 2) * factor,
                  governing({{2 * Pd * pow(a, 2) * pow(b, 2) / pow(L, 3), 0},
                             {-Pd * a * b * b / pow(L, 2), 1},
                             {-Pd * a * a * b / pow(L, 2), 2}}));
    }
    case 3:
      return with(Pd, Pd, governing({{Pd * a * a / L, 0}, {-Pd * a * (L - a) / L, 1}}));
    case 4: {
      const float N = wholeLoadCount(L, c);
      const double RA = static_cast<float>((N - 1.0f) / 2.0f) * Pd;
      const double support = static_cast<float>(-(N * N - 1.0f) / (12.0f * N)) * Pd * L;
      if (!isEvenCount(N))
        return with(RA, RA, governing({{static_cast<float>((N * N - 1.0f) / (24.0f * N)) * Pd * L, 0}, {support, 2}}));
      return with(RA, RA, governing({{static_cast<float>((N * N + 2.0f) / (24.0f * N)) * Pd * L, 1}, {support, 2}}));
    }
    case 5: {
      const float N = wholeLoadCount(L, c);
      const double RA = static_cast<float>(N / 2.0f) * Pd;
      const double support = static_cast<float>(-(2.0f * N * N + 1.0f) / (24.0f * N)) * Pd * L;
      if (!isEvenCount(N))
        return with(RA, RA, governing({{static_cast<float>((N * N + 2.0f) / (24.0f * N)) * Pd * L, 0}, {support, 2}}));
      return with(RA, RA, governing({{static_cast<float>((N * N - 1.0f) / (24.0f * N)) * Pd * L, 1}, {support, 2}}));
    }
    case 6: {
      const double RA = qd * L / 2;
      return with(RA, RA, governing({{qd * L * L / 24, 0}, {-qd * L * L / 12, 1}}));
    }
    case 7: {
      const double q = nonZero(qd);
      const double alpha = a / L;
      const double RA = q * a / 2 * (2 - 2 * pow(alpha, 2) + pow(alpha, 3));
      const double RB = q * pow(a, 3) / (2 * L * L) * (2 - alpha);
      return with(RA, RB,
                  governing({{-q * a * a / 12 * (6 - 8 * alpha + 3 * alpha * alpha) + pow(RA, 2) / (2 * q), 0},
                             {-q * a * a / 12 * (6 - 8 * alpha + 3 * alpha * alpha), 1}}));
    }
    case 8: {
      const double q = nonZero(qd);
      const double RA =
          q * c / (4 * pow(L, 3)) * (12 * pow(b, 2) * L - 8 * pow(b, 3) + pow(c, 2) * L - 2 * b * pow(c, 2));
      const double RB = q * c - RA;
      const float endA =
          static_cast<float>(-q * c / (12 * pow(L, 2)) * (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L));
      return with(
          RA, RB,
          governing({{endA + RA * (a - 0.5 * c + RA / (2 * q)), 0},
                     {-q * c / (12 * pow(L, 2)) * (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L), 1},
                     {-q * c / (12 * pow(L, 2)) * (12 * pow(a, 2) * b - 3 * a * pow(c, 2) + pow(c, 2) * L), 2}}));
    }
    case 9: {
      const double RA = qd * a;
      return with(RA, RA, governing({{qd * pow(a, 3) / (3 * L), 0}, {-qd * a * a * (3 * L - 2 * a) / (6 * L), 1}}));
    }
    case 10: {
      const double alpha = a / L;
      const double RA = qd * L / 2 * (1 - alpha);
      return with(RA, RA,
                  governing({{qd * pow(L, 2) / 24 * (1 - 2 * pow(alpha, 3)), 0},
                             {-qd * pow(L, 2) / 12 * (1 - 2 * pow(alpha, 2) + pow(alpha, 3)), 1}}));
    }
    case 11:
      return with(3.0 / 20 * qd * L, 7.0 / 20 * qd * L,
                  governing({{0.0214 * qd * pow(L, 2), 0}, {-qd * pow(L, 2) / 20, 1}}));
    case 12: {
      const double RA = qd * L / 4;
      return with(RA, RA, governing({{qd * L * L / 32, 0}, {-5 * qd * L * L / 96, 1}}));
    }
    case 13: {
      const double RA = qd * L / 4;
      return with(RA, RA, governing({{qd * L * L / 96, 0}, {-qd * L * L / 32, 1}}));
    }
    case 14: {
      const double alpha = a / L;
      const double RA = -6 * Md * a * b / pow(L, 3);
      return with(RA, -RA,
                  governing({{Md * a / L * (4 - 9 * alpha + 6 * pow(alpha, 2)), 0},
                             {-Md * (1 - alpha) * (1 - 3 * alpha + 6 * pow(alpha, 2)), 1}}));
    }
    default:
      return {};
  }
}

ForceValues cantilever(int n, double L, double a, double b, double c, double Pd, double qd, double Md) {
  switch (n) {
    case 1:
      return with(0.0, Pd, -Pd * L);
    case 2:
      return with(0.0, Pd, -Pd * b);
    case 3: {
      const float N = wholeLoadCount(L, c);
      return with(0.0, N * Pd, static_cast<float>(-(N + 1.0f) / 2.0f) * Pd * L);
    }
    case 4:
      return with(0.0, qd * L, -qd * L * L / 2);
    case 5:
      return with(0.0, qd * c, -qd * b * c);
    // The loaded length a lies at the free end, so its resultant acts b + a/2 from the support.
    case 6:
      return with(0.0, qd * a, -qd * a * (b + a / 2));
    case 7:
      return with(0.0, qd * b, -qd * b * b / 2);
    case 8:
      return with(0.0, qd * L / 2, -qd * L * L / 4);
    case 9:
      return with(0.0, qd * (L - a), -qd * L / 2 * (L - a));
    case 10:
      return with(0.0, qd * L / 2, -qd * L * L / 6);
    case 11:
      return with(0.0, 0.0, -Md);
    case 12:
      return with(0.0, 0.0, -Md);
    default:
      return {};
  }
}

}  // namespace

ForceValues caseForces(const BeamCase& bc, const CaseLengths& g, double Pd, double qd, double Md) {
  switch (bc.kind) {
    case SupportKind::SimplySupported:
      return simplySupported(bc.number, g.L, g.a, g.b, g.c, Pd, qd, Md);
    case SupportKind::Propped:
      return propped(bc.number, g.L, g.a, g.b, g.c, Pd, qd, Md);
    case SupportKind::FixedBothEnds:
      return fixedBothEnds(bc.number, g.L, g.a, g.b, g.c, Pd, qd, Md);
    case SupportKind::Cantilever:
      return cantilever(bc.number, g.L, g.a, g.b, g.c, Pd, qd, Md);
  }
  return {};
}

}  // namespace ostrel::singlebeam::beamcases
