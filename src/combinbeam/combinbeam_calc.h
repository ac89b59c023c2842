#pragma once
// The composite beam: an H steel beam under a concrete slab on a haunch, its section properties and
// an all-steel section that can replace it, and the slab's effective width.
//
//   CompositeInput (steel, slab, haunch, reinforcement, Ec, creep, region)
//       -> ComputeCompositeSection -> CompositeResult (steel part, transformed composite section,
//          the twelve label texts, the depth of the neutral axis) + the advisory when the neutral
//          axis lies high in the slab and the concrete below it is left out
//   hs, hc1, hc2, b1, t1, tw + the last calculation's Yx, Io
//       -> FindEquivalentSteelSection -> top flange a × w with the section and tolerance texts, or a
//          message
//   b0, span, b1, b2, slab thickness -> overhangFromSpan, effectiveWidth (the be window)
#include <array>
#include <optional>
#include <string>

#include "common/outcome.h"

namespace ostrel::combinbeam {

inline constexpr double kEs = 206000.0;   // N/mm²
inline constexpr double kTiny = 0.00001;  // stands in for a divisor of exactly 0

inline constexpr const char* kThinSlabWarning = "中和轴在混凝土板内，且混凝土受压区高度小于0.6hc1 ！";
inline constexpr const char* kThinSlabTitle = "提示";
inline constexpr const char* kGradeWarning = "现浇楼盖混凝土不宜低于C20、不宜高于C40！";
inline constexpr const char* kNotComputedText = "组合截面尚未进行计算！";
inline constexpr const char* kNotFoundText = "无法找到符合条件的截面！";
inline constexpr const char* kAttentionTitle = "注意";

// The concrete grades of the list, in list order, with Ec in N/mm².
struct ConcreteGrade {
  const char* name;
  int Ec;
};
inline constexpr std::array<ConcreteGrade, 12> kConcreteGrades{{{"C7.5", 14500},
                                                                {"C10", 17500},
                                                                {"C15", 22000},
                                                                {"C20", 25500},
                                                                {"C25", 28000},
                                                                {"C30", 30000},
                                                                {"C35", 31500},
                                                                {"C40", 32500},
                                                                {"C45", 33500},
                                                                {"C50", 34500},
                                                                {"C55", 35500},
                                                                {"C60", 36000}}};

// Picking a grade: its Ec, and the advisory when it lies outside C20..C40. Nothing for a text that
// is not a listed grade.
struct GradePick {
  int Ec = 0;
  std::optional<Message> warning;
};
std::optional<GradePick> pickConcreteGrade(const std::string& grade);

enum class Region { MidSpan, NearSupport };

// Lengths in mm; the fields held in single precision are float.
struct CompositeInput {
  double hs = 250;
  double b1 = 200;
  double b2 = 100;
  double tw = 6;
  double t1 = 10;
  float t2 = 10;
  double be = 1500;
  double hc1 = 100;
  float hc2 = 150;
  float Ar = 1300;  // mm²
  float ar = 30;
  int Ec = 25500;
  bool creep = false;
  Region region = Region::MidSpan;
  bool operator==(const CompositeInput&) const = default;
};

// The result texts, in the order the window shows them: Ec, αE, the steel part, the composite section.
struct CompositeTexts {
  std::string Ec, alphaE, As, Ys, Is, Ws1, Ws2, Ao, Yx, Io, Woc, Wos;
};

struct CompositeResult {
  int Ec = 0;
  float alphaE = 0;  // as shown, before any doubling for creep
  double As = 0, Ys = 0, Is = 0, Ws1 = 0;
  float Ws2 = 0;
  double Ao = 0, Yx = 0, Io = 0, Woc = 0;
  float Wos = 0;
  // Depth of the neutral axis below the slab top, mm (the cracked value when the slab was reworked).
  double neutralAxisDepth = 0;
  bool slabReworked = false;
  CompositeTexts texts;
};

// Whether the dimensions make a section: every plate (hs, b1, b2, tw, t1, t2), the slab width be and
// thickness hc1 greater than 0, the web left between the flanges (hs > t1 + t2), the haunch hc2 not
// negative, and near a support the reinforcement Ar and its depth ar not negative.
bool hasCompositeGeometry(const CompositeInput& in);

// InputError for dimensions that make no section (hasCompositeGeometry) or give no finite result.
// The messages (the thin-slab advisory) are to be shown before the results are written.
Outcome<CompositeResult> ComputeCompositeSection(const CompositeInput& in);

// What the replacement search needs of the last calculation.
struct LastComposite {
  double Yx = 0;  // cm
  double Io = 0;  // cm⁴
};

struct ReplacementInput {
  double hs = 0, hc1 = 0, hc2 = 0, b1 = 0, t1 = 0, tw = 0;
  std::optional<LastComposite> last;  // nothing before the first calculation
};

enum class ReplacementFound { Found, NotFound, NotComputed };

struct ReplacementResult {
  ReplacementFound found = ReplacementFound::NotComputed;
  float a = 0;   // top flange thickness, mm
  double w = 0;  // top flange width, whole mm
  double tolerance = 0;
  // Set only when found: the replacement section "H： H*b1*(w)*tw*t1*(a)" and its tolerance
  // "误差率：1/n", in blank-signed number text.
  std::string sectionText, toleranceText;
};

// Ok with found = Found, or Ok with a message (not computed, none found); InputError when hs, hc1,
// b1, t1 or tw is not above 0, hc2 is below 0 or the bottom flange is not thinner than hs. The
// thicknesses tried are 1, 2, … mm below H − t1 (at most 5000); the one at which the width's
// denominator vanishes is passed over.
Outcome<ReplacementResult> FindEquivalentSteelSection(const ReplacementInput& in);

// The effective-width window. The overhang follows from the span and the slab thickness: the
// smaller of l/6 and 6·hc1, each rounded half up. Nothing when no finite width follows.
std::optional<double> overhangFromSpan(float span, float hc1);

// The effective-width window's inputs (mm): the width over the steel beam, the span and the two
// overhangs; the span and b2 are held in single precision.
struct EffectiveWidthInput {
  double b0 = 300;
  float span = 6000;
  double b1 = 600;
  float b2 = 600;
};

// be = (b0 + b1) + b2; InputError when b0 is not above 0, an overhang is below 0 or the sum is not
// finite.
Outcome<double> effectiveWidth(double b0, double b1, float b2);

}  // namespace ostrel::combinbeam
