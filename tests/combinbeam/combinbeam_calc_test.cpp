/*
 * Exercises the composite beam calculations through their public functions.
 * ComputeCompositeSection turns a CompositeInput into rounded label texts, raw values and
 * messages. FindEquivalentSteelSection searches for a steel section whose inertia matches the Yx
 * and Io of the last composite result, and several tests feed it a fresh composite result through
 * startReplacement. pickConcreteGrade, overhangFromSpan and effectiveWidth supply inputs, and the
 * parameterised suites check that bad inputs end in CheckStatus::InputError with no messages.
 */
#include "combinbeam/combinbeam_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ostrel::combinbeam {
namespace {

// Gathers the twelve label texts in a fixed order so a whole result compares as one vector; index
// 7 is Ao.
std::vector<std::string> labels(const CompositeTexts& t) {
  return {t.Ec, t.alphaE, t.As, t.Ys, t.Is, t.Ws1, t.Ws2, t.Ao, t.Yx, t.Io, t.Woc, t.Wos};
}

// A captureless lambda converts to this function pointer, so each parameterised case states only
// what differs from the default CompositeInput.
CompositeInput with(void (*f)(CompositeInput&)) {
  CompositeInput in;
  f(in);
  return in;
}

// The labels are in centimetre units, for example Ao = (1500·100/8.08 + 4380)/100 = 229.44, while
// neutralAxisDepth stays in millimetres.
TEST(CompositeSection, StartValuesGiveTheStartLabels) {
  const auto o = ComputeCompositeSection(CompositeInput{});
  ASSERT_TRUE(o.ok());
  EXPECT_TRUE(o.messages.empty());
  EXPECT_EQ(labels(o.result.texts),
            (std::vector<std::string>{"25500", "8.08", "43.8", "9.76", "4602.08", "471.52", "301.97", "229.44", "38.27",
                                      "50158.96", "4277.15", "1310.56"}));
  EXPECT_FALSE(o.result.slabReworked);
  EXPECT_NEAR(o.result.neutralAxisDepth, 117.27, 0.005);
}

// With a 6000 mm wide, 200 mm thick slab the axis lies 71.31 mm down, inside the slab and above
// 0.6·200 = 120 mm, so the slab is reworked and one message is raised.
TEST(CompositeSection, StiffSlabIsReworkedWithoutTheConcreteBelowTheAxis) {
  CompositeInput in;
  in.be = 6000;
  in.hc1 = 200;
  const auto o = ComputeCompositeSection(in);
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0],
            (Message{"中和轴在混凝土板内，且混凝土受压区高度小于0.6hc1 ！", "提示", MessageIcon::Exclamation}));
  EXPECT_TRUE(o.result.slabReworked);
  EXPECT_NEAR(o.result.neutralAxisDepth, 71.31, 0.005);
  EXPECT_EQ(o.result.texts.Io, "94975.12");
  EXPECT_EQ(o.result.texts.Woc, "13318.18");
  EXPECT_EQ(o.result.texts.Wos, "1796.43");
  EXPECT_EQ(o.result.texts.Ao, "1528.95");
  EXPECT_EQ(o.result.texts.Yx, "48.85");
}

TEST(CompositeSection, CreepDoublesTheRatioButTheLabelShowsItUndoubled) {
  CompositeInput in;
  in.creep = true;
  const auto o = ComputeCompositeSection(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.texts.alphaE, "8.08");
  // The slab counts as be·hc1/16.16 mm²: Ao = r2((1500·100/16.16 + 4380)/100).
  EXPECT_EQ(o.result.texts.Ao, "136.62");
  // Halving Ec (25500/12750 = 2) doubles αE without creep, so this section must match the creep
  // one in everything but the αE label.
  CompositeInput doubled;
  doubled.Ec = 12750;  // αE = 16.16 without creep
  const auto d = ComputeCompositeSection(doubled);
  EXPECT_EQ(d.result.texts.alphaE, "16.16");
  EXPECT_EQ(labels(o.result.texts)[7], labels(d.result.texts)[7]);
  EXPECT_EQ(o.result.texts.Io, d.result.texts.Io);
  EXPECT_EQ(o.result.texts.Wos, d.result.texts.Wos);
}

