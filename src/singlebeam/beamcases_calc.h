#pragma once
// The beam formula library: 55 single-span load cases (simply supported, propped, fixed at both
// ends, cantilever), each with its reactions, governing moment and deflection formulas.
//
//   case key ("3-8") + lengths L, a, b, c (m) + design loads   -> Core_Cal        -> CaseForces
//   case key + lengths + standard loads                        -> Core_Check_f_EI -> CaseDeflection
//   case key + lengths + which length fields are filled        -> CheckGeometry   -> warnings
//
// Every case is one row of a table (beamcases_data.cpp): its key, list text, support kind, lengths
// used, load kind, geometry rule, the display texts of its formulas, and a description of its load
// picture (supports, loads and dimension lines placed by L, a, b, c) from which the case picture is
// drawn. The formulas themselves are evaluated in beamcases_calc.cpp, each as its display text
// reads.
//
// Beam coordinates: x runs from support A (left, x = 0) to support B (right, x = L). A cantilever
// is fixed at B and free at A.
#include <string>
#include <string_view>
#include <vector>

#include "common/rounding.h"

namespace ostrel::singlebeam {

enum class SupportKind {
  SimplySupported = 1,  // "简支梁": pinned at A and B
  Propped = 2,          // "一端简支一端固定梁": pinned at A, fixed at B
  FixedBothEnds = 3,    // "两端固定梁"
  Cantilever = 4,       // "悬臂梁": free at A, fixed at B
};

// Selector text ("简支梁") and case-list prefix ("简支") of a support kind 1..4; "" outside.
std::string supportKindText(int kind);
std::string supportKindPrefix(int kind);

enum class LoadKind {
  Force,    // concentrated forces P (kN): the window's force frame
  Uniform,  // distributed load q (kN/m): the uniform-load frame
  Moment,   // concentrated moment M (kN·m): the moment frame
};

enum class GeometryRule {
  None,
  Sum,            // a + b = L
  SumPatch,       // a + b = L, and the patch c fits: c <= 2a, c <= 2b
  HalfSpan,       // a <= L/2
  ThreePartSum,   // a + b + c = L
  Spacing,        // L / c close to a whole number
  HalfSpanPatch,  // a + c <= L/2
};

struct LengthsUsed {
  bool a = false;
  bool b = false;
  bool c = false;
};

// ---- Picture description -------------------------------------------------------------------
// A place on the beam as a linear combination of the lengths: x = L·l + a·ka + b·kb + c·kc.
// E.g. {1, 0, -1, 0} is L - b; {0, 1, 0, 0.5} is a + c/2.
struct Station {
  double l = 0.0;
  double ka = 0.0;
  double kb = 0.0;
  double kc = 0.0;
  double at(double L, double a, double b, double c) const { return L * l + a * ka + b * kb + c * kc; }
};

// How a row of equal forces sits on the span when c is their spacing and N = L / c.
enum class ForceRow {
  Interior,     // N - 1 forces at c, 2c, ..., (N - 1)c from A (the span in N equal parts)
  Centred,      // N forces at c/2, 3c/2, ... (one in the middle of each part)
  FromFreeEnd,  // N forces at 0, c, ..., (N - 1)c from the free end A (cantilever)
};

enum class LoadPattern {
  PointForce,   // one downward force at `at`
  EqualForces,  // a row of equal forces, laid out by `row`
  Distributed,  // a downward load whose intensity (0..1 of q) varies linearly between `shape`
                // points; a uniform patch is two points of intensity 1
  PointMoment,  // a concentrated moment at `at`
};

struct ShapePoint {
  Station at;
  double intensity = 1.0;  // 0..1 of the load's peak value
};

struct LoadItem {
  LoadPattern pattern = LoadPattern::PointForce;
  Station at;                         // PointForce, PointMoment
  ForceRow row = ForceRow::Interior;  // EqualForces
  std::vector<ShapePoint> shape;      // Distributed, in increasing x
};

// A dimension line under the beam between two stations, labelled with the length it shows.
struct DimensionLine {
  Station from;
  Station to;
  std::string label;  // "L", "a", "b", "c"
};

struct CaseDrawing {
  std::vector<LoadItem> loads;
  std::vector<DimensionLine> dimensions;
};

// ---- The case table --------------------------------------------------------------------------
// Display texts of the four results. Where a result has alternative texts (chosen by the lengths, by
// the parity of N, or by which moment governs a beam with a fixed end), all of them are listed; the
// text a calculation actually used comes back in CaseForces/CaseDeflection.
struct FormulaTexts {
  std::string ra;
  std::string rb;
  std::vector<std::string> mmax;
  std::vector<std::string> fmax;
};

struct BeamCase {
  std::string key;       // "1-10": kind, hyphen, number
  std::string listText;  // "简支1-10"
  SupportKind kind = SupportKind::SimplySupported;
  int number = 0;       // 1-based position in its kind's list; also its picture number
  LengthsUsed lengths;  // L is always used
  LoadKind load = LoadKind::Force;
  GeometryRule rule = GeometryRule::None;
  FormulaTexts texts;
  CaseDrawing drawing;
};

// All 55 cases in list order ("1-1" ... "4-12").
const std::vector<BeamCase>& beamCases();

// The case of a key (exact text), or nullptr.
const BeamCase* findBeamCase(std::string_view key);

// The cases of a support kind 1..4 in list order; empty outside.
std::vector<const BeamCase*> casesOfKind(int kind);

// Look-ups by key; an unknown key gives "", 0, no lengths, and Force.
std::string caseListText(std::string_view key);
int casePictureNumber(std::string_view key);
LengthsUsed caseLengthsUsed(std::string_view key);
LoadKind caseLoadKind(std::string_view key);

// ---- Evaluation ------------------------------------------------------------------------------
struct CaseLengths {
  double L = 0.0;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  bool operator==(const CaseLengths&) const = default;
};

struct CaseForces {
  double RA = 0.0;    // kN
  double RB = 0.0;    // kN
  double Mmax = 0.0;  // kN·m, signed (cantilever and support moments negative)
  std::string raText;
  std::string rbText;
  std::string mmaxText;
};

struct CaseDeflection {
  float fEI = 0.0f;  // fmax·E·I in kN·m³, held in single precision
  std::string text;
};

enum class CaseStatus {
  Evaluated,   // results replaced
  UnknownKey,  // nothing changed
};

// RA, RB and Mmax from the design loads. An unknown key leaves `forces` as it was.
CaseStatus Core_Cal(std::string_view key, const CaseLengths& lengths, double Pd, double qd, double Md,
                    CaseForces& forces);

// fmax·E·I from the standard loads. An unknown key leaves `deflection` as it was.
CaseStatus Core_Check_f_EI(std::string_view key, const CaseLengths& lengths, double Pk, double qk, double Mk,
                           CaseDeflection& deflection);

// ---- Geometry check --------------------------------------------------------------------------
// Whether a length field takes part (enabled) and whether its text is empty. L is always enabled.
struct LengthField {
  bool enabled = true;
  bool empty = false;
};

struct LengthFields {
  LengthField L;
  LengthField a;
  LengthField b;
  LengthField c;
};

inline constexpr const char* kGeometryWarning = "输入数据有误！";

// The warnings to show, in order (each kGeometryWarning); none for an unknown key or while an
// enabled length field is empty.
std::vector<std::string> CheckGeometry(std::string_view key, const CaseLengths& lengths, const LengthFields& fields);

}  // namespace ostrel::singlebeam
