// The utilisation beside each verdict of the single-span check: which numbers it divides, and that it
// never disagrees with the verdict it stands beside.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/numtext.h"
#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {
namespace {

BeamInput utilisationStart() {
  BeamInput in;
  in.lengths = {6, storedLength(""), storedLength(""), storedLength("")};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  in.n = 250.0f;
  return in;
}

const Verdict& verdictOfLine(const BeamCheckResult& r, size_t line) {
  const Verdict* verdicts[4] = {&r.bending, &r.shearA, &r.shearB, &r.deflectionCheck};
  return *verdicts[line];
}

// Each line divides the two numbers its verdict compares: σmax by f, |τ| by fv, and for the
// deflection the limit n by the relative deflection r (fmax / (L/n) = n / r).
TEST(Utilisation, EachLineDividesTheNumbersItsVerdictCompares) {
  for (const char* key : {"1-1", "2-6", "3-3", "4-1", "1-14"}) {
    SCOPED_TRACE(key);
    BeamInput in = utilisationStart();
    in.key = key;
    in.kind = key[0] - '0';
    in.lengths.a = 2;
    const Outcome<BeamCheckResult> o = Calculate(in, {});
    ASSERT_TRUE(o.ok());
    const BeamCheckResult& r = o.result;
    ASSERT_EQ(r.checks.size(), 4u);
    EXPECT_DOUBLE_EQ(r.checks[kBendingCheck].ratio, r.sigmaMax / in.f);
    EXPECT_DOUBLE_EQ(r.checks[kShearACheck].ratio, std::fabs(r.tauA) / in.fv);
    EXPECT_DOUBLE_EQ(r.checks[kShearBCheck].ratio, std::fabs(r.tauB) / in.fv);
    EXPECT_DOUBLE_EQ(r.checks[kDeflectionCheck].ratio, static_cast<double>(in.n) / std::fabs(r.r));
    // The lines show the numbers the window shows.
    EXPECT_EQ(r.checks[kBendingCheck].value, r.sigmaText);
    EXPECT_EQ(r.checks[kShearACheck].value, r.tauAText);
    EXPECT_EQ(r.checks[kShearBCheck].value, r.tauBText);
    EXPECT_EQ(r.checks[kDeflectionCheck].value, r.rText);
    EXPECT_EQ(r.checks[kDeflectionCheck].limit, "1/250");
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.checks[i].verdict, verdictOfLine(r, i).word);
  }
}

// The starting values: 208.52 / 215, 24.83 / 125 at both ends, 250 / 428.1.
TEST(Utilisation, StartingValuesShowTheirRatios) {
  BeamInput in = utilisationStart();
  const BeamCheckResult r = Calculate(in, {}).result;
  EXPECT_EQ(ratioText(r.checks[kBendingCheck].ratio), "0.97");
  EXPECT_EQ(ratioText(r.checks[kShearACheck].ratio), "0.20");
  EXPECT_EQ(ratioText(r.checks[kShearBCheck].ratio), "0.20");
  EXPECT_EQ(ratioText(r.checks[kDeflectionCheck].ratio), "0.58");
}

// No deflection ("1/∞") uses nothing of the limit; a limit text without a number (n = 0) passes
// every deflection and uses nothing either.
TEST(Utilisation, NoDeflectionAndNoLimitUseNothing) {
  BeamInput in = utilisationStart();
  in.totals = {};
  EXPECT_EQ(Calculate(in, {}).result.checks[kDeflectionCheck].ratio, 0.0);
  in = utilisationStart();
  in.n = 0.0f;
  const BeamCheckResult r = Calculate(in, {}).result;
  EXPECT_FALSE(r.deflectionCheck.failed);
  EXPECT_EQ(r.checks[kDeflectionCheck].ratio, 0.0);
}