// With no reinforcement near a support, nothing but the steel is left, so the composite labels
// equal the steel ones.
TEST(CompositeSection, NearSupportWithoutReinforcementIsTheSteelAlone) {
  CompositeInput in;
  in.region = Region::NearSupport;
  in.Ar = 0;
  const auto o = ComputeCompositeSection(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.texts.Ao, o.result.texts.As);
  EXPECT_EQ(o.result.texts.Yx, o.result.texts.Ys);
  EXPECT_EQ(o.result.texts.Io, o.result.texts.Is);
  EXPECT_TRUE(o.messages.empty());
}

TEST(CompositeSection, NearSupportCountsOnlyTheReinforcement) {
  CompositeInput in;
  in.region = Region::NearSupport;
  const auto o = ComputeCompositeSection(in);
  ASSERT_TRUE(o.ok());
  // Ao = 1300 + 4380 mm²; yx = (4380·97.6 + 1300·470)/5680 = 1038488/5680 = 182.83 mm.
  EXPECT_EQ(o.result.texts.Ao, "56.8");
  EXPECT_EQ(o.result.texts.Yx, "18.28");
  // The depth is measured down from the slab top over 250 + 150 + 100 = 500 mm of steel, haunch
  // and slab, so it is 500 − yx.
  EXPECT_NEAR(o.result.neutralAxisDepth, 500 - 182.83, 0.01);
}

// The limits themselves still make a section: no haunch, and near a support no reinforcement (in
// the mid-span region the reinforcement is not used, whatever it holds).
TEST(CompositeSection, NoHaunchAndUnusedReinforcementAreAccepted) {
  CompositeInput in;
  in.hc2 = 0;
  in.Ar = -1;
  EXPECT_TRUE(hasCompositeGeometry(in));
  EXPECT_TRUE(ComputeCompositeSection(in).ok());
  // Near a support the negative Ar now counts, so the geometry check fails.
  in.region = Region::NearSupport;
  EXPECT_FALSE(hasCompositeGeometry(in));
  // With both reinforcement values zero the near-support section is the steel alone and still
  // computes.
  in.Ar = 0;
  in.ar = 0;
  EXPECT_TRUE(ComputeCompositeSection(in).ok());
}

