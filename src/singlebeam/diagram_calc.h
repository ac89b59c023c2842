#pragma once
// Shear, moment and deflection diagrams of the checked beam, from its exact elastic line:
//
//   BeamInput (case, lengths, load totals, Ix) -> buildDiagrams -> BeamDiagrams
//   shear and moment from the design loads (Pd, qd, Md), deflection from the standard loads
//   (Pk, qk, Mk) in mm with E = 206000 N/mm² and the section's Ix
//
// Each curve is a list of points along the span (a jump has both of its values at one x) and the
// marked extremes with their texts; the window and the report draw them as they are.
#include <string>
#include <vector>

#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

struct DiagramPoint {
  double x = 0.0;  // m from A
  double value = 0.0;
};

struct DiagramMark {
  DiagramPoint at;
  std::string text;  // "Mmax=64.8 kN·m  x=3 m"
};

struct DiagramCurve {
  std::string title;  // "剪力图 V (kN)"
  std::vector<DiagramPoint> points;
  std::vector<DiagramMark> marks;
  bool downwardPositive = false;  // drawn with positive values below the axis (moments, deflections)
};

struct BeamDiagrams {
  bool ok = false;  // false: no diagrams for these inputs (an unknown case, an unusable length)
  double L = 0.0;
  DiagramCurve shear;
  DiagramCurve moment;
  DiagramCurve deflection;
};

BeamDiagrams buildDiagrams(const BeamInput& in);

}  // namespace ostrel::singlebeam
