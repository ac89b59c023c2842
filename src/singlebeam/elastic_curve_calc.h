#pragma once
// The exact elastic line of a single-span beam of constant stiffness under point forces, point
// moments and linearly varying distributed loads, for the four support kinds of the case library.
//
//   case + lengths + load values -> caseLoads -> SpanLoads -> solveElastic -> ElasticLine
//   ElasticLine: reactions, end moments, and the shear, moment and deflection (times E·I) as exact
//                piecewise polynomials, with their extreme values and where they occur
//
// Between two neighbouring load points the moment is a polynomial of degree three at most and the
// deflection of degree five at most; the extremes are found on each stretch from the zeros of the
// derivative, to the precision of the arithmetic. The deflections of the cases that have no closed
// formula, the diagrams and the checks of the formulas rest on it.
//
// Signs: x from A (0) to B (L); loads act downward (a positive force or intensity pushes down);
// an applied moment turns the beam as the case pictures draw it; a sagging moment is positive;
// shear is the sum of the upward forces left of a section; the deflection is positive downward.
#include <vector>

#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam {

struct PointLoad {
  double x = 0.0;
  double value = 0.0;  // kN for a force, kN·m for a moment
};

// Intensity w0 at x0 to w1 at x1 (kN/m), x0 < x1.
struct LinearLoad {
  double x0 = 0.0;
  double w0 = 0.0;
  double x1 = 0.0;
  double w1 = 0.0;
};

struct SpanLoads {
  std::vector<PointLoad> forces;
  std::vector<PointLoad> moments;
  std::vector<LinearLoad> distributed;
};

// The loads of a case as its picture places them, with force P, peak intensity q and moment M.
// Places outside the span are moved to its nearer end (a load on a support bends nothing). A row of
// equal forces counts N = L / c made whole as the reactions count it.
SpanLoads caseLoads(const BeamCase& bc, const CaseLengths& g, double P, double q, double M);

// A polynomial in the distance t from the start of its stretch: c[0] + c[1]·t + c[2]·t² + ...
using Poly = std::vector<double>;

struct Extreme {
  double x = 0.0;      // where, from A (m)
  double value = 0.0;  // signed value there
};

struct ElasticLine {
  bool ok = false;  // false: the span or a load is not a finite, usable number
  double L = 0.0;
  double RA = 0.0;  // upward reactions, kN
  double RB = 0.0;
  double MA = 0.0;  // moments at the ends, sagging positive (a fixed end is usually negative)
  double MB = 0.0;
  // Stretch i runs from x[i] to x[i + 1].
  std::vector<double> x;
  std::vector<Poly> shear;
  std::vector<Poly> moment;
  std::vector<Poly> deflection;  // times E·I, kN·m³, downward positive
  Extreme maxShear;              // largest |V|
  Extreme maxMoment;             // largest |M|
  Extreme maxDeflection;         // largest |f·E·I|

  // Values at x (0 ≤ x ≤ L); at a load point the value just right of it.
  double shearAt(double at) const;
  double momentAt(double at) const;
  double deflectionAt(double at) const;
};

ElasticLine solveElastic(SupportKind kind, double L, const SpanLoads& loads);

// Value of a polynomial at t.
double evaluate(const Poly& p, double t);

}  // namespace ostrel::singlebeam