// name becomes the test name, which is why C7.5 is written C7_5; Ec is the expected modulus and
// warns says whether a warning is expected.
struct GradeCase {
  const char* name;
  const char* grade;
  int Ec;
  bool warns;
};
class ConcreteGradePick : public ::testing::TestWithParam<GradeCase> {};
// The C20 and C40 cases expect no warning, so both ends of the range count as inside it.
TEST_P(ConcreteGradePick, SetsEcAndWarnsOutsideC20ToC40) {
  const auto pick = pickConcreteGrade(GetParam().grade);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->Ec, GetParam().Ec);
  EXPECT_EQ(pick->warning.has_value(), GetParam().warns);
  if (pick->warning) {
    EXPECT_EQ(*pick->warning, (Message{"现浇楼盖混凝土不宜低于C20、不宜高于C40！", "注意", MessageIcon::Exclamation}));
  }
}
INSTANTIATE_TEST_SUITE_P(Grades, ConcreteGradePick,
                         ::testing::Values(GradeCase{"C7_5", "C7.5", 14500, true}, GradeCase{"C15", "C15", 22000, true},
                                           GradeCase{"C20", "C20", 25500, false}, GradeCase{"C40", "C40", 32500, false},
                                           GradeCase{"C45", "C45", 33500, true}, GradeCase{"C60", "C60", 36000, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The text must equal a listed grade exactly: lower case and unlisted grades give an empty result.
TEST(ConcreteGradePick, UnlistedTextPicksNothing) {
  EXPECT_FALSE(pickConcreteGrade("c20"));
  EXPECT_FALSE(pickConcreteGrade("C22"));
}

// Inputs for which a divisor that no guard covers vanishes, or a value overflows.
struct BadCase {
  const char* name;
  CompositeInput in;
};
class CompositeInputError : public ::testing::TestWithParam<BadCase> {};
// Each bad input gives the error status alone, with no message for the user.
TEST_P(CompositeInputError, NoResultIsDefined) {
  const auto o = ComputeCompositeSection(GetParam().in);
  EXPECT_EQ(o.status, CheckStatus::InputError);
  EXPECT_TRUE(o.messages.empty());
}
// AllZero assigns the members in declaration order, leaving only the twelfth nonzero; Overflow's
// hs = 1e300 makes squared terms exceed the double range.
INSTANTIATE_TEST_SUITE_P(
    Bad, CompositeInputError,
    ::testing::Values(BadCase{"AllZero", with([](CompositeInput& i) { i = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25500}; })},
                      // Every area zero: the steel centroid Ys is 0 and divides the modulus.
                      BadCase{"NoSteel", with([](CompositeInput& i) { i.b1 = i.b2 = i.tw = 0; })},
                      BadCase{"ZeroEc", with([](CompositeInput& i) { i.Ec = 0; })},
                      BadCase{
                          "Overflow",
                          with([](CompositeInput& i) { i.hs = 1e300; }),
                      },
                      // Dimensions that make no section. Negative thicknesses used to give negative
                      // inertias as results; a negative slab width or haunch could bring the neutral
                      // axis to the steel bottom or the slab top to the steel centroid, where only the
                      // 0.00001 stand-in divided.
                      BadCase{"NegativeTopFlangeThickness", with([](CompositeInput& i) { i.t2 = -10; })},
                      BadCase{"ZeroWebThickness", with([](CompositeInput& i) { i.tw = 0; })},
                      BadCase{"NegativeBottomFlangeWidth", with([](CompositeInput& i) { i.b1 = -200; })},
                      BadCase{"FlangesFillTheHeight", with([](CompositeInput& i) { i.t1 = 240; })},
                      BadCase{"NegativeSlabWidth", with([](CompositeInput& i) { i.be = -580.0 * 8.08; })},
                      BadCase{"ZeroSlabThickness", with([](CompositeInput& i) { i.hc1 = 0; })},
                      BadCase{"NegativeHaunch", with([](CompositeInput& i) { i.hc2 = -200; })},
                      BadCase{"NegativeReinforcementNearSupport", with([](CompositeInput& i) {
                                i.region = Region::NearSupport;
                                i.Ar = -1300;
                              })},
                      BadCase{"HeightNotANumber", with([](CompositeInput& i) { i.hs = std::nan(""); })}),
    [](const auto& i) { return std::string(i.param.name); });

// The default sizes with the last Yx and Io; Yx is a label value in centimetres, which is why
// tests multiply it by 10 to compare with heights in millimetres.
ReplacementInput startReplacement(const CompositeResult& r) {
  return {250, 100, 150, 200, 10, 6, LastComposite{r.Yx, r.Io}};
}

// H = 250 + 100 + 150 = 500 and the section text lists H, 200, w in parentheses, 6, 10 and a in
// parentheses; 44 is met within the tightest tolerance, 1/1000.
TEST(EquivalentSteelSection, StartValuesFindA44AtOnePerMille) {
  const auto c = ComputeCompositeSection(CompositeInput{});
  const auto o = FindEquivalentSteelSection(startReplacement(c.result));
  ASSERT_TRUE(o.ok());
  EXPECT_TRUE(o.messages.empty());
  ASSERT_EQ(o.result.found, ReplacementFound::Found);
  EXPECT_EQ(o.result.a, 44.0f);
  EXPECT_EQ(o.result.w, 276);
  EXPECT_EQ(o.result.tolerance, 0.001);
  EXPECT_EQ(o.result.sectionText, "H：  500* 200*( 276)* 6* 10*( 44)");
  EXPECT_EQ(o.result.toleranceText, "误差率：1/ 1000");
}

// With no last composite the search reports NotComputed with one message rather than an error
// status.
TEST(EquivalentSteelSection, BeforeAnyCalculationSaysSo) {
  const auto o = FindEquivalentSteelSection({250, 100, 150, 200, 10, 6, std::nullopt});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.found, ReplacementFound::NotComputed);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{"组合截面尚未进行计算！", "注意", MessageIcon::Exclamation}));
}

