#pragma once
// The check of a rectangular isolated (pad) footing under a concrete column.
//
//   column size, footing plan and depth, loads at the top of the footing, soil data, grades
//     -> checkFooting:
//        design bearing capacity f (typed, or fk with its width and depth corrections),
//        base pressures P, Pmax, Pmin and eccentricities ex, ey          (shown first)
//        the effective height h0calc that punching at the column face needs (shown next)
//        a warning when a typed h0 is less than h0calc                     (message)
//        the bottom reinforcement AsI along L and AsII along B             (shown next)
//        the closing verdict on the base area                              (message)
//     -> Foundation_Main writes each stage and shows each message in that order.
//
// Sizes that make no footing (a size of 0 or below, a column larger than the footing, a negative
// typed height) give the input error before anything is computed.
// The run can stop part-way: with nothing shown (a base partly lifted off, ex > L/4) or after the
// pressures (no punching height found). A stop is an Ok outcome whose stages end early and whose one
// message explains why; the window keeps what it showed before for the stages not reached.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::foundation {

inline constexpr const char* kLiftedOffMessage = "基底部分脱开地基，且偏心矩ex > L / 4，重新验算";
inline constexpr const char* kLiftedOffTitle = "注意";
inline constexpr const char* kUnfinishedMessage = "此部分尚未完成！";
inline constexpr const char* kUnfinishedTitle = "注意！";
inline constexpr const char* kNoPunchingHeightMessage = "肯定是哪出问题了！！";
inline constexpr const char* kNoPunchingHeightTitle = "注意！";
inline constexpr const char* kTypedHeightTooSmallMessage = "输入的基础有效高度不满足要求！";
inline constexpr const char* kTypedHeightTooSmallTitle = "注意！";
inline constexpr const char* kClosingTitle = "验算结果";
inline constexpr const char* kAllPassedMessage = "底面积验算均通过！";
inline constexpr const char* kPmaxFailedMessage = "Pmax > 1.2 * f  底面积验算未通过！";
inline constexpr const char* kPFailedMessage = "P > f  验算未通过！";
inline constexpr const char* kBothFailedMessage = "Pmax > 1.2 * f，P > f  底面积验算均未通过！";

// The concrete grades and their design tensile strengths ft (N/mm²).
inline constexpr const char* kConcreteGrades[] = {"C10", "C15", "C20", "C25", "C30"};
std::optional<double> concreteTensileStrength(std::string_view grade);
// The reinforcement grades (their texts begin with a blank) and design strengths fy (N/mm²).
inline constexpr const char* kReinforcementGrades[] = {" I 级", " II级"};
std::optional<float> reinforcementStrength(std::string_view grade);

// The listed correction factors, as the lists show them.
inline constexpr const char* kWidthFactors[] = {"0", "0.15", "0.3", "0.5", "2.0", "3.0"};
inline constexpr const char* kDepthFactors[] = {"1.0", "1.2", "1.4", "1.5", "1.6", "2.0", "3.0", "4.4"};

struct FootingInput {
  double ac = 700;       // column length along L (mm)
  double bc = 500;       // column width along B (mm)
  float d = 1.2f;        // embedment depth (m)
  double L = 2;          // footing length (m)
  double B = 2;          // footing width (m)
  double N = 100;        // axial force (kN)
  double Vx = 10;        // shear in x (kN)
  double Mx = 50;        // moment in x (kN·m)
  double Vy = 0;         // shear in y (kN)
  float My = 0;          // moment in y (kN·m)
  bool direct = false;   // f typed directly
  double fdirect = 120;  // typed f (kPa)
  float fk = 70;         // characteristic bearing capacity (kPa)
  double etaB = 0;       // width correction ηb
  float etaD = 1.0f;     // depth correction ηd
  double gamma = 20;     // soil below the base (kN/m³)
  float gammaM = 20;     // weighted soil above the base (kN/m³)
  double ft = 1.1;       // concrete tensile strength (N/mm²)
  float fy = 210;        // reinforcement strength (N/mm²)
  float h0in = 0;        // typed effective height (mm), 0 when not typed
};

// Base pressures and eccentricities, truncated to hundredths as shown and used further on.
struct FootingPressures {
  double P = 0;
  double Pmax = 0;
  float Pmin = 0;
  double f = 0;
  double ex = 0;  // m
  float ey = 0;   // m
  // Blank-signed texts, as the result labels show them.
  std::string PText, PmaxText, PminText, fText, exText, eyText;
  // The two bearing checks on these truncated values, as the closing message judges them:
  // P against f, and Pmax against 1.2·f.
  CheckLine meanPressure;
  CheckLine edgePressure;
};

