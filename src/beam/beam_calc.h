#pragma once
// The check of a simply supported secondary beam under a uniformly loaded strip of floor.
//
//   field texts (span, spacing, loads, factors, deflection limit, section properties, thicknesses)
//     + the window's current f and fv
//     -> readSimpleBeamInput: numbers by the leading-number reading, single precision where the check
//        keeps them so
//     -> checkBeam: Outcome<BeamResult>: line loads, moment, shear, stresses, deflection, three
//        verdicts with their relations, the three summary lines, and the summary message with its icon
//     -> the beam window writes the results into its labels; the report (beam_report_calc.h) repeats
//        them.
//
// Nothing here looks a strength up: the window keeps f and fv current on the grade and thickness
// changes and passes them in.
#include <string>
#include <string_view>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::beam {

// The texts of the fields that enter the check, as they stand.
struct BeamFieldTexts {
  std::string L;                // span (m)
  std::string B;                // spacing (m)
  std::string g;                // dead load (kN/m²)
  std::string q;                // live load (kN/m²)
  std::string gammaG;           // dead load factor
  std::string gammaQ;           // live load factor
  std::string deflectionLimit;  // "1/250"
  std::string Ix;               // cm⁴
  std::string Wx;               // cm³
  std::string Sx;               // cm³
  std::string G;                // self weight (kg/m)
  std::string tf;               // flange thickness (mm)
  std::string tw;               // web thickness (mm)
  std::string gammaX;           // plastic development factor

  bool operator==(const BeamFieldTexts&) const = default;
};

struct SimpleBeamInput {
  double L = 0;
  float B = 0;
  double g = 0;
  double q = 0;
  double gammaG = 0;
  double gammaQ = 0;
  double n = 0;  // deflection limit L/n
  double Ix = 0;
  double Wx = 0;
  float Sx = 0;
  double G = 0;
  float tf = 0;
  double tw = 0;
  float gammaX = 0;
  int f = 0;   // N/mm², by grade and flange thickness
  int fv = 0;  // N/mm², by grade and web thickness
};

// The relation of each checked value to its limit as the summary lines write it: " < ", " = " or
// " > ".
struct BeamRelations {
  std::string bending;
  std::string shear;
  std::string deflection;
};

// The check's result. There is none (an input error, the window keeps its last results) when γx
// reads as 0, the deflection limit text is too short to hold a number after "1/", a size is out of
// range (sizesInRange), the deflection limit n or a strength is negative, or the numbers overflow.
struct BeamResult {
  SimpleBeamInput input;  // the input checked; the report repeats it
  double qk = 0;
  double qd = 0;
  double qkl = 0;
  double qdl = 0;
  double Mmax = 0;
  float Vmax = 0;
  double sigma = 0;
  double tau = 0;
  double fd = 0;
  double r = 0;
  // The working section values after the zero guards; the report shows these.
  double Wx = 0;
  double Ix = 0;
  double tw = 0;
  // " ok! " or " false! ", and whether the check failed.
  Verdict bending;
  Verdict shear;
  Verdict deflection;
  BeamRelations relation;
  std::string line1;
  std::string line2;
  std::string line3;
  // The utilisation of each verdict, from the numbers it compares, in the order bending, shear,
  // deflection: σ ÷ f, τ ÷ fv, and for the deflection n ÷ r (the relative deflection 1/r over its
  // limit 1/n). failed is the verdict's flag, and a ratio above 1 always goes with a failed verdict.
  std::vector<CheckLine> checks;

  bool allPassed() const { return !bending.failed && !shear.failed && !deflection.failed; }
  // The three lines joined by carriage returns, as the summary message shows them.
  std::string message() const;
};

inline constexpr const char* kBeamSummaryTitle = "校核结果";
// The connection check asked for before a check of the beam.
inline constexpr const char* kBeamNotCheckedText = "构件未进行验算！";
inline constexpr const char* kBeamNotCheckedTitle = "注意！";
// The report asked for before a check, or after an input of the check has changed.
inline constexpr const char* kBeamReportRefusedText = " 次梁尚未进行验算！";
inline constexpr const char* kBeamReportRefusedTitle = "注意";
// Sizing asked for with a custom section: there is no family to search.
inline constexpr const char* kSizingNeedsFamilyText = "请先选择截面类型！";
inline constexpr const char* kBeamVerdictOk = " ok! ";
inline constexpr const char* kBeamVerdictFalse = " false! ";
// The names of the three checks in their utilisation lines.
inline constexpr const char* kBendingCheckName = "弯曲正应力";
inline constexpr const char* kShearCheckName = "支座剪应力";
inline constexpr const char* kDeflectionCheckName = "跨中挠度";

// The utilisation line of a verdict: demand ÷ capacity. The verdict decides: where the quotient of
// two numbers that differ only in their last bits rounds onto 1, a failed check keeps a ratio just
// above 1 and a passed one a ratio of at most 1, so a shown ratio and its verdict never disagree.
CheckLine judgedLine(const char* name, double demand, double capacity, const char* unit, const Verdict& verdict);

// The deflection limit n read from the limit text from its third character on ("1/250" -> 250).
// Fails for a text of fewer than two characters.
bool readDeflectionLimit(std::string_view text, double& n);

// Reads the field texts; fails only where the deflection limit text is too short.
bool readSimpleBeamInput(const BeamFieldTexts& texts, int f, int fv, SimpleBeamInput& input);

// Whether the sizes are ones a beam can have: a span, Ix, Wx and tw of at least 0 (a 0 meets the
// check's own guards), a spacing, Sx and flange thickness above 0, a self weight of at least 0.
// Loads and factors are taken as they come.
bool sizesInRange(const SimpleBeamInput& input);

// The result, then the summary message (title "校核结果", stop icon when a check fails, exclamation
// when all pass).
Outcome<BeamResult> checkBeam(const SimpleBeamInput& input);
// Reads the texts and checks in one step.
Outcome<BeamResult> checkBeam(const BeamFieldTexts& texts, int f, int fv);

}  // namespace ostrel::beam