// An uplift load large enough to overstress the web in shear fails the shear check: a negative
// shear stress is as large as its magnitude. The message writes the larger one, with its sign.
TEST(Utilisation, ANegativeShearStressFailsOnItsMagnitude) {
  BeamInput in = utilisationStart();
  in.key = "2-1";  // RB > RA > 0 under a downward force, so both become negative under uplift
  in.kind = 2;
  in.loads.Pg = -400;
  in.loads.Pq = -400;
  in.totals = Total_Load(in.loads);
  const BeamCheckResult r = Calculate(in, {}).result;
  ASSERT_LT(r.tauB, r.tauA);
  ASSERT_LT(r.tauA, 0.0);
  ASSERT_GT(std::fabs(r.tauB), 125.0);
  EXPECT_EQ(r.tauMax, r.tauB);
  EXPECT_TRUE(r.shearB.failed);
  EXPECT_TRUE(r.shear.failed);
  EXPECT_FALSE(r.passed);
  EXPECT_GT(r.checks[kShearBCheck].ratio, 1.0);
  EXPECT_NE(r.message.find("支座最大剪应力τmax= " + signedText(r.tauB) + " N/mm2 >"), std::string::npos);
  // Downward loads give the same stresses with the other sign, and the same ratios.
  in.loads.Pg = 400;
  in.loads.Pq = 400;
  in.totals = Total_Load(in.loads);
  const BeamCheckResult down = Calculate(in, {}).result;
  EXPECT_EQ(down.shear.failed, r.shear.failed);
  EXPECT_NEAR(down.checks[kShearBCheck].ratio, r.checks[kShearBCheck].ratio, 1e-4);
}

// Over random inputs of every case a line fails exactly when its verdict does, and then its ratio is
// above 1 and its text above "1.00"; a passing line never shows more than "1.00".
TEST(Utilisation, RatioAndVerdictAgreeOverRandomInputs) {
  std::mt19937 rng(20261214);
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&rng](std::initializer_list<double> values) {
    return *(values.begin() + std::uniform_int_distribution<size_t>(0, values.size() - 1)(rng));
  };
  int checked = 0;
  int failedLines = 0;
  int passedLines = 0;
  for (const BeamCase& bc : beamCases()) {
    for (int trial = 0; trial < 200; ++trial) {
      BeamInput in;
      in.key = bc.key;
      in.kind = trial % 7 == 0 ? 1 : bc.key[0] - '0';
      const double L = uniform(1, 15);
      in.lengths = {L, uniform(0, L / 2), uniform(0, L / 2), uniform(L / 20, L / 3)};
      const double sign = trial % 5 == 0 ? -1.0 : 1.0;
      in.loads = {sign * uniform(0, 300),
                  static_cast<float>(sign * uniform(0, 300)),
                  pick({1.2, 1.35, 1.0}),
                  1.4,
                  sign * uniform(0, 60),
                  static_cast<float>(sign * uniform(0, 60)),
                  1.2,
                  pick({1.3, 1.4}),
                  sign * uniform(0, 400),
                  static_cast<float>(sign * uniform(0, 400)),
                  1.2,
                  1.4f};
      in.totals = Total_Load(in.loads);
      in.Ix = uniform(100, 200000);
      in.Wx = uniform(20, 5000);
      in.Sx = uniform(10, 3000);
      in.tw = uniform(3, 20);
      in.tf = static_cast<float>(uniform(4, 30));
      in.gammaX = static_cast<float>(pick({1.0, 1.05, 1.2}));
      in.f = static_cast<int>(pick({215, 205, 310, 295, 350}));
      in.fv = static_cast<int>(pick({125, 120, 180, 170, 205}));
      in.n = static_cast<float>(pick({100, 250, 400, 1000, 0}));
      // Now and then a section that a check lands right at its limit.
      if (trial % 11 == 0) in.Wx = 1e9;
      const Outcome<BeamCheckResult> o = Calculate(in, {});
      if (!o.ok()) continue;
      const BeamCheckResult& r = o.result;
      ASSERT_EQ(r.checks.size(), 4u) << bc.key;
      for (size_t i = 0; i < 4; ++i) {
        const CheckLine& c = r.checks[i];
        const Verdict& v = verdictOfLine(r, i);
        SCOPED_TRACE(bc.key + std::string(" line ") + std::to_string(i) + " " + c.value + " / " + c.limit);
        ASSERT_EQ(c.failed, v.failed);
        ASSERT_EQ(c.failed, c.ratio > 1.0) << c.ratio;
        ASSERT_FALSE(std::isnan(c.ratio));
        ASSERT_GE(c.ratio, 0.0);
        const std::string text = ratioText(c.ratio);
        if (c.failed) {
          ASSERT_TRUE(text == ">99.99" || std::stod(text) > 1.0) << text;
          ++failedLines;
        } else {
          ASSERT_LE(std::stod(text), 1.0) << text;
          ++passedLines;
        }
      }
      // The overall shear verdict is that of the larger stress.
      ASSERT_EQ(r.shear.failed, r.shearA.failed || r.shearB.failed) << bc.key;
      ++checked;
    }
  }
  // The inputs reach both sides of every kind of line.
  EXPECT_GT(checked, 55 * 150);
  EXPECT_GT(failedLines, 1000);
  EXPECT_GT(passedLines, 1000);
}

}  // namespace
}  // namespace ostrel::singlebeam
