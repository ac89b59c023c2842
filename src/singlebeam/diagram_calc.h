#pragma once
// Shear, moment and deflection diagrams of the checked beam, from its exact elastic line:
//
//   BeamInput (case, lengths, load totals, Ix) -> buildDiagrams -> BeamDiagrams
//   shear and moment from the design loads (Pd, qd, Md), deflection from the standard loads
//   (Pk, qk, Mk) in mm with E = 206000 N/mm² and the section's Ix
//
// Each curve is a list of points along the span (a jump has both of its values at one x) and the
// marked values with their texts; the window and the report draw them as they are. The shear is
// marked at the supports and on both sides of every jump; the moment at its largest size (the
// window's Mmax), on both sides of a jump, at a fixed end and at the largest moment of the span; the
// deflection at its largest size. Forces and moments are in KN and KN.M, as the window writes them.
#include <string>
#include <vector>

#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

struct DiagramPoint {
  double x = 0.0;  // m from A
  double value = 0.0;
};

// Where a mark's text stands beside its point: centred on it, or ending at it (left of the point) or
// starting at it (right of the point), so that the two values of a jump and the values at the supports
// keep clear of each other and of the letters A and B.
enum class MarkSide { Centre, Left, Right };

struct DiagramMark {
  DiagramPoint at;
  std::string text;  // "Mmax=64.8 KN.M  x=3 m"
  MarkSide side = MarkSide::Centre;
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
