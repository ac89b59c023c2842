/*
 * Exercises the connection check on its own. The default input passes with the worked values
 * shown, and single changes to bolt count, plate thickness or plate strength name the failing
 * part. Sizes no connection can have are refused as input errors. The text readers are pinned case
 * by case: bolt counts are rounded half to even into a 16-bit range, plate strength goes by grade
 * and thickness band, and the width, thickness, bolt-size and slip-coefficient fields have their
 * guards and defaults checked.
 */
#include "beam/connection_calc.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel::beam {
namespace {

// The beam window's defaults: V 59.07, plate width 350 - 60.
ConnectionInput defaultConnection() {
  ConnectionInput in;
  in.V = 59.07f;
  // 290 is the default section height of 350 less 60, the figure defaultPlateWidth gives further
  // down.
  in.Lp = plateWidth("290");
  return in;
}

TEST(ConnectionCheck, DefaultsPass) {
  const Outcome<ConnectionResult> o = checkConnection(defaultConnection());
  ASSERT_EQ(o.status, CheckStatus::Ok);
  const ConnectionResult& r = o.result;
  // Compared exactly, because the resistance of one bolt is cut to one decimal, as the boundary
  // test below traces.
  EXPECT_EQ(r.Nvb, 48.8);
  // Three bolts at 48.8 each give 146.4, well above the shear of 59.07.
  EXPECT_DOUBLE_EQ(r.boltsNvb, 146.4);
  // The shear in N is divided by the net plate section. The width 290 less three 22 mm holes is
  // 224, and times a 10 mm plate that is 2240 mm², so τ = 59070 / 2240 ≈ 26.37.
  EXPECT_NEAR(r.tau, 59070.0 / ((290 - 66) * 10), 1e-3);
  EXPECT_FALSE(r.bolts.failed);
  EXPECT_FALSE(r.plate.failed);
  EXPECT_EQ(r.message, "螺栓、连接板抗剪均满足要求！");
  // A pass gives one message whose text is the result message, shown with the exclamation icon;
  // the failures below use the stop icon instead.
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(o.messages[0].title, "验算结果");
  EXPECT_EQ(o.messages[0].text, r.message);
}

struct FailureCase {
  const char* name;
  std::int16_t n;
  double t;
  float fvp;
  const char* message;
};

class ConnectionFailures : public ::testing::TestWithParam<FailureCase> {};

// A failing part is still a result, so the status stays Ok and only the message and its icon
// change.
TEST_P(ConnectionFailures, NameTheFailingPart) {
  const FailureCase& c = GetParam();
  ConnectionInput in = defaultConnection();
  in.n = c.n;
  in.t = c.t;
  in.fvp = c.fvp;
  const Outcome<ConnectionResult> o = checkConnection(in);
  ASSERT_EQ(o.status, CheckStatus::Ok);
  EXPECT_EQ(o.result.message, c.message);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].icon, MessageIcon::Stop);
}

