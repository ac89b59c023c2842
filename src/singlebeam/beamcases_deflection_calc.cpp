// Deflections fmax·E·I of the 55 cases, from the standard loads. Each line is its display text in
// C++, in the text's own order of operations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "singlebeam/beamcases_formulas_calc.h"
#include "singlebeam/elastic_curve_calc.h"

namespace ostrel::singlebeam::beamcases {
namespace {

using std::pow;

DeflectionValue value(double f, int text = 0) { return {f, text, false}; }
// A case without a closed formula: its maximum is taken from the exact elastic curve.
DeflectionValue fromElasticCurve() { return {0.0, 0, true}; }

// ---- Case 1-4: two equal forces, a from A and c from B ---------------------------------------
// The deflection under one of the forces is not the maximum (up to 27% short of it when the forces
// stand apart unequally), so the elastic curve is searched for its zero slope. Between and beside
// the forces the curve is a cubic in x; its formula per stretch is the display text.
// The text of case 1-4 for a maximum taken from the elastic curve.
constexpr int kTwoForcesElasticText = 5;

enum TwoForceStretch { Between = 0, BeforeFirst = 1, AfterSecond = 2, UnderFirst = 3, UnderSecond = 4 };

double twoForceCurve(TwoForceStretch s, double Pk, double L, double a, double c, double x) {
  switch (s) {
    case BeforeFirst:
      return Pk / (6 * L) * x * ((L - a) * (L * L - pow(L - a, 2) - x * x) + c * (L * L - c * c - x * x));
    case AfterSecond:
      return Pk / (6 * L) * (L - x) *
             (a * (L * L - a * a - pow(L - x, 2)) + (L - c) * (L * L - pow(L - c, 2) - pow(L - x, 2)));
    default:
      return Pk / (6 * L) * (a * (L - x) * (L * L - a * a - pow(L - x, 2)) + c * x * (L * L - c * c - x * x));
  }
}

DeflectionValue twoForces(double L, double a, double c, double Pk) {
  const double x1 = a;
  const double x2 = L - c;
  // Forces that do not stand in order on the span (a + c > L) are taken from the elastic curve.
  if (!(L > 0.0 && x1 >= 0.0 && x2 >= x1 && L >= x2)) return {0.0, kTwoForcesElasticText, true};

  // Zero-slope points of the three cubics (unit load), kept where they fall on their own stretch.
  struct Candidate {
    TwoForceStretch stretch;
    double x;
  };
  std::vector<Candidate> candidates{{Between, x1}, {Between, x2}};
  {
    // x ≤ a: y ∝ K·x − m·x³
    const double K = (L - a) * (L * L - pow(L - a, 2)) + c * (L * L - c * c);
    const double m = (L - a) + c;
    if (m > 0.0 && K >= 0.0) {
      const double x = std::sqrt(K / (3 * m));
      if (x <= x1) candidates.push_back({BeforeFirst, x});
    }
  }
  {
    // x ≥ L − c: the same in u = L − x
    const double K = a * (L * L - a * a) + (L - c) * (L * L - pow(L - c, 2));
    const double m = a + (L - c);
    if (m > 0.0 && K >= 0.0) {
      const double x = L - std::sqrt(K / (3 * m));
      if (x >= x2) candidates.push_back({AfterSecond, x});
    }
  }
  {
    // a ≤ x ≤ L − c: 3(a − c)·x² − 6aL·x + (2aL² + a³ + cL² − c³) = 0
    const double A = 3 * (a - c);
    const double B = -6 * a * L;
    const double C = 2 * a * L * L + pow(a, 3) + c * L * L - pow(c, 3);
    std::vector<double> roots;
    if (A == 0.0) {
      if (B != 0.0) roots.push_back(-C / B);
    } else {
      const double disc = B * B - 4 * A * C;
      if (disc >= 0.0) {
        const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
        roots.push_back(q / A);
        if (q != 0.0) roots.push_back(C / q);
      }
    }
    for (double x : roots)
      if (x >= x1 && x <= x2) candidates.push_back({Between, x});
  }

  Candidate best = candidates.front();
  double bestShape = twoForceCurve(best.stretch, 1.0, L, a, c, best.x);
  for (const auto& cand : candidates) {
    const double shape = twoForceCurve(cand.stretch, 1.0, L, a, c, cand.x);
    if (shape > bestShape) {
      best = cand;
      bestShape = shape;
    }
  }
  return value(twoForceCurve(best.stretch, Pk, L, a, c, best.x), best.stretch);
}

// ---- The cases by kind -------------------------------------------------------------------------
DeflectionValue simplySupportedDeflection(int n, double L, double a, double b, double c, double Pk, double qk,
                                          double Mk) {
  switch (n) {
    case 1:
      return value(Pk * pow(L, 3) / 48);
    case 2: {
      // Written for the longer part a and the shorter part b.
      const double aa = std::max(a, b);
      const double bb = std::min(a, b);
      return value(Pk * bb / (9 * L) * std::sqrt(pow(aa * aa + 2 * aa * bb, 3) / 3));
    }
    case 3:
      return value(Pk * a * L * L * (3 - 4 * pow(a / L, 2)) / 24);
    case 4:
      return twoForces(L, a, c, Pk);
    case 5: {
      const float N = loadCountRatio(L, c);
      if (isEvenCount(N)) return value(static_cast<float>((5.0f * N * N - 4.0f) / (384.0f * N)) * Pk * pow(L, 3), 1);
      const double n1 = N;
      return value((5 * pow(n1, 4) - 4 * n1 * n1 - 1) / (384 * pow(n1, 3)) * Pk * pow(L, 3), 0);
    }
    case 6: {
      const float N = loadCountRatio(L, c);
      if (isEvenCount(N)) return value(static_cast<float>((5.0f * N * N + 2.0f) / (384.0f * N)) * Pk * pow(L, 3), 1);
      const double n1 = N;
      return value((5 * pow(n1, 4) + 2 * n1 * n1 + 1) / (384 * pow(n1, 3)) * Pk * pow(L, 3), 0);
    }
    case 7:
      return value(5 * qk * pow(L, 4) / 384);
    case 8:
      return fromElasticCurve();
    // The formula is the deflection of a patch at midspan; a patch elsewhere deflects less, and its
    // maximum is taken from the elastic curve of the patch as it stands.
    case 9:
      if (2 * a == L) return value(qk * c * pow(L, 3) / 384 * (8 - 4 * pow(c / L, 2) + pow(c / L, 3)));
      return {0.0, 1, true};
    case 10:
      return value(qk * a * a * L * L / 48 * (3 - 2 * pow(a / L, 2)));
    // The symmetric pair of patches, each c long, acts at a + c/2 from its support.
    case 11:
      return value(qk * c * (a + 0.5 * c) / 2 * (L * L / 4 - pow(a + 0.5 * c, 2) / 3 - c * c / 12));
    case 12:
      return value(qk * pow(L, 4) / 240 * (25.0 / 8 - 5 * pow(a / L, 2) + 2 * pow(a / L, 4)));
    case 13:
      return value(0.00652 * qk * pow(L, 4));
    case 14:
      return value(0.0642 * Mk * pow(L, 2));
    case 15:
      return fromElasticCurve();
    default:
      return {};
  }
}

DeflectionValue proppedDeflection(int n, double L, double a, double, double, double Pk, double qk, double Mk) {
  switch (n) {
    case 1:
      return value(0.00932 * Pk * pow(L, 3));
    case 6:
      return value(0.00542 * qk * pow(L, 4));
    case 10: {
      // A fit of the exact maximum over 0 ≤ α ≤ 0.5 (within 0.2%; the old 190·α + 185 fell up
      // to 13.5% short).
      const double alpha = a / L;
      return value(qk * pow(L, 4) / 185 * (1 - 0.928 * pow(alpha, 2) - 1.992 * pow(alpha, 3) + 2.261 * pow(alpha, 4)));
    }
    case 11:
      return value(0.00239 * qk * pow(L, 4));
    case 12:
      return value(0.00305 * qk * pow(L, 4));
    case 14:
      return value(Mk * L * L / 27);
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 13:
      return fromElasticCurve();
    default:
      return {};
  }
}

DeflectionValue fixedBothEndsDeflection(int n, double L, double a, double b, double c, double Pk, double qk, double) {
  switch (n) {
    case 1:
      return value(Pk * pow(L, 3) / 192);
    case 2: {
      const double aa = std::max(a, b);
      const double bb = std::min(a, b);
      return value(2 * Pk / 3 * (pow(aa, 3) * bb * bb) / pow(3 * aa + bb, 2));
    }
    case 3:
      return value(Pk * a * a * L / 24 * (3 - 4 * a / L));
    case 4: {
      const float N = loadCountRatio(L, c);
      if (isEvenCount(N)) return value(N * Pk * pow(L, 3) / 384, 1);
      const double n1 = N;
      return value((pow(n1, 4) - 1) * Pk * pow(L, 3) / (384 * pow(n1, 3)), 0);
    }
    case 5: {
      const float N = loadCountRatio(L, c);
      if (isEvenCount(N)) return value(N * Pk * pow(L, 3) / 384, 1);
      const double n1 = N;
      return value((pow(n1, 4) + 1) * Pk * pow(L, 3) / (384 * pow(n1, 3)), 0);
    }
    case 6:
      return value(qk * pow(L, 4) / 384);
    case 9:
      return value(qk * pow(a, 3) * L / 24 * (1 - a / L));
    case 10:
      return value(qk * pow(L, 4) / 480 * (5.0 / 4 - 5 * pow(a / L, 3) + 4 * pow(a / L, 4)));
    case 11:
      return value(0.00131 * qk * pow(L, 4));
    case 12:
      return value(7.0 / 3840 * qk * pow(L, 4));
    case 13:
      return value(3.0 / 3840 * qk * pow(L, 4));
    case 7:
    case 8:
    case 14:
      return fromElasticCurve();
    default:
      return {};
  }
}

DeflectionValue cantileverDeflection(int n, double L, double a, double b, double c, double Pk, double qk, double Mk) {
  switch (n) {
    case 1:
      return value(Pk * pow(L, 3) / 3);
    case 2:
      return value(Pk * b * b / 6 * (3 * a + 2 * b));
    case 3: {
      const float N = loadCountRatio(L, c);
      return value(static_cast<float>((3.0f * N * N + 4.0f * N + 1.0f) / (24.0f * N)) * Pk * pow(L, 3));
    }
    case 4:
      return value(qk * pow(L, 4) / 8);
    case 5:
      return value(qk * c / 24 * (12 * b * b * L - 4 * pow(b, 3) + a * c * c));
    case 6:
      return value(qk * pow(L, 4) / 24 * (3 - 4 * pow(b, 3) / pow(L, 3) + pow(b, 4) / pow(L, 4)));
    case 7:
      return value(qk * pow(b, 3) / 24 * (4 * a + 3 * b));
    case 8:
      return value(11 * qk * pow(L, 4) / 192);
    case 9:
      return value(qk * pow(L, 4) / 24 * (3 - 4 * a / L + 2 * pow(a, 2) / pow(L, 2) - pow(a, 3) / pow(L, 3)));
    case 10:
      return value(qk * pow(L, 4) / 30);
    case 11:
      return value(Mk * L * L / 2);
    case 12:
      return value(Mk * b * (2 * a + b) / 2);
    default:
      return {};
  }
}

DeflectionValue closedForm(const BeamCase& bc, const CaseLengths& g, double Pk, double qk, double Mk) {
  switch (bc.kind) {
    case SupportKind::SimplySupported:
      return simplySupportedDeflection(bc.number, g.L, g.a, g.b, g.c, Pk, qk, Mk);
    case SupportKind::Propped:
      return proppedDeflection(bc.number, g.L, g.a, g.b, g.c, Pk, qk, Mk);
    case SupportKind::FixedBothEnds:
      return fixedBothEndsDeflection(bc.number, g.L, g.a, g.b, g.c, Pk, qk, Mk);
    case SupportKind::Cantilever:
      return cantileverDeflection(bc.number, g.L, g.a, g.b, g.c, Pk, qk, Mk);
  }
  return {};
}

}  // namespace

DeflectionValue caseDeflection(const BeamCase& bc, const CaseLengths& g, double Pk, double qk, double Mk) {
  DeflectionValue v = closedForm(bc, g, Pk, qk, Mk);
  if (v.fromElasticCurve) {
    const singlebeam::ElasticLine line =
        singlebeam::solveElastic(bc.kind, g.L, singlebeam::caseLoads(bc, g, Pk, qk, Mk));
    v.fEI = line.ok ? std::fabs(line.maxDeflection.value) : std::nan("");
  }
  return v;
}

}  // namespace ostrel::singlebeam::beamcases
