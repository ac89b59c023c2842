#include "section/section_calc.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/numtext.h"

namespace ostrel::section {
namespace {

using Fields = std::vector<std::pair<const char*, std::string>>;

Fields fields(const HSectionTexts& t) {
  return {{"A", t.A},   {"G", t.G},   {"Ix", t.Ix}, {"Iy", t.Iy},       {"Wxmax", t.Wxmax}, {"Wxmin", t.Wxmin},
          {"Wy", t.Wy}, {"ix", t.ix}, {"iy", t.iy}, {"Sxmax", t.Sxmax}, {"Sxmin", t.Sxmin}, {"U", t.U}};
}
Fields fields(const RectTubeTexts& t) {
  return {{"Ix", t.Ix}, {"Wx", t.Wx}, {"ix", t.ix}, {"Sx", t.Sx}, {"Iy", t.Iy}, {"Wy", t.Wy},
          {"iy", t.iy}, {"Sy", t.Sy}, {"A", t.A},   {"G", t.G},   {"U", t.U}};
}
Fields fields(const RoundTubeTexts& t) {
  return {{"Ix", t.Ix}, {"ix", t.ix}, {"Ip", t.Ip}, {"Wt", t.Wt}, {"A", t.A}, {"G", t.G}, {"U", t.U}};
}
Fields fields(const LippedChannelTexts& t) {
  return {{"h", t.h},   {"b", t.b},         {"c", t.c},         {"t", t.t},   {"Ix", t.Ix}, {"Wx", t.Wx}, {"ix", t.ix},
          {"Iy", t.Iy}, {"Wymax", t.Wymax}, {"Wymin", t.Wymin}, {"iy", t.iy}, {"x0", t.x0}, {"A", t.A},   {"G", t.G}};
}
Fields fields(const LippedZTexts& t) {
  return {{"h", t.h},         {"b", t.b},     {"c", t.c},     {"t", t.t},       {"A", t.A},     {"G", t.G},
          {"theta", t.theta}, {"Ix1", t.Ix1}, {"ix1", t.ix1}, {"Wxx1", t.Wxx1}, {"Iy1", t.Iy1}, {"iy1", t.iy1},
          {"Wyy1", t.Wyy1},   {"Ix", t.Ix},   {"ix", t.ix},   {"Wx1", t.Wx1},   {"Wx2", t.Wx2}, {"Iy", t.Iy},
          {"iy", t.iy},       {"Wy1", t.Wy1}, {"Wy2", t.Wy2}};
}

template <typename Texts>
void expectTexts(const Texts& want, const Texts& got) {
  const Fields w = fields(want), g = fields(got);
  // A row leaves a text empty where it has nothing to say about that label.
  for (size_t i = 0; i < w.size(); ++i) {
    if (!w[i].second.empty()) {
      EXPECT_EQ(w[i].second, g[i].second) << w[i].first;
    }
  }
}

template <typename Case>
std::string rowName(const testing::TestParamInfo<Case>& caseInfo) {
  return caseInfo.param.name;
}

// A failing row is reported by its name rather than as a dump of its bytes.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// ---- Welded H ---------------------------------------------------------------------------------

struct HCase {
  const char* name;
  HSectionInput in;
  HSectionTexts want;
};

class HSectionExamples : public testing::TestWithParam<HCase> {};

TEST_P(HSectionExamples, ShowsTheTabulatedTexts) {
  const HCase& c = GetParam();
  const Outcome<HSectionResult> o = computeHSection(c.in);
  ASSERT_TRUE(o.ok());
  const HSectionResult& r = o.result;
  expectTexts(c.want, r.text);
}

//                                   A        G        Ix         Iy         Wxmax     Wxmin
//                                   Wy       ix       iy         Sxmax      Sxmin     U
INSTANTIATE_TEST_SUITE_P(
    Rows, HSectionExamples,
    testing::Values(HCase{"Symmetric_300x200x6x8",
                          {300, 200, 6, 8, 200, 8},
                          {"49.04", "38.49", "7968.14", "1067.17", "531.2", "531.2", "106.71", "12.74", "4.66",
                           "294.09", "294.09", "1.38"}},
                    HCase{"Unequal_WideFlangeFirst",
                          {300, 200, 6, 8, 150, 10},
                          {"47.92", "37.61", "7681.26", "815.09", "525.08", "499.71", "81.5", "12.66", "4.12", "285.02",
                           "285.02", "1.28"}},
                    HCase{"Unequal_WideFlangeSecond",
                          {300, 150, 6, 10, 200, 8},
                          {"47.92", "37.61", "7681.26", "815.09", "525.08", "499.71", "81.5", "12.66", "4.12", "285.02",
                           "285.02", "1.28"}},
                    // Sxmin is cut in single precision: 100·Sxmin rounds up onto 4980 as a single, where a
                    // double cut of the same value would show 49.79.
                    HCase{"SxminCutInSingle_100x100x6x10",
                          {100, 100, 6, 10, 100, 10},
                          {"", "", "", "", "", "", "", "", "", "49.8", "49.8", ""}},
                    // y0 = 10·S1k/A is formed in double and only then held as single; a product 10·S1k
                    // rounded to single first moves y0 by one unit of its last place and Wxmax to 179.2.
                    HCase{"CentroidFormedInDouble_100x200x11x11_150x13",
                          {100, 200, 11, 11, 150, 13},
                          {"", "", "", "", "179.21", "", "", "", "", "", "", ""}},
                    HCase{"AllZero", {0, 0, 0, 0, 0, 0}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}),
    rowName<HCase>);

TEST(HSection, SymmetricCentroidIsMidHeightAndTheWiderFlangeSideGivesWxmax) {
  EXPECT_FLOAT_EQ(150.0f, computeHSection({300, 200, 6, 8, 200, 8}).result.values.y0);
  // The centroid moves toward the heavier flange, so the larger modulus is on that side.
  EXPECT_LT(computeHSection({300, 200, 6, 8, 150, 10}).result.values.y0, 150.0f);
  EXPECT_GT(computeHSection({300, 150, 6, 10, 200, 8}).result.values.y0, 150.0f);
}

TEST(HSection, AllZeroUsesTheAreaStandIn) { EXPECT_DOUBLE_EQ(0.00001, computeHSection({}).result.values.A); }

// ---- Rectangular tube -------------------------------------------------------------------------

struct RectCase {
  const char* name;
  RectTubeInput in;
  RectTubeTexts want;
};

class RectTubeExamples : public testing::TestWithParam<RectCase> {};

TEST_P(RectTubeExamples, ShowsTheTabulatedTexts) {
  const RectCase& c = GetParam();
  const Outcome<RectTubeResult> o = computeRectTube(c.in);
  ASSERT_TRUE(o.ok());
  const RectTubeResult& r = o.result;
  expectTexts(c.want, r.text);
}

//                          Ix        Wx       ix      Sx       Iy        Wy       iy      Sy
//                          A         G        U
INSTANTIATE_TEST_SUITE_P(
    Rows, RectTubeExamples,
    testing::Values(RectCase{"Tube_120x80x6",
                             {120, 80, 6.0f},
                             {"438.16", "73.03", "4.41", "44.86", "229.01", "57.25", "3.19", "33.58", "22.56", "17.71",
                              "0.4"}},
                    // The wall is held as single: 5.3 as a single puts Ix at 686.39 (686.38 with 5.3 exact).
                    RectCase{"WallHeldInSingle_130x130x5p3",
                             {130, 130, 5.3f},
                             {"686.39", "", "", "61.85", "", "", "", "", "26.44", "", ""}}),
    rowName<RectCase>);

// A wall of exactly half the smaller side fills the tube: the values are those of the solid
// rectangle b x h (Ix = b h^3 / 12, A = b h).
TEST(RectTubeSolid, AWallOfHalfTheSmallerSideIsTheSolidRectangle) {
  const Outcome<RectTubeResult> o = computeRectTube({120, 80, 40.0f});
  ASSERT_TRUE(o.ok());
  EXPECT_NEAR(o.result.values.A, 80.0 * 120 / 100, 1e-9);
  EXPECT_NEAR(o.result.values.Ix, 80.0 * 120 * 120 * 120 / 12 / 10000, 1e-9);
  EXPECT_NEAR(o.result.values.Iy, 120.0 * 80 * 80 * 80 / 12 / 10000, 1e-9);
}

// ---- Round tube and bar -----------------------------------------------------------------------

struct RoundCase {
  const char* name;
  RoundTubeInput in;
  RoundTubeTexts want;
};

class RoundTubeExamples : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTubeExamples, ShowsTheTabulatedTexts) {
  const RoundCase& c = GetParam();
  const Outcome<RoundTubeResult> o = computeRoundTube(c.in);
  ASSERT_TRUE(o.ok());
  const RoundTubeResult& r = o.result;
  expectTexts(c.want, r.text);
}

//                           Ix          ix        Ip           Wt          A         G
//                           U
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundTubeExamples,
    testing::Values(RoundCase{"Tube_89x2p5",
                              {89, 2.5, false},
                              {" 63.593", " 3.059", " 127.186", " 28.581", " 6.794", " 5.333", " .28"}},
                    RoundCase{"Tube_D0_t0", {0, 0, false}, {" 0", " 0", " 0", " 0", "0", " 0", " 0"}},
                    // A wall of exactly the radius is the solid bar of that diameter.
                    RoundCase{"Tube_20_WallOfTheRadius",
                              {20, 10, false},
                              {" .785", " .499", " 1.57", " 1.57", " 3.142", " 2.466", " .063"}},
                    // A bar ignores the wall box: t = D/2.
                    RoundCase{"Bar_20_WallIgnored",
                              {20, 7, true},
                              {" .785", " .499", " 1.57", " 1.57", " 3.142", " 2.466", " .063"}},
                    RoundCase{"Bar_D0", {0, 0, true}, {" 0", " 0", " 0", " 0", "0", " 0", " 0"}}),
    rowName<RoundCase>);

