// The six check lines of the rectangular tube: each check value against 1, with its formula's verdict.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "steelconcrete/steelconcrete_calc.h"

namespace ostrel::steelconcrete {
namespace {

// Default inputs must give six lines in the order S1, S2, X1, X2, Y1, Y2. Each line's ratio must
// equal its result field exactly, and its shown value must be the field's formatted text. Every
// limit reads "1", and no line fails.
TEST(RectangularCheckLines, OneLinePerFormulaWithItsValueAsTheLabelShowsIt) {
  const Outcome<CfstResult> o = CheckRectangularColumn({}, {});
  ASSERT_TRUE(o.ok());
  const CfstResult& r = o.result;
  ASSERT_EQ(r.checks.size(), 6u);
  // Pairs each check name with its result field and display text, in the order the checks vector
  // must keep.
  const struct {
    const char* name;
    double value;
    const ResultText& shown;
  } expected[] = {{kS1Check, r.S1, r.texts.S1}, {kS2Check, r.S2, r.texts.S2}, {kX1Check, r.X1, r.texts.X1},
                  {kX2Check, r.X2, r.texts.X2}, {kY1Check, r.Y1, r.texts.Y1}, {kY2Check, r.Y2, r.texts.Y2}};
  for (size_t i = 0; i < 6; ++i) {
    const CheckLine& c = r.checks[i];
    EXPECT_EQ(c.name, expected[i].name);
    EXPECT_EQ(c.ratio, expected[i].value) << c.name;
    EXPECT_EQ(c.value, expected[i].shown.text) << c.name;
    EXPECT_EQ(c.limit, "1");
    EXPECT_FALSE(c.failed);
  }
  EXPECT_EQ(r.checks[0].verdict, "强度承载力满足要求！");
  EXPECT_EQ(r.checks[3].verdict, "X轴稳定承载力满足要求！");
  EXPECT_EQ(r.checks[5].verdict, "Y轴稳定承载力满足要求！");
}

TEST(RectangularCheckLines, ExactlyOnePassesAndItsRatioReadsOnePointZeroZero) {
  CfstInput in;
  in.N = 3985;  // S1 comes out at exactly 1.000, X1 at 1.041
  const Outcome<CfstResult> o = CheckRectangularColumn(in, {});
  ASSERT_TRUE(o.ok());
  // The edge case depends on S1 being exactly 1.0: a line fails only when its ratio is strictly
  // above 1.
  ASSERT_EQ(o.result.S1, 1.0);
  EXPECT_FALSE(o.result.checks[0].failed);
  EXPECT_EQ(ratioText(o.result.checks[0].ratio), "1.00");
  EXPECT_TRUE(o.result.checks[2].failed);
  EXPECT_EQ(ratioText(o.result.checks[2].ratio), "1.04");
  EXPECT_EQ(o.result.checks[2].verdict, "X轴稳定承载力不满足要求！");
}

// Over random columns each line fails exactly when its ratio is above 1 (and never shows "1.00" or
// less then), and each verdict of the window fails exactly when one of its two lines does.
TEST(RectangularCheckLines, VerdictsAndRatiosAgreeOverRandomInputs) {
  // The fixed seed makes the 20000 draws repeat, so a failure can be reproduced.
  std::mt19937 gen(1214);
  auto uniform = [&gen](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); };
  const char* grades[] = {"Q235", "Q345", "Q390", "Q420"};
  const char* classes[] = {"C15", "C30", "C50", "C80"};
  int judged = 0, failed = 0, passed = 0;
  for (int i = 0; i < 20000; ++i) {
    CfstInput in;
    in.a = uniform(150, 1000);
    in.b = uniform(150, 1000);
    in.t = static_cast<float>(uniform(3, 40));
    in.grade = grades[gen() % 4];
    in.concrete = classes[gen() % 4];
    in.gammaRE = gen() % 2 ? 1.0f : 0.75f;
    in.N = uniform(0, 20000);
    in.Mx = uniform(0, 3000);
    in.My = static_cast<float>(uniform(0, 3000));
    in.Lox = uniform(1000, 15000);
    in.Loy = static_cast<float>(uniform(1000, 15000));
    in.betaX = uniform(0.3, 1);
    in.betaY = static_cast<float>(uniform(0.3, 1));
    const Outcome<CfstResult> o = CheckRectangularColumn(in, {});
    // Inputs that CheckRectangularColumn rejects are skipped and left out of the counts.
    if (!o.ok()) continue;
    ++judged;
    const CfstResult& r = o.result;
    ASSERT_EQ(r.checks.size(), 6u);
    for (const CheckLine& c : r.checks) {
      ASSERT_EQ(c.failed, c.ratio > 1.0) << c.name << " " << c.value;
      // The comparison is on strings. A failing ratio that rounded down to "1.00" would break this
      // assertion, as would a passing one shown above it.
      ASSERT_EQ(c.failed, ratioText(c.ratio) > "1.00") << c.name << " " << ratioText(c.ratio);
      (c.failed ? failed : passed)++;
    }
    // Each window's verdict is the OR of its two lines: strength uses 0 and 1, X uses 2 and 3, Y
    // uses 4 and 5.
    EXPECT_EQ(r.strength.failed, r.checks[0].failed || r.checks[1].failed);
    EXPECT_EQ(r.stabilityX.failed, r.checks[2].failed || r.checks[3].failed);
    EXPECT_EQ(r.stabilityY.failed, r.checks[4].failed || r.checks[5].failed);
  }
  // These floors show that the random ranges are mostly accepted and reach both outcomes often.
  EXPECT_GT(judged, 10000);
  EXPECT_GT(failed, 5000);
  EXPECT_GT(passed, 5000);
}

}  // namespace
}  // namespace ostrel::steelconcrete