// No thickness brings the inertia near 1e9, so the result is NotFound, the section text stays
// empty and one message is raised.
TEST(EquivalentSteelSection, NoThicknessWithinOnePercentIsNotFound) {
  // Io far above anything a 500 mm section can reach.
  const auto o = FindEquivalentSteelSection({250, 100, 150, 200, 10, 6, LastComposite{38.27, 1e9}});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.found, ReplacementFound::NotFound);
  EXPECT_TRUE(o.result.sectionText.empty());
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{"无法找到符合条件的截面！", "注意", MessageIcon::Exclamation}));
}

TEST(EquivalentSteelSection, OnlyTheLoosestStepReachesATargetAboveTheThinnestFlange) {
  // The start section's I falls from 1.045·Io at a = 1 as a grows (and swings wildly where the
  // denominator of w nears 0, at a ≈ 235); a target 4.9 % above Io is met by no a within 1/1000
  // but within 1/100 at a = 1.
  const auto c = ComputeCompositeSection(CompositeInput{});
  ReplacementInput in = startReplacement(c.result);
  // 52616.75 = 50158.96 × 1.049, the default Io raised by 4.9 %.
  in.last->Io = 52616.75;
  const auto o = FindEquivalentSteelSection(in);
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(o.result.found, ReplacementFound::Found);
  EXPECT_EQ(o.result.tolerance, 0.01);
  EXPECT_EQ(o.result.a, 1.0f);
  EXPECT_EQ(o.result.toleranceText, "误差率：1/ 100");
  EXPECT_TRUE(o.messages.empty());
}

// The stiff-slab example: the start section with be = 6000 and hc1 = 200. At a = 2·(H − Y) = 223 the
// denominator of w vanishes; that thickness is passed over and the search goes on to a = 182 within
// 1/100. (The search used to stop there with "输入数据有误！".)
TEST(EquivalentSteelSection, PassesOverTheThicknessWhereTheDenominatorVanishes) {
  CompositeInput stiff;
  stiff.be = 6000;
  stiff.hc1 = 200;
  const auto c = ComputeCompositeSection(stiff);
  ASSERT_TRUE(c.ok());
  ASSERT_EQ(c.result.texts.Yx, "48.85");
  const double H = 250 + 200 + 150;
  // 600 − 10·48.85 = 111.5 and 2·111.5 = 223 exactly, so a = 223 truly zeros the denominator.
  ASSERT_EQ(2 * (H - 10 * c.result.Yx), 223.0);
  const auto o = FindEquivalentSteelSection({250, 200, 150, 200, 10, 6, LastComposite{c.result.Yx, c.result.Io}});
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(o.result.found, ReplacementFound::Found);
  EXPECT_EQ(o.result.a, 182.0f);
  EXPECT_EQ(o.result.tolerance, 0.01);
  EXPECT_GT(o.result.w, 0);
  EXPECT_EQ(o.result.toleranceText, "误差率：1/ 100");
  // rfind from position 0 matches only at the start, so this checks a prefix; the H here is 250 +
  // 200 + 150 = 600.
  EXPECT_EQ(o.result.sectionText.rfind("H：  600* 200*(", 0), 0u) << o.result.sectionText;
  EXPECT_TRUE(o.messages.empty());
}

