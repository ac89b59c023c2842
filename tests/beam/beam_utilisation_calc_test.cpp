// Utilisation (应力比) of the beam's and the connection's verdicts: which numbers, which way round, and
// that a shown ratio and its verdict always agree.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "beam/beam_calc.h"
#include "beam/connection_calc.h"
#include "common/checks.h"

namespace ostrel::beam {
namespace {

SimpleBeamInput defaults() {
  SimpleBeamInput in;
  in.L = 6;
  in.B = 3;
  in.g = 3;
  in.q = 2;
  in.gammaG = 1.2;
  in.gammaQ = 1.4;
  in.n = 250;
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26f;
  in.G = 40.85;
  in.tf = 8;
  in.tw = 6;
  in.gammaX = 1.05f;
  in.f = 215;
  in.fv = 125;
  return in;
}

// A shown ratio above "1.00" exactly when the verdict failed.
bool shownAboveOne(const CheckLine& line) {
  const std::string t = ratioText(line.ratio);
  return t == ">99.99" || std::stod(t) > 1.0;
}

TEST(BeamUtilisation, WorkedExampleRatios) {
  const auto o = checkBeam(defaults());
  ASSERT_TRUE(o.ok());
  const auto& c = o.result.checks;
  ASSERT_EQ(c.size(), 3u);
  // σ 131.59 of f 215, τ 31.34 of fv 125, and the relative deflection 1/533.8 of the limit 1/250.
  EXPECT_EQ(c[0].name, "弯曲正应力");
  EXPECT_DOUBLE_EQ(c[0].ratio, 131.59 / 215);
  EXPECT_EQ(ratioText(c[0].ratio), "0.61");
  EXPECT_EQ(c[0].value, "131.59");
  EXPECT_EQ(c[0].limit, "215");
  EXPECT_EQ(c[0].verdict, " ok! ");
  EXPECT_EQ(c[1].name, "支座剪应力");
  EXPECT_DOUBLE_EQ(c[1].ratio, 31.34 / 125);
  EXPECT_EQ(ratioText(c[1].ratio), "0.25");
  EXPECT_EQ(c[2].name, "跨中挠度");
  EXPECT_DOUBLE_EQ(c[2].ratio, 250 / 533.8);
  EXPECT_EQ(ratioText(c[2].ratio), "0.47");
  EXPECT_EQ(c[2].value, "1/533.8");
  EXPECT_EQ(c[2].limit, "1/250");
  for (const auto& line : c) EXPECT_FALSE(line.failed);
}

TEST(BeamUtilisation, FailedChecksShowRatiosAboveOne) {
  // Span 9 m: σ, and the deflection L/fd below 250, fail; shear passes.
  SimpleBeamInput in = defaults();
  in.L = 9;
  const auto o = checkBeam(in);
  ASSERT_TRUE(o.ok());
  const auto& r = o.result;
  ASSERT_TRUE(r.bending.failed);
  ASSERT_TRUE(r.deflection.failed);
  ASSERT_FALSE(r.shear.failed);
  EXPECT_DOUBLE_EQ(r.checks[0].ratio, r.sigma / 215);
  EXPECT_GT(r.checks[0].ratio, 1);
  EXPECT_DOUBLE_EQ(r.checks[2].ratio, 250 / r.r);
  EXPECT_GT(r.checks[2].ratio, 1);
  EXPECT_TRUE(r.checks[0].failed);
  EXPECT_EQ(r.checks[0].verdict, " false! ");
}

TEST(BeamUtilisation, ValueOnItsLimitIsOnePointZeroAndPasses) {
  // γx 1 and Wx 443: σ = 1000·88.6/443 is exactly 200, the strength given.
  SimpleBeamInput in = defaults();
  in.gammaX = 1;
  in.Wx = 443;
  in.f = 200;
  const auto o = checkBeam(in);
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(o.result.sigma, 200);
  EXPECT_FALSE(o.result.checks[0].failed);
  EXPECT_EQ(o.result.checks[0].ratio, 1.0);
  EXPECT_EQ(ratioText(o.result.checks[0].ratio), "1.00");
}

TEST(BeamUtilisation, EdgesOfTheDeflectionRatio) {
  // A limit "1/" (n = 0) never fails: ratio 0. A span of 0 leaves r = 0, which fails any n > 0: the
  // ratio is too large to show.
  SimpleBeamInput in = defaults();
  in.n = 0;
  auto o = checkBeam(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.checks[2].ratio, 0);
  EXPECT_FALSE(o.result.checks[2].failed);
  in = defaults();
  in.L = 0;
  o = checkBeam(in);
  ASSERT_TRUE(o.ok());
  EXPECT_TRUE(o.result.checks[2].failed);
  EXPECT_EQ(ratioText(o.result.checks[2].ratio), ">99.99");
  // A negative limit L/n is no limit: no result.
  in = defaults();
  in.n = -250;
  EXPECT_FALSE(checkBeam(in).ok());
}

TEST(BeamUtilisation, VerdictAndRatioAgreeOverRandomInputs) {
  std::mt19937 rng(20261214);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const int strengths[] = {170, 180, 190, 200, 205, 215, 250, 295, 310, 315, 350, 380};
  const int shears[] = {100, 105, 110, 115, 120, 125, 145, 170, 180, 185, 205, 220};
  int failures = 0, passes = 0;
  for (int k = 0; k < 20000; ++k) {
    SimpleBeamInput in;
    in.L = k % 50 == 0 ? 0 : uni(0, 16);
    in.B = static_cast<float>(uni(0.1, 8));
    in.g = uni(-2, 15);
    in.q = uni(-2, 20);
    in.gammaG = uni(0.9, 1.35);
    in.gammaQ = uni(1.3, 1.4);
    in.n = k % 40 == 0 ? 0 : uni(100, 1200);
    in.Ix = k % 60 == 0 ? 0 : uni(0, 100000);
    in.Wx = k % 70 == 0 ? 0 : uni(0, 4000);
    in.Sx = static_cast<float>(uni(0.5, 2500));
    in.G = uni(0, 200);
    in.tf = static_cast<float>(uni(1, 40));
    in.tw = uni(0, 25);
    in.gammaX = static_cast<float>(uni(1, 1.2));
    in.f = strengths[k % 12];
    in.fv = shears[(k / 12) % 12];
    const auto o = checkBeam(in);
    if (!o.ok()) continue;
    const BeamResult& r = o.result;
    ASSERT_EQ(r.checks.size(), 3u);
    const Verdict* verdicts[] = {&r.bending, &r.shear, &r.deflection};
    const double quotient[] = {utilisation(r.sigma, in.f), utilisation(r.tau, in.fv), utilisation(in.n, r.r)};
    for (int i = 0; i < 3; ++i) {
      const CheckLine& line = r.checks[i];
      ASSERT_EQ(line.failed, verdicts[i]->failed) << k << " " << i;
      ASSERT_EQ(line.verdict, verdicts[i]->word);
      ASSERT_EQ(line.ratio > 1, line.failed) << k << " " << i << " " << line.ratio;
      ASSERT_EQ(shownAboveOne(line), line.failed) << k << " " << i << " " << ratioText(line.ratio);
      // The ratio is the quotient of the compared numbers, moved only where it rounds onto 1.
      if (line.ratio != 1.0 && line.ratio != std::nextafter(1.0, 2.0)) {
        ASSERT_DOUBLE_EQ(line.ratio, quotient[i]);
      }
      (line.failed ? failures : passes)++;
    }
  }
  // The inputs reach both sides of every check.
  EXPECT_GT(failures, 1000);
  EXPECT_GT(passes, 1000);
}

TEST(ConnectionUtilisation, WorkedExampleRatios) {
  ConnectionInput in;
  in.V = 59.07f;
  in.Lp = plateWidth("290");
  const auto o = checkConnection(in);
  ASSERT_TRUE(o.ok());
  const auto& c = o.result.checks;
  ASSERT_EQ(c.size(), 2u);
  // V 59.07 of n·Nvb = 3 × 48.8; τ = 59070/((290 − 66)·10) of fvp 125.
  EXPECT_EQ(c[0].name, "螺栓抗剪");
  EXPECT_NEAR(c[0].ratio, 59.07 / 146.4, 1e-7);
  EXPECT_EQ(ratioText(c[0].ratio), "0.40");
  EXPECT_EQ(c[0].verdict, "螺栓抗剪满足要求！");
  EXPECT_EQ(c[1].name, "连接板抗剪");
  EXPECT_NEAR(c[1].ratio, 59070.0 / 2240 / 125, 1e-7);
  EXPECT_EQ(ratioText(c[1].ratio), "0.21");
}

TEST(ConnectionUtilisation, VerdictAndRatioAgreeOverRandomInputs) {
  std::mt19937 rng(1214);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  int failures = 0, passes = 0;
  for (int k = 0; k < 20000; ++k) {
    ConnectionInput in;
    const BoltSize& size = boltSizes()[k % boltSizes().size()];
    in.P = size.P;
    in.d0 = size.d0;
    in.mu = slipCoefficient(slipCoefficients()[(k / 6) % slipCoefficients().size()]);
    in.n = static_cast<std::int16_t>(k % 9);
    in.V = static_cast<float>(uni(-20, 600));
    in.t = uni(0.0001, 45);
    in.Lp = static_cast<float>(uni(0, 900));
    in.fvp = plateShearStrength(k % 2 ? PlateGrade::Q235 : PlateGrade::Q345, in.t);
    const auto o = checkConnection(in);
    if (!o.ok()) continue;
    const ConnectionResult& r = o.result;
    ASSERT_EQ(r.checks.size(), 2u);
    const Verdict* verdicts[] = {&r.bolts, &r.plate};
    const double quotient[] = {utilisation(in.V, r.boltsNvb), utilisation(r.tau, in.fvp)};
    for (int i = 0; i < 2; ++i) {
      const CheckLine& line = r.checks[i];
      ASSERT_EQ(line.failed, verdicts[i]->failed);
      ASSERT_EQ(line.ratio > 1, line.failed) << k << " " << i << " " << line.ratio;
      ASSERT_EQ(shownAboveOne(line), line.failed) << k << " " << i;
      if (line.ratio != 1.0 && line.ratio != std::nextafter(1.0, 2.0)) {
        ASSERT_DOUBLE_EQ(line.ratio, quotient[i]);
      }
      (line.failed ? failures : passes)++;
    }
  }
  EXPECT_GT(failures, 1000);
  EXPECT_GT(passes, 1000);
}

}  // namespace
}  // namespace ostrel::beam
