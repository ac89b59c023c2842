#pragma once
// The formulas behind the case table: one evaluation per case and result, written as its display
// text reads. Shared by beamcases_forces_calc.cpp, beamcases_deflection_calc.cpp and
// beamcases_calc.cpp only.
#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam::beamcases {

struct ForceValues {
  double RA = 0.0;
  double RB = 0.0;
  double Mmax = 0.0;
  int mmaxText = 0;  // index into the case's Mmax texts
  // Texts in place of the case's RA and RB texts, where the values come from other formulas.
  const char* raText = nullptr;
  const char* rbText = nullptr;
};

struct DeflectionValue {
  double fEI = 0.0;
  int text = 0;                   // index into the case's fmax texts
  bool fromElasticCurve = false;  // no closed formula: the maximum of the exact elastic curve
};

ForceValues caseForces(const BeamCase& bc, const CaseLengths& g, double Pd, double qd, double Md);
DeflectionValue caseDeflection(const BeamCase& bc, const CaseLengths& g, double Pk, double qk, double Mk);

// N of the equal-load cases for reactions and moments: L / c in single precision, made whole
// (a fraction of 0.9 or more counts as the next whole number).
float wholeLoadCount(double L, double c);
// N for deflections: L / c in single precision, not made whole.
float loadCountRatio(double L, double c);
// True when N halves to its own whole half, i.e. N is an even whole number.
bool isEvenCount(float N);

}  // namespace ostrel::singlebeam::beamcases