// Sizes that make no steel section are refused before the search: with hs = 0 the search used to run
// through every thickness at every tolerance.
struct ReplacementSizeCase {
  const char* name;
  ReplacementInput in;
};
class ReplacementSizes : public ::testing::TestWithParam<ReplacementSizeCase> {};
// These sizes are refused before any search, with no message.
TEST_P(ReplacementSizes, AreTheInputError) {
  const auto o = FindEquivalentSteelSection(GetParam().in);
  EXPECT_EQ(o.status, CheckStatus::InputError);
  EXPECT_TRUE(o.messages.empty());
}
INSTANTIATE_TEST_SUITE_P(
    Bad, ReplacementSizes,
    ::testing::Values(
        ReplacementSizeCase{"ZeroHeight", {0, 100, 150, 200, 10, 6, LastComposite{38.27, 50158.96}}},
        ReplacementSizeCase{"NegativeSlab", {250, -100, 150, 200, 10, 6, LastComposite{38.27, 50158.96}}},
        ReplacementSizeCase{"NegativeHaunch", {250, 100, -150, 200, 10, 6, LastComposite{38.27, 50158.96}}},
        ReplacementSizeCase{"ZeroBottomFlange", {250, 100, 150, 0, 10, 6, LastComposite{38.27, 50158.96}}},
        ReplacementSizeCase{"FlangeAsThickAsTheBeam", {250, 100, 150, 200, 250, 6, LastComposite{38.27, 50158.96}}},
        ReplacementSizeCase{"ZeroWeb", {250, 100, 150, 200, 10, 0, LastComposite{38.27, 50158.96}}}),
    [](const auto& i) { return std::string(i.param.name); });

struct OverhangCase {
  const char* name;
  float span;
  float hc1;
  double b;
};
class Overhang : public ::testing::TestWithParam<OverhangCase> {};
// The expected values fit min(span/6, 6·hc1) plus 0.5, truncated toward zero: 6003/6 + 0.5 = 1001,
// 6·100.25 + 0.5 = 602.0 and −1000 + 0.5 = −999.5, which gives −999.
TEST_P(Overhang, IsTheSmallerOfASixthOfTheSpanAndSixSlabThicknesses) {
  const auto b = overhangFromSpan(GetParam().span, GetParam().hc1);
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, GetParam().b);
}
INSTANTIATE_TEST_SUITE_P(
    Rule, Overhang,
    ::testing::Values(OverhangCase{"StartSlabLimits", 6000, 100, 600},
                      OverhangCase{"ThickSlabSpanLimits", 6000, 200, 1000},
                      OverhangCase{"HalfSixthRoundsUp", 6003, 200, 1001},
                      OverhangCase{"EqualTakesSpan", 3600, 100, 600},
                      OverhangCase{"HalfSlabRoundsUp", 6000, 100.25f, 602}, OverhangCase{"ZeroSpan", 0, 100, 0},
                      OverhangCase{"NegativeSpanTruncatesTowardZero", -6000, 100, -999},
                      OverhangCase{"HugeSpanSlabLimits", std::numeric_limits<float>::max(), 100, 600}),
    [](const auto& i) { return std::string(i.param.name); });

// With both inputs infinite no finite width exists, so the result is empty.
TEST(Overhang, NoFiniteWidthGivesNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(overhangFromSpan(inf, inf));
}

// The three widths are summed in the order shown with no rounding; 1e308 + 1e308 exceeds the
// double range and is an input error, and zero overhangs are allowed.
TEST(EffectiveWidth, IsTheUnroundedSum) {
  const auto o = effectiveWidth(300, 600, 600);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result, 1500);
  EXPECT_EQ(effectiveWidth(300.25, 0.1, 0.5f).result, (300.25 + 0.1) + 0.5);
  EXPECT_EQ(effectiveWidth(1e308, 1e308, 0).status, CheckStatus::InputError);
  EXPECT_EQ(effectiveWidth(300, 0, 0).result, 300);  // an edge beam without overhangs
}

// The slab width over the beam must be positive and each overhang must not be negative.
TEST(EffectiveWidth, ANonPositiveSlabOverTheBeamOrANegativeOverhangIsRefused) {
  EXPECT_EQ(effectiveWidth(0, 600, 600).status, CheckStatus::InputError);
  EXPECT_EQ(effectiveWidth(300, -999, 600).status, CheckStatus::InputError);
  EXPECT_EQ(effectiveWidth(300, 600, -999).status, CheckStatus::InputError);
}

}  // namespace
}  // namespace ostrel::combinbeam
