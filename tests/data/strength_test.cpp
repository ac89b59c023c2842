/*
 * Tests the strength look-up by grade and thickness: Material_PullStress and Material_ShearStress
 * each return an outcome with a value, and applyStrength copies the value into the caller's int
 * only for a Value outcome. The cases cover the thickness group bounds, thickness above 100, and
 * unknown grades, whose outcome wins over thickness.
 */
#include "data/strength.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

struct StrengthCase {
  const char* name;
  const char* grade;
  double t;
  int f;
  int fv;
};

class StrengthTest : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthTest, GivesValueByGroup) {
  const auto& c = GetParam();
  const auto f = Material_PullStress(c.grade, c.t);
  const auto fv = Material_ShearStress(c.grade, c.t);
  ASSERT_EQ(f.outcome, StrengthOutcome::Value);
  ASSERT_EQ(fv.outcome, StrengthOutcome::Value);
  EXPECT_EQ(f.value, c.f);
  EXPECT_EQ(fv.value, c.fv);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, StrengthTest,
    ::testing::Values(StrengthCase{"Q235_16_closedBound", "Q235", 16, 215, 125},
                      StrengthCase{"Q235_16_01", "Q235", 16.01, 205, 120},
                      StrengthCase{"Q235_40", "Q235", 40, 205, 120}, StrengthCase{"Q235_60", "Q235", 60, 200, 115},
                      StrengthCase{"Q235_100", "Q235", 100, 190, 110}, StrengthCase{"Q345_35", "Q345", 35, 295, 170},
                      StrengthCase{"Q345_40", "Q345", 40, 265, 155}, StrengthCase{"Q345_100", "Q345", 100, 250, 145},
                      StrengthCase{"Q390_8", "Q390", 8, 350, 205}, StrengthCase{"Q390_50", "Q390", 50, 315, 180},
                      StrengthCase{"Q420_36", "Q420", 36, 340, 195}, StrengthCase{"Q420_51", "Q420", 51, 325, 185},
                      StrengthCase{"zeroThickness", "Q235", 0, 215, 125},
                      StrengthCase{"negativeThickness", "Q420", -5, 380, 220}),
    [](const ::testing::TestParamInfo<StrengthCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Strength, AboveOneHundredIsOutOfRangeAndKeepsTheCurrentValue) {
  int f = 205;
  const auto r = Material_PullStress("Q235", 101);
  EXPECT_EQ(r.outcome, StrengthOutcome::OutOfRange);
  // applyStrength returns true for OutOfRange yet leaves the current value as it was.
  EXPECT_TRUE(applyStrength(r, f));
  EXPECT_EQ(f, 205);
  EXPECT_EQ(Material_ShearStress("Q345", 100.5).outcome, StrengthOutcome::OutOfRange);
}

TEST(Strength, UnknownGradeChangesNothingSilently) {
  int fv = 125;
  // Grade matching is exact: a lower-case letter, a trailing blank, an empty grade and an unlisted
  // grade all give NoGrade.
  for (const char* grade : {"q235", "", "Q235 ", "Q460"}) {
    const auto r = Material_ShearStress(grade, 10);
    EXPECT_EQ(r.outcome, StrengthOutcome::NoGrade) << grade;
    EXPECT_FALSE(applyStrength(r, fv));
    EXPECT_EQ(fv, 125);
  }
  // No grade wins over a thickness out of range: nothing is shown.
  EXPECT_EQ(Material_PullStress("q235", 500).outcome, StrengthOutcome::NoGrade);
}

TEST(Strength, ValueReplacesTheCurrentStrength) {
  int f = 215;
  // A Value outcome overwrites the int, and applyStrength returns false.
  EXPECT_FALSE(applyStrength(Material_PullStress("Q345", 20), f));
  EXPECT_EQ(f, 295);
}

}  // namespace
}  // namespace ostrel
