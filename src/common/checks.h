#pragma once
// A check as the program reports it beside its verdict and in a calculation book: what is compared,
// the two numbers, and how close the first comes to the second (the utilisation, 应力比).
//
//   CheckLine c = checkLine("弯曲正应力", 131.59, 215, "N/mm2", failed, "ok!");
//   c.ratio            0.612...   demand ÷ capacity; a minimum (a required thickness) passes required
//                                 as the demand and provided as the capacity
//   ratioText(c.ratio) "0.61"
//
// The ratio is computed from the very numbers the verdict compares, so a shown ratio above 1.00 and
// a passed verdict never stand side by side: ratioText never rounds a ratio above 1 down to "1.00",
// nor one of 1 or less up past it.
#include <string>
#include <vector>

namespace ostrel {

struct CheckLine {
  std::string name;     // the check, as the window or its report calls it
  std::string value;    // the demand as the window shows it
  std::string limit;    // the capacity (or, for a minimum, the provided value) as shown
  std::string unit;     // of value and limit; empty for plain numbers
  double ratio = 0.0;   // demand ÷ capacity
  bool failed = false;  // the verdict's flag
  std::string verdict;  // the verdict's word as the window shows it
  bool operator==(const CheckLine&) const = default;
};

// demand ÷ capacity. A capacity of zero (or below, or not finite) gives 0 for a zero demand and a
// ratio too large to show otherwise; a result is never nan.
double utilisation(double demand, double capacity);

// Two decimals, rounded to nearest, except that a ratio above 1 shows at least "1.01" and one of 1 or
// less at most "1.00"; from 100 on ">99.99".
std::string ratioText(double ratio);

// A line from the numbers compared and the verdict given; value and limit are shown with plainText
// rounded to the given decimals unless written by the caller afterwards.
CheckLine checkLine(std::string name, double demand, double capacity, std::string unit, bool failed,
                    std::string verdict);

// checkLine whose ratio never contradicts the verdict, for a verdict that may compare other numbers
// than the two shown (rounded ones, a guarded capacity): a passed line's ratio is kept within 0..1,
// a failed line's is above 1 (beyond showing when there is no capacity at all).
CheckLine judgedCheckLine(std::string name, double demand, double capacity, std::string unit, bool failed,
                          std::string verdict);

// The line with the largest ratio (the governing check); nullptr for an empty list.
const CheckLine* governing(const std::vector<CheckLine>& lines);

}  // namespace ostrel
