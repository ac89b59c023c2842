// The utilisation lines of the footing check and the search for the smallest passing plan.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/numtext.h"
#include "foundation/footing_calc.h"

namespace ostrel::foundation {
namespace {

TEST(FootingUtilisation, WorkedExampleComparesPWithFAndPmaxWithOnePointTwoF) {
  const Outcome<FootingResult> o = checkFooting(FootingInput{});
  ASSERT_TRUE(o.ok());
  const FootingResult& r = o.result;
  ASSERT_EQ(r.checks.size(), 2u);  // no typed height: nothing to compare it with
  EXPECT_FALSE(r.heightCheck);
  // P 49 and Pmax 95.5 against f 84, as the example gives them.
  EXPECT_EQ(r.checks[0].name, kMeanPressureCheck);
  EXPECT_DOUBLE_EQ(r.checks[0].ratio, 49.0 / 84.0);
  EXPECT_EQ(ratioText(r.checks[0].ratio), "0.58");
  EXPECT_EQ(r.checks[1].name, kEdgePressureCheck);
  EXPECT_DOUBLE_EQ(r.checks[1].ratio, 95.5 / (1.2 * 84.0));
  EXPECT_EQ(ratioText(r.checks[1].ratio), "0.95");
  EXPECT_EQ(r.checks[1].limit, "100.8");
  EXPECT_FALSE(r.checks[0].failed || r.checks[1].failed);
}

TEST(FootingUtilisation, TypedHeightIsRequiredOverTyped) {
  struct Case {
    float typed;
    bool failed;
  };
  // The example needs 144.61 mm; the typed height is held in single precision, so "144.61" is a hair
  // above it and passes.
  for (const Case c : {Case{100, true}, Case{144.6f, true}, Case{144.61f, false}, Case{300, false}}) {
    FootingInput in;
    in.h0in = c.typed;
    const Outcome<FootingResult> o = checkFooting(in);
    ASSERT_TRUE(o.ok() && o.result.heightCheck) << c.typed;
    const CheckLine& h = *o.result.heightCheck;
    EXPECT_EQ(h.failed, c.failed) << c.typed;
    EXPECT_DOUBLE_EQ(h.ratio, 144.61 / static_cast<double>(c.typed)) << c.typed;
    EXPECT_EQ(h.failed, ratioText(h.ratio) > "1.00") << c.typed;
    EXPECT_EQ(o.result.checks.back(), h);
  }
}

TEST(FootingUtilisation, EdgePressureJustAboveTheLimitNeverReadsAsAPass) {
  // f typed so that 1.2·f falls a hair under Pmax 95.5: 1.2 × 79.58 = 95.496.
  FootingInput in;
  in.direct = true;
  in.fdirect = 79.58;
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  EXPECT_TRUE(o.result.pmaxFailed);
  EXPECT_GT(o.result.checks[1].ratio, 1.0);
  EXPECT_EQ(ratioText(o.result.checks[1].ratio), "1.01");
}

// Over random inputs every line's verdict and ratio agree: failed exactly when the ratio is above 1,
// and the shown ratio of a failed line is never "1.00" or below; the closing flags are the lines'.
TEST(FootingUtilisation, VerdictAndRatioAgreeOverRandomInputs) {
  std::mt19937 gen(20261214);
  auto uniform = [&gen](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); };
  int judged = 0, failedLines = 0, passedLines = 0;
  for (int i = 0; i < 20000; ++i) {
    FootingInput in;
    in.ac = uniform(200, 1200);
    in.bc = uniform(200, 1200);
    in.d = static_cast<float>(uniform(0.3, 3));
    in.L = std::round(uniform(0.8, 6) * 10) / 10;
    in.B = std::round(uniform(0.8, 6) * 10) / 10;
    in.N = uniform(-50, 3000);
    in.Vx = uniform(-100, 100);
    in.Mx = uniform(-300, 300);
    in.direct = uniform(0, 1) < 0.3;
    in.fdirect = uniform(-20, 400);
    in.fk = static_cast<float>(uniform(20, 300));
    in.etaB = uniform(0, 3);
    in.gammaM = static_cast<float>(uniform(10, 22));
    in.h0in = uniform(0, 1) < 0.5 ? 0.0f : static_cast<float>(uniform(1, 1500));
    const Outcome<FootingResult> o = checkFooting(in);
    if (!o.ok() || !o.result.reinforcement) continue;
    const FootingResult& r = o.result;
    ++judged;
    ASSERT_EQ(r.checks.size(), in.h0in != 0 ? 3u : 2u);
    EXPECT_EQ(r.pressureFailed, r.checks[0].failed);
    EXPECT_EQ(r.pmaxFailed, r.checks[1].failed);
    for (const CheckLine& c : r.checks) {
      ASSERT_EQ(c.failed, c.ratio > 1.0) << c.name << " " << c.value << " / " << c.limit << " = " << c.ratio;
      ASSERT_EQ(c.failed, ratioText(c.ratio) > "1.00") << c.name << " " << ratioText(c.ratio);
      (c.failed ? failedLines : passedLines)++;
    }
  }
  // The sample reaches both verdicts often.
  EXPECT_GT(judged, 5000);
  EXPECT_GT(failedLines, 1000);
  EXPECT_GT(passedLines, 1000);
}

// ---- sizing ----

// Whether a size passes as the window would judge it.
bool passes(const FootingInput& in) {
  const Outcome<FootingResult> o = checkFooting(in);
  return o.ok() && o.result.reinforcement && !o.result.pressureFailed && !o.result.pmaxFailed;
}

TEST(FootingSizing, SmallestPlanPassesAndTheNextSmallerWidthDoesNot) {
  // The example footing with twice the load fails at 2 × 2 m.
  FootingInput in;
  in.N = 400;
  in.Mx = 120;
  ASSERT_FALSE(passes(in));
  for (const SizeShape shape : {SizeShape::KeepRatio, SizeShape::Square}) {
    const double n = shape == SizeShape::Square ? 1.0 : 1.5;
    const auto s = smallestFooting(in, shape, n);
    ASSERT_TRUE(s);
    const long b = std::lround(s->input.B * 10), l = std::lround(s->input.L * 10);
    // The sizes are whole tenths of a metre, read back from the texts the fields get.
    EXPECT_EQ(readNumber(s->BText), s->input.B);
    EXPECT_EQ(readNumber(s->LText), s->input.L);
    EXPECT_DOUBLE_EQ(s->input.B, b / 10.0);
    // L keeps the proportion: n·B rounded up to the next tenth.
    EXPECT_GE(l, n * b - 1e-6);
    EXPECT_LT(l - 1, n * b);
    EXPECT_TRUE(passes(s->input));
    // Every narrower width of the same proportion fails.
    for (long smaller = b - 1; smaller >= 1; --smaller) {
      FootingInput narrower = in;
      narrower.B = smaller / 10.0;
      narrower.L = std::ceil(smaller * n - 1e-6) / 10.0;
      EXPECT_FALSE(passes(narrower)) << smaller;
    }
    // The rest of the input is untouched.
    EXPECT_EQ(s->input.N, in.N);
    EXPECT_EQ(s->input.h0in, in.h0in);
  }
}

TEST(FootingSizing, WhatTheListShowsIsWhatTheCheckGivesForThoseTexts) {
  FootingInput in;
  in.N = 900;
  in.h0in = 250;
  const auto s = smallestFooting(in, SizeShape::KeepRatio, 1.3);
  ASSERT_TRUE(s);
  FootingInput applied = in;
  applied.L = *readNumber(s->LText);
  applied.B = *readNumber(s->BText);
  const Outcome<FootingResult> o = checkFooting(applied);
  ASSERT_TRUE(o.ok() && o.result.reinforcement);
  EXPECT_EQ(o.result.pressures->PText, s->result.pressures->PText);
  EXPECT_EQ(o.result.pressures->PmaxText, s->result.pressures->PmaxText);
  EXPECT_EQ(o.result.h0calcText, s->result.h0calcText);
  EXPECT_EQ(o.result.reinforcement->AsIText, s->result.reinforcement->AsIText);
  EXPECT_EQ(o.result.reinforcement->AsIIText, s->result.reinforcement->AsIIText);
  EXPECT_EQ(o.result.checks, s->result.checks);
  // The line names the size and every number it shows.
  const std::string line = sizeListLine(*s);
  for (const std::string& part : {s->BText, s->LText, s->result.pressures->PText, s->result.reinforcement->AsIText,
                                  s->result.reinforcement->AsIIText})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
  EXPECT_EQ(line.find("输入的h0不足") != std::string::npos, s->typedHeightTooSmall);
}

TEST(FootingSizing, TheFirstSizeTriedPassesForASmallLoadOnASmallColumn) {
  FootingInput in;
  in.ac = 50;
  in.bc = 50;
  in.N = 1;
  in.Mx = 0;
  in.Vx = 0;
  in.direct = true;
  in.fdirect = 500;
  const auto s = smallestFooting(in, SizeShape::Square, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->BText, "0.1");
  EXPECT_EQ(s->LText, "0.1");
}

TEST(FootingSizing, NothingPassesWhenTheSoilCannotCarryTheFootingsOwnWeight) {
  // P is at least d·γm = 24 kPa whatever the plan; f = 20 kPa is never enough, up to 10 m a side.
  FootingInput in;
  in.direct = true;
  in.fdirect = 20;
  EXPECT_FALSE(smallestFooting(in, SizeShape::KeepRatio, 1.5));
  EXPECT_FALSE(smallestFooting(in, SizeShape::Square, 1));
  // A load that needs more than 10 m a side.
  FootingInput heavy;
  heavy.direct = true;
  heavy.fdirect = 200;
  heavy.N = 30000;
  heavy.Mx = 0;
  heavy.Vx = 0;
  ASSERT_FALSE(smallestFooting(heavy, SizeShape::Square, 1));
  // ... passes at some larger size, so the bound is what stops the search.
  FootingInput larger = heavy;
  larger.L = larger.B = 20;
  EXPECT_TRUE(passes(larger));
}

TEST(FootingSizing, ProportionOutsideTheSearchGivesNothing) {
  EXPECT_FALSE(smallestFooting(FootingInput{}, SizeShape::KeepRatio, 0));
  EXPECT_FALSE(smallestFooting(FootingInput{}, SizeShape::KeepRatio, -1));
  EXPECT_FALSE(smallestFooting(FootingInput{}, SizeShape::KeepRatio, std::nan("")));
  EXPECT_EQ(typedRatio(FootingInput{}), 1.0);
  FootingInput none;
  none.B = 0;
  EXPECT_FALSE(typedRatio(none));
}

}  // namespace
}  // namespace ostrel::foundation
