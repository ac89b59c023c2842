/*
 * Checks how a demand-to-capacity ratio is computed by utilisation, written by ratioText and used
 * by governing to pick the line with the largest ratio.
 */
#include "common/checks.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace ostrel {
namespace {

// Ratios above 1 round up, so 1.0000001 shows 1.01 and never 1.00; ratios from 100 up and
// non-finite ones show ">99.99".
TEST(RatioText, RoundsToTwoDecimalsWithoutCrossingOne) {
  struct Case {
    double ratio;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0.00"},
      {0.612, "0.61"},
      {0.615001, "0.62"},
      {0.9949, "0.99"},
      {0.99999, "1.00"},
      {1.0, "1.00"},
      {1.0000001, "1.01"},
      {1.004, "1.01"},
      {1.016, "1.02"},
      {99.99, "99.99"},
      {100.0, ">99.99"},
      {std::numeric_limits<double>::infinity(), ">99.99"},
      {std::numeric_limits<double>::quiet_NaN(), ">99.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(ratioText(c.ratio), c.text) << c.ratio;
}

// 0/0 gives 0, while a positive demand over zero or negative capacity, or a NaN demand, shows as
// beyond display.
TEST(Utilisation, NeverNanAndZeroCapacityIsBeyondShowing) {
  EXPECT_DOUBLE_EQ(utilisation(131.59, 215), 131.59 / 215);
  EXPECT_EQ(utilisation(0, 0), 0.0);
  EXPECT_EQ(ratioText(utilisation(5, 0)), ">99.99");
  EXPECT_EQ(ratioText(utilisation(5, -1)), ">99.99");
  EXPECT_EQ(ratioText(utilisation(std::numeric_limits<double>::quiet_NaN(), 1)), ">99.99");
}

// A verdict that compares demand <= capacity and the ratio shown beside it agree for any numbers,
// equality and near-equality included.
TEST(Utilisation, ShownRatioAgreesWithTheComparison) {
  // The fixed seed makes the run repeatable; one case in four has demand equal to capacity and the
  // next one a single step above it.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(0.0, 500.0);
  for (int i = 0; i < 20000; ++i) {
    const double capacity = d(rng) + 1e-3;
    double demand = i % 4 == 0 ? capacity : d(rng);
    if (i % 4 == 1) demand = std::nextafter(capacity, 1e9);
    const bool failed = demand > capacity;
    const std::string shown = ratioText(utilisation(demand, capacity));
    if (failed)
      EXPECT_GT(shown, std::string("1.00")) << demand << " " << capacity;
    else
      EXPECT_LE(std::stod(shown), 1.0) << demand << " " << capacity;
  }
}

// b has the largest ratio, 3/4 against 1/2 and 1/4; an empty list gives null, and checkLine stores
// its numbers as text.
TEST(Governing, LargestRatio) {
  std::vector<CheckLine> lines = {checkLine("a", 1, 2, "", false, "ok"), checkLine("b", 3, 4, "", false, "ok"),
                                  checkLine("c", 1, 4, "", false, "ok")};
  ASSERT_NE(governing(lines), nullptr);
  EXPECT_EQ(governing(lines)->name, "b");
  EXPECT_EQ(governing({}), nullptr);
  EXPECT_EQ(lines[0].value, "1");
  EXPECT_EQ(lines[0].limit, "2");
}

}  // namespace
}  // namespace ostrel