// With the default shear of 59.07, no bolts or one bolt at 48.8 fall short, while three bolts give
// 146.4. A 0.1 mm plate leaves 22.4 mm² of net section, so τ ≈ 2637, far above 125.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectionFailures,
                         ::testing::Values(
                             // No bolts carry nothing, whatever the shear.
                             FailureCase{"noBolts", 0, 10, 125, "螺栓抗剪不满足要求！\r连接板抗剪满足要求！"},
                             FailureCase{"onePlateTooThin", 3, 0.1, 125, "螺栓抗剪满足要求！\r连接板抗剪不满足要求！"},
                             FailureCase{"bothFail", 1, 0.1, 125, "螺栓抗剪不满足要求！\r连接板抗剪不满足要求！"},
                             // τ = 26.37 just above a strength of 26.
                             FailureCase{"plateStrengthJustBelow", 3, 10, 26,
                                         "螺栓抗剪满足要求！\r连接板抗剪不满足要求！"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// One bolt with P 155 and μ 0.35 gives a resistance equal to the shear as both are shown, and the
// check must not count the shear as exceeding it.
TEST(ConnectionCheck, ShearEqualToResistancePasses) {
  ConnectionInput in = defaultConnection();
  in.V = 48.8f;
  in.n = 1;
  in.P = 155;
  in.mu = 0.35f;
  // Nvb = trunc(488.24...)/10 = 48.8 and V = 48.8 held as single is 48.79999924.
  const Outcome<ConnectionResult> o = checkConnection(in);
  ASSERT_EQ(o.status, CheckStatus::Ok);
  EXPECT_FALSE(o.result.bolts.failed);
}

// A net width of zero leaves nothing to divide by, so the check refuses the input instead of
// giving a stress.
TEST(ConnectionCheck, NoNetWidthHasNoResult) {
  ConnectionInput in = defaultConnection();
  in.Lp = 66;  // 3 holes of 22 mm take the whole plate
  EXPECT_EQ(checkConnection(in).status, CheckStatus::InputError);
  // The float width leaves a sliver of net width. With the subnormal thickness 1e-320 the area is
  // so small that the quotient is infinite, and that is refused as well.
  in.Lp = 66.00001f;
  in.t = 1e-320;  // a net section so small that the stress overflows
  EXPECT_EQ(checkConnection(in).status, CheckStatus::InputError);
}

struct NoResultCase {
  const char* name;
  std::int16_t n;
  double t;
  float Lp;
};

class ConnectionNoResult : public ::testing::TestWithParam<NoResultCase> {};

// Each case changes sizes from the defaults. The negative width is paired with no bolts so that
// only the width is out of range.
TEST_P(ConnectionNoResult, RefusesSizesNoConnectionHas) {
  ConnectionInput in = defaultConnection();
  in.n = GetParam().n;
  in.t = GetParam().t;
  in.Lp = GetParam().Lp;
  EXPECT_EQ(checkConnection(in).status, CheckStatus::InputError);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConnectionNoResult,
                         ::testing::Values(
                             // A plate narrower than its holes would give a negative stress that passes.
                             NoResultCase{"holesWiderThanThePlate", 3, 10, 60},
                             NoResultCase{"negativeBoltCount", -1, 10, 290},
                             NoResultCase{"negativeThickness", 3, -10, 290},
                             NoResultCase{"negativeWidth", 0, 10, -290}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A decimal numeral with optional blanks, sign and exponent counts as a number, even when it is
// too large to hold. A unit, a bare exponent letter or full-width digits make the text no number.
TEST(BoltCountText, TellsWhetherItIsANumber) {
  for (const char* text : {"3", " 4 ", "1E2", "1e400", "-2"}) EXPECT_TRUE(readBoltCount(text).number) << text;
  for (const char* text : {"", "abc", "3颗", "3E", "３"}) EXPECT_FALSE(readBoltCount(text).number) << text;
}

struct CountCase {
  const char* name;
  const char* text;
  bool outOfRange;
  int n;
};

class ConnectionBoltCount : public ::testing::TestWithParam<CountCase> {};

// Halves go to the even neighbour (2.5 → 2, 3.5 → 4, -0.5 → 0), and d also serves as an exponent
// letter. The range is ±32767, so 32767.5, which rounds to 32768, and -32768 are out of range.
// Texts that are no number are not out of range.
TEST_P(ConnectionBoltCount, ReadsAWholeNumberOrRefuses) {
  const CountCase& c = GetParam();
  const BoltCountReading r = readBoltCount(c.text);
  EXPECT_EQ(r.outOfRange, c.outOfRange);
  // n is only compared when the count is in range.
  if (!c.outOfRange) {
    EXPECT_EQ(r.n, c.n);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConnectionBoltCount,
    ::testing::Values(CountCase{"plain", "3", false, 3}, CountCase{"blanksAround", " 4 ", false, 4},
                      CountCase{"halfDownToEven", "2.5", false, 2}, CountCase{"halfUpToEven", "3.5", false, 4},
                      CountCase{"negativeHalf", "-0.5", false, 0}, CountCase{"exponent", "1E2", false, 100},
                      CountCase{"dExponent", "2d1", false, 20}, CountCase{"upperBound", "32767", false, 32767},
                      CountCase{"lowerBound", "-32767", false, -32767}, CountCase{"justAbove", "32767.5", true, 0},
                      CountCase{"justBelow", "-32768", true, 0}, CountCase{"huge", "1e400", true, 0},
                      CountCase{"tinyExponent", "1e-400", false, 0}, CountCase{"empty", "", false, 0},
                      CountCase{"letters", "abc", false, 0}, CountCase{"trailingUnit", "3颗", false, 0},
                      CountCase{"exponentWithoutDigits", "3E", false, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct StrengthCase {
  const char* name;
  PlateGrade grade;
  double t;
  float fvp;
};

class PlateStrength : public ::testing::TestWithParam<StrengthCase> {};

// Each band includes its upper bound. Q235 gives 125 up to 20 mm, 115 up to 40 mm, then 110; Q345
// gives 185 at 16, 175 at 25 and 170 at 26. A negative thickness falls in the thinnest band.
TEST_P(PlateStrength, BoundsBelongToTheThinnerGroup) {
  const StrengthCase& c = GetParam();
  EXPECT_EQ(plateShearStrength(c.grade, c.t), c.fvp);
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, PlateStrength,
                         ::testing::Values(StrengthCase{"Q235_negative", PlateGrade::Q235, -5, 125},
                                           StrengthCase{"Q235_20", PlateGrade::Q235, 20, 125},
                                           StrengthCase{"Q235_20_01", PlateGrade::Q235, 20.01, 115},
                                           StrengthCase{"Q235_30", PlateGrade::Q235, 30, 115},
                                           StrengthCase{"Q235_40", PlateGrade::Q235, 40, 115},
                                           StrengthCase{"Q235_41", PlateGrade::Q235, 41, 110},
                                           StrengthCase{"Q345_16", PlateGrade::Q345, 16, 185},
                                           StrengthCase{"Q345_25", PlateGrade::Q345, 25, 175},
                                           StrengthCase{"Q345_26", PlateGrade::Q345, 26, 170}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Empty or zero sizes become 0.0001 rather than zero, and a thickness reads its leading number.
// The default plate width is the section height less 60 (350 → 290, 400 → 340, none → -60). Bolt
// sizes are looked up case-sensitively.
TEST(ConnectionFields, GuardsAndDefaults) {
  EXPECT_EQ(plateThickness(""), 0.0001);
  EXPECT_EQ(plateThickness("12mm"), 12);
  EXPECT_EQ(plateWidth("0"), 0.0001f);
  EXPECT_EQ(plateWidth("290.3"), 290.3f);
  EXPECT_EQ(defaultPlateWidth("H型钢：350*200*6*8"), 290);
  EXPECT_EQ(defaultPlateWidth("H型钢：400*200*(150)*8*10*(12)"), 340);
  EXPECT_EQ(defaultPlateWidth(""), -60);
  ASSERT_TRUE(findBoltSize("M24"));
  EXPECT_EQ(findBoltSize("M24")->P, 225);
  EXPECT_EQ(findBoltSize("M24")->d0, 26);
  EXPECT_FALSE(findBoltSize("m24"));
  EXPECT_EQ(slipCoefficient("0.45"), 0.45f);
}

}  // namespace
}  // namespace ostrel::beam
