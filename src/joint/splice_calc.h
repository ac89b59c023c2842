#pragma once
// The end-plate splice of an H-section member with high-strength friction bolts (CECS 102:2002):
//
//   SpliceInput (Joint_Main's fields: rows, gaps ef3 ... ef13, plate, panel zone, bolts, M, V)
//     -> CheckSplice: P, the bolt-row distances, Nt, Nvb, Nv, the end-plate thickness t, the
//        panel-zone shear tau, the web stress at the second inner row, the four verdict lines and
//        the message "验算结果"
//     -> buildSpliceReport: the calculation report of the window's "保存计算文件"
//
// The zero guards of b, db, dc, tc, ew and tw are part of the result (guarded), so the window can
// keep them as its stored values and a later report prints them.
#include <array>
#include <string>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::joint {

enum class JointKind { BeamToColumn, BeamToBeam };  // beam-to-beam also stands for column-to-column
enum class Arrangement { Symmetric, Asymmetric };
enum class BoltGrade { G10_9, G8_8 };
enum class JointSteel { Q235, Q345 };

inline constexpr int kMinRows = 2;
inline constexpr int kMaxRows = 10;
inline constexpr int kBoltSizeCount = 6;  // M16, M20, M22, M24, M27, M30
// The value a zero b, efh, Σy², db, dc, tc, ew or tw is replaced by, so that every division is finite.
inline constexpr double kZeroGuard = 0.00001;

// The slip coefficients of the μ list, by list position (" 0.30" ... " 0.50").
inline constexpr float kListedMu[] = {0.30f, 0.35f, 0.40f, 0.45f, 0.50f};

// The slip coefficient of a pick from the μ list: the listed value of the position picked; a position
// off the list keeps the typed value.
float listedMu(int position, float typed);

// The window's warnings, each titled "注意": a plate width or ew not above 0 on leaving its field, a
// zero ef, db, dc or tc on leaving its field (the value then becomes kZeroGuard), a zero plate width
// at the calculation, and a report asked for before a calculation of the current inputs.
inline constexpr const char* kWarningTitle = "注意";
inline constexpr const char* kWidthNotPositive = "截面宽不应 ≤ 0 ";
inline constexpr const char* kEwNotPositive = "ew 不应 ≤ 0 ";
inline constexpr const char* kNotPositive = "不应≤0";
inline constexpr const char* kWidthZero = "截面宽不应为 0 ";
inline constexpr const char* kNotCalculated = " 节点尚未进行验算！";

// The warning on leaving the plate width b (kWidthNotPositive) or ew (kEwNotPositive) when the value
// is not above 0; nullptr when there is none. The value stays as typed.
const char* widthLeftWarning(double b);
const char* ewLeftWarning(double ew);
// Leaving ef, db, dc or tc at 0: the warning kNotPositive, and the stored value becomes kZeroGuard so
// that the panel-zone and web formulas stay finite; nullptr (value unchanged) otherwise.
template <class T>
const char* guardZeroOnLeaving(T& stored) {
  if (stored != 0) return nullptr;
  stored = static_cast<T>(kZeroGuard);
  return kNotPositive;
}
// The warning before a calculation: a plate width of 0 (kWidthZero; the calculation goes on with the
// guard); nullptr when there is none.
const char* calculationWarning(double b);

// The joint's project record ends in its tag, field 34.
inline constexpr int kJointRecordTagIndex = 34;
inline constexpr const char* kJointRecordTag = "joint";

struct SpliceInput {
  JointKind kind = JointKind::BeamToColumn;
  Arrangement arrangement = Arrangement::Symmetric;
  float n = 4;
  // ef[1] ... ef[13]; ef[0] unused. ef13 is held as single (its own field ef13).
  std::array<double, 14> ef = {0, 0, 0, 50, 50, 60, 60, 230, 0, 0, 0, 0, 0, 0};
  float ef13 = 0;
  double b = 220;
  float bs = 100;
  double ew = 61;
  double efFlange = 50;  // "ef": bolt centre to flange face
  double db = 400;
  double dc = 400;
  float tc = 6;
  float tw = 6;
  double a = 0;
  int boltSize = 1;  // list position 0..5 (M16 ... M30); any other: a size typed by hand
  BoltGrade grade = BoltGrade::G10_9;
  float mu = 0.35f;
  JointSteel steel = JointSteel::Q235;
  float M = 90;
  double V = 15;
};

