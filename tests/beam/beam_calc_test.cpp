/*
 * Tests the simple-beam check directly, without a window. Field texts are parsed into
 * SimpleBeamInput and checked against a bending strength f and a shear strength fv. The result is
 * an Outcome holding a status, a BeamResult and the messages the window would show. The default
 * texts reproduce the worked example. The other tests move one input at a time to reach the zero
 * guards, float rounding, the deflection-limit parser, the relation and verdict each check prints,
 * and the inputs refused as an input error.
 */
#include "beam/beam_calc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ostrel::beam {
namespace {

// The worked example: span 6, spacing 3, loads 3 and 2 with factors 1.2 and 1.4, limit 1/250, and
// the section values of the H-section.
BeamFieldTexts defaultTexts() {
  BeamFieldTexts t;
  t.L = "6";
  t.B = "3";
  t.g = "3";
  t.q = "2";
  t.gammaG = "1.2";
  t.gammaQ = "1.4";
  t.deflectionLimit = "1/250";
  t.Ix = "11221.81";
  t.Wx = "641.24";
  t.Sx = "357.26";
  t.G = "40.85";
  t.tf = "8";
  t.tw = "6";
  t.gammaX = "1.05";
  return t;
}

// qk = 3 + 2 = 5 and qd = 1.2·3 + 1.4·2 = 6.4, and times the spacing 3 they give 15 and 19.2. σ =
// 1000·88.6/(641.24·1.05) = 131.59, and r = 6000/11.24 ≈ 533.8, the span over the midspan
// deflection.
TEST(BeamCheck, DefaultsGiveTheWorkedExample) {
  const Outcome<BeamResult> c = checkBeam(defaultTexts(), 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  const BeamResult& r = c.result;
  EXPECT_EQ(r.qk, 5);
  EXPECT_DOUBLE_EQ(r.qd, 6.4);
  EXPECT_EQ(r.qkl, 15);
  EXPECT_EQ(r.qdl, 19.2);
  EXPECT_EQ(r.Mmax, 88.6);
  EXPECT_EQ(r.Vmax, 59.07f);
  EXPECT_EQ(r.sigma, 131.59);
  EXPECT_EQ(r.tau, 31.34);
  EXPECT_EQ(r.fd, 11.24);
  EXPECT_EQ(r.r, 533.8);
  EXPECT_TRUE(r.allPassed());
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(c.messages[0].title, "校核结果");
  EXPECT_EQ(r.line1, "弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok! ");
  EXPECT_EQ(r.line2, "支座最大剪应力 τ=  31.34N/mm2 <  抗剪设计值  fv : 125N/mm2 ok! ");
  EXPECT_EQ(r.line3, "跨中挠度相对值 1/［］= 1/ 533.8 <  挠度控制值 1/［］:1/ 250 ok! ");
  // The message joins the three lines with carriage returns, and the single message box shows
  // exactly that text.
  EXPECT_EQ(r.message(), r.line1 + "\r" + r.line2 + "\r" + r.line3);
  EXPECT_EQ(c.messages[0].text, r.message());
}

TEST(BeamCheck, SpacingIsHeldInSinglePrecision) {
  // 0.7 as a float is 0.699999988: the characteristic line load truncates to 6.99, not 7.
  BeamFieldTexts t = defaultTexts();
  t.B = "0.7";
  t.g = "6";
  t.q = "4";
  const Outcome<BeamResult> c = checkBeam(t, 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  // qk = 6 + 4 = 10 exactly; only the product with the float spacing loses the last hundredth.
  EXPECT_EQ(c.result.qk, 10);
  EXPECT_EQ(c.result.qkl, 6.99);
}

// A zero or unreadable Wx, Ix or tw is replaced by 0.0001 rather than refused. The check still
// runs, σ becomes about 8.4e8, and bending fails.
TEST(BeamCheck, ZeroGuardsReplaceSectionValues) {
  BeamFieldTexts t = defaultTexts();
  t.Wx = "0";
  t.Ix = "abc";
  t.tw = "";
  const Outcome<BeamResult> c = checkBeam(t, 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  EXPECT_EQ(c.result.Wx, 0.0001);
  EXPECT_EQ(c.result.Ix, 0.0001);
  EXPECT_EQ(c.result.tw, 0.0001);
  EXPECT_NEAR(c.result.sigma, 1000 * 88.6 / (0.0001 * 1.05f), 0.01);
  EXPECT_TRUE(c.result.bending.failed);
  EXPECT_EQ(c.result.bending.word, " false! ");
  EXPECT_EQ(c.result.relation.bending, " > ");
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0].icon, MessageIcon::Stop);
}

// With span 0 the deflection is guarded to 0.0001, so r = 0/0.0001 = 0. That falls short of 250
// and fails, while bending, with no span, passes.
TEST(BeamCheck, ZeroSpanGuardsTheDeflection) {
  BeamFieldTexts t = defaultTexts();
  t.L = "0";
  const Outcome<BeamResult> c = checkBeam(t, 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  EXPECT_EQ(c.result.fd, 0.0001);
  EXPECT_EQ(c.result.r, 0);
  EXPECT_TRUE(c.result.deflection.failed);
  EXPECT_FALSE(c.result.bending.failed);
  // Deflection prints 1/r against 1/n, so the failing r = 0 reads as " > ".
  EXPECT_EQ(c.result.line3, "跨中挠度相对值 1/［］= 1/ 0 >  挠度控制值 1/［］:1/ 250 false! ");
}

TEST(BeamCheck, OpenLimitNeverFailsTheDeflection) {
  BeamFieldTexts t = defaultTexts();
  // A limit read as n = 0 lets the deflection pass even at r = 0.
  t.deflectionLimit = "1/";
  t.L = "0";  // r = 0, which a limit of 250 would fail
  const Outcome<BeamResult> c = checkBeam(t, 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  EXPECT_EQ(c.result.input.n, 0);
  EXPECT_FALSE(c.result.deflection.failed);
}

// One deflection-limit text, whether it parses, and the n it should give.
struct LimitCase {
  const char* name;
  const char* text;
  bool readable;
  double n;
};

class DeflectionLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(DeflectionLimit, ReadsFromTheThirdCharacter) {
  const LimitCase& c = GetParam();
  // n starts at -1 so a successful read is seen to write it. Unreadable texts are checked only for
  // the false return.
  double n = -1;
  EXPECT_EQ(readDeflectionLimit(c.text, n), c.readable);
  if (c.readable) {
    EXPECT_EQ(n, c.n);
  }
}

// The number is read after the first two characters, whatever they are. Characters are counted,
// not bytes, so a full-width slash counts once, and a text of fewer than two characters is
// unreadable.
INSTANTIATE_TEST_SUITE_P(Texts, DeflectionLimit,
                         ::testing::Values(LimitCase{"listed", "1/250", true, 250},
                                           LimitCase{"blankAfterSlash", "1/ 300", true, 300},
                                           LimitCase{"slashOnly", "1/", true, 0},
                                           LimitCase{"anyTwoLeadingCharacters", "L/400", true, 400},
                                           LimitCase{"fullWidthSlashIsOneCharacter", "1／600", true, 600},
                                           LimitCase{"oneCharacter", "1", false, 0}, LimitCase{"empty", "", false, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Which relation and verdict each check shows, from inputs that put σ, τ or r exactly on its limit.
struct RelationCase {
  const char* name;
  // Moves the parsed default input onto the case's limit.
  std::function<void(SimpleBeamInput&)> adjust;
  // Expected relation plus verdict for bending, then shear and deflection below.
  const char* bending;
  const char* shear;
  const char* deflection;
};

// The parse is checked with EXPECT because a helper that returns a value cannot use ASSERT.
SimpleBeamInput defaultInput() {
  SimpleBeamInput in;
  EXPECT_TRUE(readSimpleBeamInput(defaultTexts(), 215, 125, in));
  return in;
}

class BeamRelations : public ::testing::TestWithParam<RelationCase> {};

TEST_P(BeamRelations, FollowTheFailingChecks) {
  const RelationCase& c = GetParam();
  SimpleBeamInput in = defaultInput();
  c.adjust(in);
  // This overload takes the parsed input, so cases set fields directly without going through text.
  const Outcome<BeamResult> check = checkBeam(in);
  ASSERT_EQ(check.status, CheckStatus::Ok);
  const BeamResult& r = check.result;
  EXPECT_EQ(r.relation.bending + r.bending.word, c.bending);
  EXPECT_EQ(r.relation.shear + r.shear.word, c.shear);
  EXPECT_EQ(r.relation.deflection + r.deflection.word, c.deflection);
  ASSERT_EQ(check.messages.size(), 1u);
  // There is one message box in every case, with Exclamation only when all three checks pass.
  EXPECT_EQ(check.messages[0].icon, r.allPassed() ? MessageIcon::Exclamation : MessageIcon::Stop);
}

// Mmax is 88.6 with the defaults: Wx 443 and γx 1 give σ = 200 exactly.
void sigmaOf200(SimpleBeamInput& in) {
  in.Wx = 443;
  in.gammaX = 1;
  in.f = 200;
}

// An exact σ = f reads " = " when the other checks pass but " < " once shear fails. allFail puts f
// 100 below σ 131.59, fv 30 below τ 31.34, and n 600 above r 533.8.
INSTANTIATE_TEST_SUITE_P(
    Checks, BeamRelations,
    ::testing::Values(RelationCase{"allBelow", [](SimpleBeamInput&) {}, " <  ok! ", " <  ok! ", " <  ok! "},
                      RelationCase{"sigmaEqualsF", sigmaOf200, " =  ok! ", " <  ok! ", " <  ok! "},
                      RelationCase{"sigmaEqualsFWithShearFailing",
                                   [](SimpleBeamInput& in) {
                                     sigmaOf200(in);
                                     in.fv = 31;
                                   },
                                   " <  ok! ", " >  false! ", " <  ok! "},
                      RelationCase{"rEqualsN", [](SimpleBeamInput& in) { in.n = 533.8; }, " <  ok! ", " <  ok! ",
                                   " =  ok! "},
                      RelationCase{"tauAndREqual",
                                   [](SimpleBeamInput& in) {
                                     in.n = 533.8;
                                     in.fv = 0;
                                     in.Sx = 1e-30f;  // τ truncates to 0 = fv (an Sx of 0 is no section)
                                   },
                                   " <  ok! ", " =  ok! ", " =  ok! "},
                      RelationCase{"allFail",
                                   [](SimpleBeamInput& in) {
                                     in.f = 100;
                                     in.fv = 30;
                                     in.n = 600;
                                   },
                                   " >  false! ", " >  false! ", " >  false! "}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct BadInputCase {
  const char* name;
  // Spoils one field of the default texts.
  std::function<void(BeamFieldTexts&)> adjust;
};

class BeamBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BeamBadInput, HasNoResult) {
  BeamFieldTexts t = defaultTexts();
  GetParam().adjust(t);
  EXPECT_EQ(checkBeam(t, 215, 125).status, CheckStatus::InputError);
}

// A gammaX of 0, an unreadable one, or 1e-50 (too small for a float) leaves no usable factor. A
// one-character limit is unreadable. L 1e300 and B 1e40 (beyond the float range) are refused as
// too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, BeamBadInput,
    ::testing::Values(BadInputCase{"zeroPlasticFactor", [](BeamFieldTexts& texts) { texts.gammaX = "0"; }},
                      BadInputCase{"plasticFactorNotANumber", [](BeamFieldTexts& texts) { texts.gammaX = "x"; }},
                      BadInputCase{"plasticFactorBelowSingleRange",
                                   [](BeamFieldTexts& texts) { texts.gammaX = "1e-50"; }},
                      BadInputCase{"limitTooShort", [](BeamFieldTexts& texts) { texts.deflectionLimit = "2"; }},
                      BadInputCase{"hugeSpan", [](BeamFieldTexts& texts) { texts.L = "1e300"; }},
                      BadInputCase{"spacingBeyondSingle", [](BeamFieldTexts& texts) { texts.B = "1e40"; }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Sizes no beam can have; a 0 where the check guards it (span, Ix, Wx, tw) is covered above.
struct SizeCase {
  const char* name;
  // Member pointer to the BeamFieldTexts field the case overwrites.
  std::string BeamFieldTexts::*field;
  const char* text;
};

class SizeOutOfRange : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeOutOfRange, HasNoResult) {
  BeamFieldTexts t = defaultTexts();
  t.*GetParam().field = GetParam().text;
  EXPECT_EQ(checkBeam(t, 215, 125).status, CheckStatus::InputError);
}

// Negative sizes are refused, and so is a zero spacing, Sx or flange thickness, none of which has
// a zero guard.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeOutOfRange,
                         ::testing::Values(SizeCase{"negativeSpan", &BeamFieldTexts::L, "-6"},
                                           SizeCase{"zeroSpacing", &BeamFieldTexts::B, "0"},
                                           SizeCase{"negativeSpacing", &BeamFieldTexts::B, "-3"},
                                           SizeCase{"negativeIx", &BeamFieldTexts::Ix, "-11221.81"},
                                           SizeCase{"negativeWx", &BeamFieldTexts::Wx, "-641.24"},
                                           SizeCase{"zeroSx", &BeamFieldTexts::Sx, "0"},
                                           SizeCase{"negativeSelfWeight", &BeamFieldTexts::G, "-40.85"},
                                           SizeCase{"zeroFlange", &BeamFieldTexts::tf, "0"},
                                           SizeCase{"negativeWeb", &BeamFieldTexts::tw, "-6"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Negative loads and an unreadable G still return Ok. qk = 3 + (-20) = -17, and the deflection
// check fails.
TEST(BeamCheck, NegativeAndOddInputsStillGiveFiniteResults) {
  // Loads are taken as they come. (A negative span used to be computed here too; it is now refused,
  // see SizeOutOfRange.negativeSpan: a beam cannot be -6 m long.)
  BeamFieldTexts t = defaultTexts();
  t.q = "-20";
  t.Sx = "1e-30";
  t.G = "kg";
  const Outcome<BeamResult> c = checkBeam(t, 215, 125);
  ASSERT_EQ(c.status, CheckStatus::Ok);
  EXPECT_EQ(c.result.qk, -17);
  EXPECT_EQ(c.result.tau, 0);  // a vanishing Sx truncates to no stress at all
  EXPECT_TRUE(c.result.deflection.failed);
}

}  // namespace
}  // namespace ostrel::beam