// ---- Lipped channel ---------------------------------------------------------------------------

struct ChannelCase {
  const char* name;
  LippedChannelInput in;
  LippedChannelTexts want;
};

class LippedChannelExamples : public testing::TestWithParam<ChannelCase> {};

TEST_P(LippedChannelExamples, ShowsTheTabulatedTexts) {
  const ChannelCase& c = GetParam();
  const Outcome<LippedChannelResult> o = computeLippedChannel(c.in);
  ASSERT_TRUE(o.ok());
  const LippedChannelResult& r = o.result;
  expectTexts(c.want, r.text);
}

//                             h       b      c      t       Ix         Wx        ix
//                             Iy         Wymax     Wymin     iy        x0        A        G
INSTANTIATE_TEST_SUITE_P(
    Rows, LippedChannelExamples,
    testing::Values(
        ChannelCase{"C_160x60x20x2p5",
                    {160, 60, 20, 2.5},
                    {" 160", " 60", " 20", " 2.5", " 305.22", " 38.15", " 6.27", " 38.68", " 20.5", " 9.4", " 2.23",
                     " 1.88", " 7.75", " 6.08"}},
        // No flange: the centroid lies outside the (zero) flange tip, so Wymin comes out negative.
        ChannelCase{"NoFlange_b0",
                    {160, 0, 20, 2.5},
                    {" 160", " 0", " 20", " 2.5", "", "", "", "", " .87", "-.87", "", "", "", ""}},
        // h = 0 is replaced before Wx; the echo shows the stand-in, which truncates to 0.
        ChannelCase{"NoWeb_h0", {0, 60, 20, 2.5}, {" 0", " 60", " 20", " 2.5", "", "", "", "", "", "", "", "", "", ""}},
        ChannelCase{"AllZero",
                    {0, 0, 0, 0},
                    {" 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}},
        // b equal to the guarded x0 (t = 0 leaves x0 = 0, replaced by 0.00001): the 1.05 widening
        // keeps Wymin a finite 0 instead of 0/0.
        ChannelCase{"WidthOnTheCentroid",
                    {160, 0.00001, 20, 0},
                    {" 160", " 0", " 20", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}}),
    rowName<ChannelCase>);

// ---- Lipped Z ---------------------------------------------------------------------------------

struct ZCase {
  const char* name;
  LippedZInput in;
  LippedZTexts want;
};

class LippedZExamples : public testing::TestWithParam<ZCase> {};

TEST_P(LippedZExamples, ShowsTheTabulatedTexts) {
  const ZCase& c = GetParam();
  const Outcome<LippedZResult> o = computeLippedZ(c.in);
  ASSERT_TRUE(o.ok());
  const LippedZResult& r = o.result;
  expectTexts(c.want, r.text);
}

//                      h      b      c      t       A        G        theta
//                      Ix1        ix1      Wxx1      Iy1       iy1      Wyy1
//                      Ix         ix       Wx1       Wx2       Iy        iy       Wy1      Wy2
INSTANTIATE_TEST_SUITE_P(
    Rows, LippedZExamples,
    testing::Values(
        // Wy2 = 10·Iy/e3 with e3 = b·cos r − e2 gives 11.285 (published 11.775); 10.313 would need
        // the t-term of e2 with its sign flipped. Wyy1 divides by the lip tip's distance
        // b − t/2 + 0.7071·c = 72.892 mm.
        ZCase{"Z_160x60x20x2p5", {160, 60, 20, 2.5}, {" 160",    " 60",      " 20",    " 2.5",    " 7.823",  " 6.141",
                                                      " 21.941", " 312.508", " 6.32",  " 39.063", " 73.972", " 3.074",
                                                      " 10.148", " 358.716", " 6.771", " 48.647", " 37.304", " 27.764",
                                                      " 1.883",  " 8.941",   " 11.285"}},
        // Wy2 is cut in single precision: 1000·Wy2 rounds onto 3017 as a single.
        ZCase{"Wy2CutInSingle_120x40x10x2", {120, 40, 10, 2}, {"", "", "", "", "", "", "", "", "", "",      "",
                                                               "", "", "", "", "", "", "", "", "", " 3.017"}}),
    rowName<ZCase>);

// ---- Inputs no formula can carry --------------------------------------------------------------

struct BadCase {
  const char* name;
  CheckStatus (*run)();
};

class SectionBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(SectionBadInput, ReportsInsteadOfShowingNonFiniteTexts) { EXPECT_EQ(CheckStatus::InputError, GetParam().run()); }

INSTANTIATE_TEST_SUITE_P(
    Rows, SectionBadInput,
    testing::Values(BadCase{"H_HugeHeight",
                            [] {
                              return computeHSection({1e300, 200, 6, 8, 200, 8}).status;
                            }},
                    BadCase{"Rect_ZeroHeight",
                            [] {
                              return computeRectTube({0, 80, 6}).status;
                            }},
                    BadCase{"Rect_ZeroWidth",
                            [] {
                              return computeRectTube({120, 0, 6}).status;
                            }},
                    BadCase{"Rect_HugeHeight",
                            [] {
                              return computeRectTube({1e300, 80, 6}).status;
                            }},
                    BadCase{"Round_HugeDiameter",
                            [] {
                              return computeRoundTube({1e300, 2.5, false}).status;
                            }},
                    BadCase{"Round_HugeBar",
                            [] {
                              return computeRoundTube({1e300, 0, true}).status;
                            }},
                    BadCase{"C_HugeHeight",
                            [] {
                              return computeLippedChannel({1e300, 60, 20, 2.5}).status;
                            }},
                    BadCase{"C_NegativeFlange",
                            [] {
                              return computeLippedChannel({160, -60, 20, 2.5}).status;
                            }},
                    BadCase{"Z_ZeroHeight",
                            [] {
                              return computeLippedZ({0, 60, 20, 2.5}).status;
                            }},
                    BadCase{"Z_ZeroThickness",
                            [] {
                              return computeLippedZ({160, 60, 20, 0}).status;
                            }},
                    BadCase{"Z_AllZero",
                            [] {
                              return computeLippedZ({0, 0, 0, 0}).status;
                            }},
                    BadCase{"Z_HugeHeight",
                            [] {
                              return computeLippedZ({1e300, 60, 20, 2.5}).status;
                            }},
                    // Negative lengths, and areas that come out negative from sizes no section has.
                    BadCase{"H_NegativeHeight",
                            [] {
                              return computeHSection({-300, 200, 6, 8, 200, 8}).status;
                            }},
                    BadCase{"H_NegativeFlange2",
                            [] {
                              return computeHSection({300, 200, 6, 8, 200, -8}).status;
                            }},
                    BadCase{"H_FlangesThickerThanTheHeight",
                            [] {
                              return computeHSection({10, 1, 6, 8, 1, 8}).status;
                            }},
                    BadCase{"Rect_NegativeWall",
                            [] {
                              return computeRectTube({120, 80, -6}).status;
                            }},
                    // Walls thicker than half a side or than the radius: no hollow section has them.
                    BadCase{"Rect_WallOverHalfTheHeight",
                            [] {
                              return computeRectTube({20, 80, 10.5f}).status;
                            }},
                    BadCase{"Rect_WallOverHalfTheWidth",
                            [] {
                              return computeRectTube({120, 20, 10.5f}).status;
                            }},
                    BadCase{"Round_WallOverTheRadius",
                            [] {
                              return computeRoundTube({89, 45, false}).status;
                            }},
                    // A zero diameter with a wall typed: formerly a negative weight (-.152) was shown.
                    BadCase{"Round_D0_Wall2p5",
                            [] {
                              return computeRoundTube({0, 2.5, false}).status;
                            }},
                    BadCase{"Round_NegativeDiameter",
                            [] {
                              return computeRoundTube({-89, 2.5, false}).status;
                            }},
                    BadCase{"Round_NegativeWall",
                            [] {
                              return computeRoundTube({89, -2.5, false}).status;
                            }},
                    BadCase{"C_OnlyAThickness",
                            [] {
                              return computeLippedChannel({0, 0, 0, 10}).status;
                            }},
                    BadCase{"Z_NegativeThickness",
                            [] {
                              return computeLippedZ({160, 60, 20, -2.5}).status;
                            }}),
    rowName<BadCase>);

// Every combination of awkward values in every box: a result is either reported as an error or
// made of texts that read back as finite numbers.
class AwkwardInputSweep : public testing::Test {
 protected:
  static constexpr double kValues[] = {0, -1, 2.5, 300, 1e-300, 1e300, -1e300};

  template <typename Texts>
  static void expectReadable(CheckStatus status, const Texts& texts, const std::string& where) {
    if (status != CheckStatus::Ok) return;
    for (const auto& [name, text] : fields(texts)) {
      ASSERT_FALSE(text.empty()) << where << " " << name;
      ASSERT_EQ(std::string::npos, text.find_first_of("nNiI")) << where << " " << name << text;
      ASSERT_TRUE(isFiniteNumber(val(text))) << where << " " << name;
    }
  }
};

TEST_F(AwkwardInputSweep, FourDimensionShapes) {
  for (double a : kValues)
    for (double b : kValues)
      for (double c : kValues)
        for (double d : kValues) {
          const std::string at =
              std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
          const auto ch = computeLippedChannel({a, b, c, d});
          expectReadable(ch.status, ch.result.text, "C " + at);
          const auto z = computeLippedZ({a, b, c, d});
          expectReadable(z.status, z.result.text, "Z " + at);
        }
}

TEST_F(AwkwardInputSweep, HSection) {
  for (double h : kValues)
    for (double b1 : kValues)
      for (double tw : kValues)
        for (double t1 : kValues)
          for (double b2 : kValues)
            for (double t2 : kValues) {
              const auto r = computeHSection({h, b1, tw, t1, b2, t2});
              expectReadable(r.status, r.result.text, "H");
              if (HasFatalFailure()) return;
            }
}

TEST_F(AwkwardInputSweep, Tubes) {
  for (double a : kValues)
    for (double b : kValues) {
      for (double t : kValues) {
        const auto r = computeRectTube({a, b, static_cast<float>(t)});
        expectReadable(r.status, r.result.text, "Rect");
      }
      const auto tube = computeRoundTube({a, b, false});
      expectReadable(tube.status, tube.result.text, "Round");
      const auto bar = computeRoundTube({a, b, true});
      expectReadable(bar.status, bar.result.text, "Bar");
    }
}

}  // namespace
}  // namespace ostrel::section