struct FootingReinforcement {
  double AsI = 0;  // mm², along L
  float AsII = 0;  // mm², along B
  std::string AsIText, AsIIText;
};

struct FootingResult {
  std::optional<FootingPressures> pressures;  // stage 1; absent when the run stopped before it
  std::optional<double> h0calc;               // stage 2 (mm)
  std::string h0calcText;
  double h0 = 0;                                      // the effective height used for AsI and AsII (mm)
  std::optional<FootingReinforcement> reinforcement;  // stage 3
  // How many of the outcome's messages come before the reinforcement is written (the typed-height
  // warning); the rest follow it. Without reinforcement every message follows what was written.
  std::size_t messagesBeforeReinforcement = 0;
  // The closing verdict on the base area (meaningful with reinforcement).
  bool pressureFailed = false;  // P > f
  bool pmaxFailed = false;      // Pmax > 1.2·f
  // A typed effective height against the one punching needs (required ÷ typed); absent when no
  // height is typed, since the required one is then used as it is.
  std::optional<CheckLine> heightCheck;
  // Every check the run judged, in the order the window shows them: P, Pmax, and the typed height.
  std::vector<CheckLine> checks;
};

// The design bearing capacity of step 1 (the corrections use B clamped to 3..6 and d raised to 0.5).
double bearingCapacity(const FootingInput& in);

// Whether the sizes make a footing: the column (ac, bc), the footing (L, B) and the embedment depth d
// positive, the column within the footing (ac < 1000·L, bc < 1000·B), and a typed effective height
// not negative (0: not typed). checkFooting gives the input error for any other sizes.
bool hasFootingGeometry(const FootingInput& in);

Outcome<FootingResult> checkFooting(const FootingInput& in);

// The check names and verdict words of the utilisation lines.
inline constexpr const char* kMeanPressureCheck = "基底平均压力 P ≤ f";
inline constexpr const char* kEdgePressureCheck = "基底边缘最大压力 Pmax ≤ 1.2f";
inline constexpr const char* kHeightCheck = "基础有效高度 h0";

// ---- sizing ----
//
// The smallest plan that passes both bearing checks, found by trying widths B = 0.1 m, 0.2 m, ...
// with the length L that keeps the proportion asked for (L = n·B rounded up to the next 0.1 m), every
// other input as given. A size is tried exactly as the window would check it once applied: its texts
// ("2.4") are read back as the fields read them. A size passes when the check runs to its end (no
// stop, no input error) with P ≤ f and Pmax ≤ 1.2·f. The search gives up once a side would exceed
// kLargestSizedSide: a pad wider than that is no isolated footing.
inline constexpr double kLargestSizedSide = 10.0;  // m

enum class SizeShape { KeepRatio, Square };

struct SizedFooting {
  SizeShape shape = SizeShape::KeepRatio;
  double ratio = 1;                  // L / B asked for
  std::string LText, BText;          // as the fields take them (m)
  FootingInput input;                // the input with this L and B
  FootingResult result;              // the full check of that input
  bool typedHeightTooSmall = false;  // a typed h0 that this size's punching needs more than
};

// The proportion L / B of the footing typed (1 for a square; the longer over the shorter side is not
// taken: L is the side along the moment). Nothing when L or B is not positive.
std::optional<double> typedRatio(const FootingInput& in);

// The smallest passing size of the shape; nothing when no size up to kLargestSizedSide passes (or
// the proportion is not a positive number no larger than kLargestSizedSide / 0.1).
std::optional<SizedFooting> smallestFooting(const FootingInput& in, SizeShape shape, double ratio);

// The line of the sizing list for a proportion with no passing size.
std::string noSizeLine(SizeShape shape, double ratio);

// One line of the sizing list, every number as the check gives it:
// "长宽比 L/B = 1.5：B × L = 2.6 × 3.9 m   P 83.17 ≤ f 84   Pmax 92.57 ≤ 1.2f 100.8   h0 412.25 mm
//  AsI 2768.98  AsII 1667.11 mm2" (on one line).
std::string sizeListLine(const SizedFooting& s);

}  // namespace ostrel::foundation
