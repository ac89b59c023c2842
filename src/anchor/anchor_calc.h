#pragma once
// The column-base checks: a rigid steel base plate L × B on concrete under N and M, held down by a
// group of anchor bolts on the tension side.
//
//   AnchorInput -> CheckAnchorBolts  -> bearing stresses, compressed length e, lever arms x and a,
//                                       bolt-group tension Nt against n·Ntk, verdict and message
//   AnchorInput -> CheckBaseConcrete -> σmax against fcc of the concrete class, verdict and message
//   the window's fields, the last checks -> buildAnchorReport (anchor_report_calc.h)
//
// Both checks are pure: the window keeps their last outcomes for its labels and its report. Each
// result carries the input as the check used it (B and L after their zero guards), which the window
// takes back into its stored values.
#include <optional>
#include <string>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::anchor {

inline constexpr const char* kCheckTitle = "验算结果";
inline constexpr const char* kNotCheckedText = "锚栓尚未进行验算！";
inline constexpr const char* kNotCheckedTitle = "注意";
inline constexpr const char* kPassWord = " OK! ";
inline constexpr const char* kFailWord = "False!";

// The start text of the bolt count: it matches no listed entry and so counts as 2.
inline constexpr const char* kStartBoltCount = " 2 颗";
// The listed entries of the three lists, in list order.
inline constexpr const char* kConcreteClasses[] = {"C15", "C20", "C25", "C30", "C35", "C40"};
inline constexpr const char* kBoltSizes[] = {"M20", "M24", "M30", "M36", "M42", "M48"};
inline constexpr const char* kBoltCounts[] = {" 2 颗 ", " 3 颗 ", " 4 颗 "};
inline constexpr const char* kSteelQ235 = "Q235";
inline constexpr const char* kSteelQ345 = "Q345";

// Units: kN, kN·m, mm, N/mm².
struct AnchorInput {
  double M = 50;
  double N = 100;
  double L = 700;
  double B = 300;
  double d = 650;
  std::string concreteClass = "C25";
  std::string boltSize = "M24";
  std::string boltsPerSide = kStartBoltCount;
  std::string steel = kSteelQ235;
  bool operator==(const AnchorInput&) const = default;
};

// Tension capacity Ntk (kN) of one bolt of a listed size and steel; nothing for any other text.
std::optional<double> boltCapacity(const std::string& size, const std::string& steel);
// Design compressive strength fcc (N/mm²) of a listed class; nothing for any other text.
std::optional<double> concreteStrength(const std::string& concreteClass);
// Bolts per side: 2, 3 or 4 for the listed entries, 2 for any other text.
int boltsPerSide(const std::string& countText);

struct AnchorResult {
  double sigmaMax = 0;
  double sigmaMin = 0;
  double e = 0;
  double x = 0;  // after its guard: an x of exactly 0 is 0.00001
  double a = 0;
  double Nt = 0;
  double Ntk = 0;
  int n = 0;
  double capacity = 0;  // n·Ntk
  bool passed = false;
  Verdict verdict;  // " OK! " or "False!"
  std::string message;
  AnchorInput input;  // as checked: B and L after their guards
  CheckLine check;    // Nt ÷ n·Ntk, the comparison of the verdict
};

struct ConcreteResult {
  double sigmaMax = 0;
  double fcc = 0;
  bool passed = false;
  std::string message;
  AnchorInput input;  // as checked: B and L after their guards
  CheckLine check;    // σmax ÷ fcc, the comparison of the verdict
};

// The names of the two checks as results and calculation books show them.
inline constexpr const char* kBoltCheck = "锚栓拉力 Nt ≤ n·Ntk";
inline constexpr const char* kConcreteCheck = "底板边缘混凝土压应力 σmax ≤ fcc";

// The line of one check: ratio demand ÷ capacity, never above 1 for a passed check nor 1 or less for
// a failed one. No demand (a bolt group without tension, a plate without compression: zero or
// negative) shows 0; a failed check against no capacity shows the largest ratio.
CheckLine anchorCheckLine(const char* name, double demand, double capacity, const char* unit, bool failed,
                          std::string verdict);

// True when M, N, L, B or d may take the value: none is negative. A negative length describes no
// plate, a negative N is tension (the bearing distribution assumes compression) and a negative M turns
// the moment toward the bolts' side, which the check does not cover. Exact zeros keep their guards.
bool admissibleValue(double v);

// A bolt size or steel outside the lists gives InputError (no capacity to check against), as do a
// negative M, N, L, B or d (admissibleValue) and any input whose results would not be finite numbers.
Outcome<AnchorResult> CheckAnchorBolts(const AnchorInput& input);
// A concrete class outside the list gives InputError, as do a negative M, N, L or B and non-finite
// results.
Outcome<ConcreteResult> CheckBaseConcrete(const AnchorInput& input);

// True when a concrete check was made on the same plate, loads and class as an anchor-bolt check,
// so that both belong in one report.
bool sameBearingInputs(const AnchorInput& concreteChecked, const AnchorInput& boltsChecked);

}  // namespace ostrel::anchor