struct SpliceResult {
  double P = 0;
  float efh = 0;
  std::array<float, 11> y = {};  // y[1] ... y[10]
  float sumY2 = 0;
  float Nt = 0;
  double Nv = 0;
  float Nvb = 0;
  double t2 = 0, t3 = 0;
  float t5 = 0;
  double t = 0;
  bool tIsSingle = false;  // t came from the three-edge value and is held as single
  float tau = 0;
  float fv = 0;
  float N2 = 0;
  float sigmaW = 0;
  Verdict tension, shear, panel;  // word " OK！" or " False！"
  std::string tensionLine, shearLine, panelLine, thicknessLine;
  std::string panelAdvice, webAdvice;
  bool tensionShearPassed = false;  // Nt <= 0.8·P and Nv <= Nvb
  // The joint's verdict: tension and shear, and for the beam-to-column kind the panel zone too.
  bool passed = false;
  std::string message;
  // The utilisation of every comparison the result makes, from the numbers it compares: bolt tension
  // Nt ÷ 0.8·P, bolt shear Nv ÷ Nvb, panel-zone shear τ ÷ fv (beam-to-column kind only) and the web
  // stress σw ÷ f at the second inner row. Their order is that of kTensionCheck ... kWebCheck.
  std::vector<CheckLine> checks;
  // The inputs after the zero guards, as the window keeps them.
  double b = 0, db = 0, dc = 0, ew = 0;
  float tc = 0, tw = 0;
};

// The names of the checks as results and calculation books show them.
inline constexpr const char* kTensionCheck = "螺栓拉力 Nt ≤ 0.8P";
inline constexpr const char* kShearCheck = "螺栓剪力 Nv ≤ Nvb";
inline constexpr const char* kPanelCheck = "节点域剪应力 τ ≤ fv";
inline constexpr const char* kWebCheck = "翼缘内第二排螺栓处腹板应力 σw ≤ f";

// The line of one check: ratio demand ÷ capacity, never a ratio above 1 for a passed check nor one of
// 1 or less for a failed one. No demand (zero or negative: no tension, a shear that the friction
// still covers) shows 0; a failed check against no capacity (Nvb of zero or below) shows the largest
// ratio.
CheckLine spliceCheckLine(const char* name, double demand, double capacity, const char* unit, bool failed,
                          std::string verdict);
// The check of the given name in a result; nullptr when the result does not make it.
const CheckLine* findCheck(const SpliceResult& r, const std::string& name);

// The report's closing words: the joint passes or fails (passed).
inline constexpr const char* kJointPassed = "验算通过！";
inline constexpr const char* kJointFailed = "验算未通过！";

inline constexpr const char* kSpliceTitle = "验算结果";
inline constexpr const char* kPanelAdvice = "节点域应加厚腹板或设置斜加劲肋！";
inline constexpr const char* kWebAdvice = "翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！";

// Design pretension of one bolt by list position (any other position: the M20 value).
double boltPretension(int boltSize, BoltGrade grade);
// Panel-zone shear strength by web thickness.
float panelShearStrength(JointSteel steel, float tc);
// A plate thickness corrected for the strength group it falls in.
double strengthGroupCorrected(JointSteel steel, double t);

// True when a size, load or coefficient of the joint may take the value: none of them is negative (a
// negative length, thickness, gap, moment, shear or slip coefficient describes no joint; exact zeros
// keep their guards).
bool admissibleValue(double v);

// InputError when no result is defined: a negative input (see admissibleValue; of the panel zone only
// for the beam-to-column kind, of the gaps only ef3 ... ef(n+3)), a row count outside 2 ... 10, a zero denominator of
// the end-plate formulas (ew + 0.5·a = 0, ew·b + 2·ef·(ef + ew) = 0, ew·(b + 2·bs) + 4·ef² = 0), a negative value under
// a root, or any value that overflows. The message is the result's message, titled "验算结果", with a stop icon when
// the joint fails and an exclamation icon when it passes.
Outcome<SpliceResult> CheckSplice(const SpliceInput& input);

// What the report prints besides the stored inputs and the last result.
struct SpliceReportTexts {
  std::string projectName;
  std::string nodeNumber;
  std::string clock;
  std::string rows;                          // Combo1 as it stands (" 四 排")
  std::string boltSize;                      // Combo2 (" M20")
  std::string mu;                            // Combo3 (" 0.35")
  JointKind kind = JointKind::BeamToColumn;  // the option buttons when the report is written
  BoltGrade grade = BoltGrade::G10_9;
  JointSteel steel = JointSteel::Q235;
  int n = 4;  // the window's row count
};

// The report, lines separated by a single carriage return, without a final line end.
std::string buildSpliceReport(const SpliceReportTexts& texts, const SpliceInput& stored, const SpliceResult& r);

}  // namespace ostrel::joint
