#pragma once
// The single-span beam check: loads -> case formulas -> stresses, deflection -> verdicts, message.
//
//   LoadInputs (the twelve load fields)  -> Total_Load -> LoadTotals (Pk, Pd, qk, qd, Mk, Md)
//   BeamInput (case, lengths, totals, section, strengths, limit)
//       -> Calculate: Core_Cal, Core_Check, Core_Check_f_EI, stiffness step, rounding, checks
//       -> BeamCheckResult (values, the texts the window shows, verdicts, the three-line message)
//
// The window keeps a BeamInput updated from its fields, the last BeamCheckResult, and the input of
// that calculation (BeamInput has ==, so the window can tell whether its fields still match the
// results before it builds a report).
#include <string>
#include <string_view>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"
#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam {

// trunc((x + 0.005)·100)/100 and trunc((x + 0.05)·10)/10, toward zero.
double round2(double x);
double round1(double x);

// The permanent (g) and variable (q) parts of the three loads with their factors; the single-
// precision ones are held as float.
struct LoadInputs {
  double Pg = 0.0;
  float Pq = 0.0f;
  double gammaG_P = 1.2;
  double gammaQ_P = 1.4;
  double qg = 0.0;
  float qq = 0.0f;
  double gammaG_q = 1.2;
  double gammaQ_q = 1.4;
  double Mg = 0.0;
  float Mq = 0.0f;
  double gammaG_M = 1.2;
  float gammaQ_M = 1.4f;
  bool operator==(const LoadInputs&) const = default;
};

// Standard (k) and design (d) values, each already rounded by round2.
struct LoadTotals {
  double Pk = 0.0;
  double Pd = 0.0;
  double qk = 0.0;
  double qd = 0.0;
  double Mk = 0.0;
  double Md = 0.0;
  bool operator==(const LoadTotals&) const = default;
};

LoadTotals Total_Load(const LoadInputs& loads);

// A standard or design value typed into its box: round2 of the leading-number reading.
double typedTotal(std::string_view text);

// A length field's value: the leading-number reading, with 0 stored as 0.0001.
double storedLength(std::string_view text);

// Ix's value: the reading, with 0 stored as 0.0001.
double storedIx(std::string_view text);

// The n of a deflection limit text "L/250": the leading-number reading from its third character.
float deflectionLimit(std::string_view text);

struct BeamInput {
  std::string key = "1-1";
  int kind = 1;  // support kind selected in the window; decides L or 2L for the relative deflection
  CaseLengths lengths{6.0, 0.0, 0.0, 0.0};
  LoadInputs loads;
  LoadTotals totals;
  double Ix = 0.0;  // cm⁴
  double Wx = 0.0;  // cm³
  double Sx = 0.0;  // cm³
  double tw = 0.0;  // mm, as stored (a rectangular tube's two walls)
  float tf = 0.0f;  // mm
  float gammaX = 1.05f;
  std::string grade = "Q235";
  int f = 215;   // N/mm²
  int fv = 125;  // N/mm²
  float n = 250.0f;
  bool operator==(const BeamInput&) const = default;
};

// The deflection in mm is kDeflectionUnit · fmax·E·I / (kElasticModulus · Ix), with fmax·E·I in kN·m³
// and Ix in cm⁴.
inline constexpr double kElasticModulus = 206000.0;     // N/mm²
inline constexpr double kDeflectionUnit = 100000000.0;  // kN·m³ / (N/mm² · cm⁴) -> mm

inline constexpr const char* kRelationLess = " < ";
inline constexpr const char* kRelationGreater = " > ";
inline constexpr const char* kRelationEqual = " = ";
inline constexpr const char* kVerdictOk = " ok! ";
inline constexpr const char* kVerdictFalse = " false!";
inline constexpr const char* kResultTitle = "校核结果";
inline constexpr const char* kNotCalculatedTitle = "注意";
inline constexpr const char* kLengthWarningTitle = "注意";

struct BeamCheckResult {
  bool calculated = false;  // false until the first calculation

  // RA, RB, Mmax as the library gave them, with their formula texts. Kept unrounded: a key outside
  // the library leaves them in place, and rounding them a second time would move negative values
  // (-561.59 would become -561.58).
  CaseForces forces;
  double RA = 0.0;  // kN, rounded
  double RB = 0.0;
  double Mmax = 0.0;          // kN·m, rounded
  CaseDeflection deflection;  // fmax·E·I as the library gave it, with its formula text
  double sigmaMax = 0.0;
  double tauA = 0.0;
  double tauB = 0.0;
  double tauMax = 0.0;
  double fmax = 0.0;  // mm
  float r = 0.0f;     // relative deflection Lr / fmax
  bool infiniteR = false;

  // The texts of the result labels.
  std::string raText;  // plain number texts
  std::string rbText;
  std::string mmaxText;
  std::string sigmaText;
  std::string tauAText;
  std::string tauBText;
  std::string fmaxText;
  std::string rText;  // "1/428.1" or "1/∞"

  // The verdict of each check, its word (" ok! " or " false!") and whether it failed.
  Verdict bending;
  Verdict shear;
  Verdict deflectionCheck;
  // The shear check at each support on its own (the verdicts beside τA and τB): a cantilever's free
  // end, with τA = 0, never shows " false!" because its fixed end fails. shear fails exactly when one
  // of them does.
  Verdict shearA;
  Verdict shearB;
  // The relation each line of the message shows between the value and its limit.
  std::string bendingRelation = kRelationLess;
  std::string shearRelation = kRelationLess;
  std::string deflectionRelation = kRelationLess;
  bool passed = true;   // exclamation icon when true, stop icon otherwise
  std::string message;  // three lines joined by '\r'

  // The utilisation of each verdict the window shows, in the order of its verdict labels: bending
  // (σmax / f), shear at A (|τA| / fv), shear at B (|τB| / fv), deflection (n / |r|, the deflection
  // over its limit). Each line fails exactly when its verdict does.
  std::vector<CheckLine> checks;
};

// Positions in BeamCheckResult::checks.
inline constexpr int kBendingCheck = 0;
inline constexpr int kShearACheck = 1;
inline constexpr int kShearBCheck = 2;
inline constexpr int kDeflectionCheck = 3;

// False for sizes no beam has: a span of 0 or less, a negative length the case uses, a negative Ix,
// Wx, web thickness or plastic factor (0 is held as 0.0001 by the check and fails it), a first
// moment Sx or a flange thickness of 0 or less (either would let a check pass on nothing).
bool sizesMakeABeam(const BeamInput& input);

// The whole check: the result and the summary message with its icon, or an input error (for sizes no
// beam has, or a value that would not be a finite number), whose result is `previous` unchanged.
// `input` is the window's stored input: Wx, γx, Ix and tw of exactly 0 become 0.0001 in it.
// `previous` supplies the case results an unknown key leaves in place.
Outcome<BeamCheckResult> Calculate(BeamInput& input, const BeamCheckResult& previous);

}  // namespace ostrel::singlebeam
