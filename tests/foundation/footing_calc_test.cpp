/*
 * Checks the footing core: checkFooting turns a FootingInput, whose defaults are a worked example,
 * into an Outcome with a status, the texts and numbers the window shows, and the ordered list of
 * messages it would raise. A run that stops keeps only what was shown before the stop, and inputs
 * with no defined result give CheckStatus::InputError with no messages. Parameterised suites cover
 * the stops, the closing-message table, the capacity clamps and the input errors; single tests pin
 * bearingCapacity, hasFootingGeometry and the grade tables.
 */
#include "foundation/footing_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace ostrel::foundation {
namespace {

// The closing message always carries kClosingTitle; only its text and icon vary from case to case.
Message closing(const char* text, MessageIcon icon) { return {text, kClosingTitle, icon}; }

TEST(FootingCheck, DefaultsGiveTheWorkedExample) {
  const Outcome<FootingResult> o = checkFooting(FootingInput{});
  ASSERT_TRUE(o.ok());
  const FootingResult& r = o.result;
  ASSERT_TRUE(r.pressures && r.h0calc && r.reinforcement);
  EXPECT_EQ(r.pressures->fText, " 84");
  EXPECT_EQ(r.pressures->PText, " 49");
  EXPECT_EQ(r.pressures->PmaxText, " 95.5");
  // d is held as 1.2000000477: P - Mxt/Wx falls just under 2.5.
  EXPECT_EQ(r.pressures->PminText, " 2.49");
  // The numeric Pmin equals the rounded figure shown, not the unrounded pressure.
  EXPECT_EQ(r.pressures->Pmin, 2.49f);
  EXPECT_EQ(r.pressures->exText, " .31");
  EXPECT_EQ(r.pressures->eyText, " 0");
  EXPECT_EQ(r.h0calcText, " 144.61");
  // With no typed height, h0 is the required height.
  EXPECT_EQ(r.h0, 144.61);
  EXPECT_EQ(r.reinforcement->AsIText, " 931.98");
  EXPECT_EQ(r.reinforcement->AsIIText, " 789.87");
  EXPECT_EQ(r.reinforcement->AsII, 789.87f);
  EXPECT_FALSE(r.pressureFailed);
  EXPECT_FALSE(r.pmaxFailed);
  EXPECT_EQ(o.messages, std::vector<Message>{closing(kAllPassedMessage, MessageIcon::Exclamation)});
  // No message comes before the reinforcement step; the closing one is the only message.
  EXPECT_EQ(r.messagesBeforeReinforcement, 0u);
}

TEST(FootingCheck, PartialContactExample) {
  FootingInput in;
  in.Mx = 80;  // ex between L/6 and L/4
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  ASSERT_TRUE(o.result.pressures && o.result.reinforcement);
  EXPECT_EQ(o.result.pressures->exText, " .46");
  // Partial contact shows Pmin as 0 and raises Pmax over the linear value.
  EXPECT_EQ(o.result.pressures->PminText, " 0");
  EXPECT_EQ(o.result.pressures->PmaxText, " 123.12");
  EXPECT_EQ(o.result.pressures->PText, " 49");
  EXPECT_EQ(o.result.pressures->fText, " 84");
  // 123.12 is above 1.2·84 = 100.8, so the edge check fails while P 49 passes.
  EXPECT_TRUE(o.result.pmaxFailed);
  EXPECT_EQ(o.messages, std::vector<Message>{closing(kPmaxFailedMessage, MessageIcon::Stop)});
}

TEST(FootingCheck, TypedHeightBelowTheRequiredOneWarnsThenIsUsed) {
  FootingInput in;
  in.h0in = 100;
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  ASSERT_TRUE(o.result.reinforcement);
  EXPECT_EQ(o.result.h0calcText, " 144.61");
  // The typed height is used for the reinforcement even though it is below the 144.61 required.
  EXPECT_EQ(o.result.h0, 100);
  // MI = 4500·1300²·(95.5 + 65.27175)/48/1000 over 0.9·100·210, worked by hand.
  EXPECT_EQ(o.result.reinforcement->AsIText, " 1347.73");
  EXPECT_EQ(o.result.reinforcement->AsIIText, " 1142.24");
  // The height warning has no icon and comes before the closing message.
  const std::vector<Message> expected{{kTypedHeightTooSmallMessage, kTypedHeightTooSmallTitle, MessageIcon::None},
                                      closing(kAllPassedMessage, MessageIcon::Exclamation)};
  EXPECT_EQ(o.messages, expected);
  // One message, the height warning, is shown before the reinforcement step.
  EXPECT_EQ(o.result.messagesBeforeReinforcement, 1u);
}

TEST(FootingCheck, TypedHeightAboveTheRequiredOneIsUsedWithoutWarning) {
  FootingInput in;
  in.h0in = 200;
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.h0, 200);
  EXPECT_EQ(o.result.h0calcText, " 144.61");
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kAllPassedMessage);
  // Half the height of the warned run above: close to half its reinforcement.
  EXPECT_NEAR(o.result.reinforcement->AsI, 1347.73 / 2, 0.02);
}

// Stops: the run ends with one message; what was shown before it is given, nothing after.
struct StopCase {
  std::string name;
  std::function<void(FootingInput&)> change;
  const char* message;
  const char* title;
  MessageIcon icon;
  // Whether the pressure texts were already given when the run stopped.
  bool pressuresShown;
};

class FootingStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(FootingStops, EndWithTheirMessage) {
  const StopCase& c = GetParam();
  FootingInput in;
  c.change(in);
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  const std::vector<Message> expected{Message{c.message, c.title, c.icon}};
  EXPECT_EQ(o.messages, expected);
  EXPECT_EQ(o.result.pressures.has_value(), c.pressuresShown);
  // A stop never reaches the required height or the reinforcement.
  EXPECT_FALSE(o.result.h0calc.has_value());
  EXPECT_FALSE(o.result.reinforcement.has_value());
}

// Mx 150 puts ex beyond L/4, which stops before the pressures are shown.
INSTANTIATE_TEST_SUITE_P(Cases, FootingStops,
                         ::testing::Values(StopCase{"ExBeyondQuarterLength", [](FootingInput& in) { in.Mx = 150; },
                                                    kLiftedOffMessage, kLiftedOffTitle, MessageIcon::Stop, false}),
                         [](const auto& i) { return i.param.name; });

// The closing message by P against f and Pmax against 1.2·f, with f typed.
struct ClosingCase {
  std::string name;
  double f;
  double M;  // Mx, with Vx 0
  const char* message;
  MessageIcon icon;
};

class FootingClosing : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(FootingClosing, FollowsTheTable) {
  const ClosingCase& c = GetParam();
  FootingInput in;
  // In direct mode the typed fdirect is the capacity and the soil data is ignored.
  in.direct = true;
  in.fdirect = c.f;
  in.Mx = c.M;
  // With Vx 0, Mx alone sets the eccentricity.
  in.Vx = 0;
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.messages, std::vector<Message>{closing(c.message, c.icon)});
}

// At f 49, P 49 equals f and passes. At f 79, P passes but 1.2·79 = 94.8 is below 95.5. At f 45, P
// 49 fails while Pmax 49 stays under 54. At f 48.9, both fail, since 95.5 is above 58.68.
INSTANTIATE_TEST_SUITE_P(Cases, FootingClosing,
                         ::testing::Values(
                             // P 49; Mx 62 with Vx 0 gives Pmax 95.5, Mx 0 gives Pmax = P.
                             ClosingCase{"BothPass", 80, 62, kAllPassedMessage, MessageIcon::Exclamation},
                             ClosingCase{"PEqualToFPasses", 49, 0, kAllPassedMessage, MessageIcon::Exclamation},
                             ClosingCase{"PmaxAboveFactoredF", 79, 62, kPmaxFailedMessage, MessageIcon::Stop},
                             ClosingCase{"PAboveF", 45, 0, kPFailedMessage, MessageIcon::Stop},
                             ClosingCase{"BothFail", 48.9, 62, kBothFailedMessage, MessageIcon::Stop}),
                         [](const auto& i) { return i.param.name; });

TEST(FootingCapacity, TypedCapacityIgnoresTheSoilData) {
  FootingInput in;
  in.direct = true;
  in.fdirect = 120;
  in.fk = 300;
  in.etaB = 3;
  in.etaD = 4.4f;
  in.gamma = 30;
  in.gammaM = 30;
  // The typed capacity is returned unchanged, though every soil field would change a computed f.
  EXPECT_EQ(bearingCapacity(in), 120);
  EXPECT_EQ(checkFooting(in).result.pressures->fText, " 120");
}

// The width and depth corrections see B within 3..6 and d from 0.5; the rest of the check does not.
struct ClampCase {
  std::string name;
  double B1, B2;
  float d1, d2;
};

class FootingCapacityClamps : public ::testing::TestWithParam<ClampCase> {};

// Both inputs share all soil data; only B and d differ, so equal capacities show that the clamps
// hide the difference.
TEST_P(FootingCapacityClamps, GiveEqualCapacity) {
  const ClampCase& c = GetParam();
  FootingInput a;
  a.etaB = 0.3;
  a.etaD = 1.6f;
  a.gamma = 18;
  a.gammaM = 19;
  FootingInput b = a;
  a.B = c.B1;
  b.B = c.B2;
  a.d = c.d1;
  b.d = c.d2;
  EXPECT_EQ(bearingCapacity(a), bearingCapacity(b));
}

// B 2 acts as 3, B 7 acts as 6, and d 0.3 acts as 0.5 in the corrections.
INSTANTIATE_TEST_SUITE_P(Cases, FootingCapacityClamps,
                         ::testing::Values(ClampCase{"NarrowAsThree", 2, 3, 1.2f, 1.2f},
                                           ClampCase{"WideAsSix", 7, 6, 1.2f, 1.2f},
                                           ClampCase{"ShallowAsHalfMetre", 2, 2, 0.3f, 0.5f}),
                         [](const auto& i) { return i.param.name; });

TEST(FootingCapacity, CorrectionsApplyWithinTheClamps) {
  FootingInput in;
  in.etaB = 0.3;
  in.B = 4;
  // 70 + 0.3·20·1 + 20·1·(1.2000000477 - 0.5)
  EXPECT_DOUBLE_EQ(bearingCapacity(in), 90.000000953674316);
  // The shown f drops the tiny excess from the float depth and reads " 90".
  EXPECT_EQ(checkFooting(in).result.pressures->fText, " 90");
}

TEST(FootingCheck, MomentAgainstTheDrawnDirectionLoadsTheOtherEdge) {
  FootingInput in;
  in.Mx = -50;
  in.Vx = -10;
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  ASSERT_TRUE(o.result.pressures && o.result.reinforcement);
  // The minus sign is kept in ex, while Pmax, Pmin and AsI match the default run, so the pressures
  // mirror onto the other edge.
  EXPECT_EQ(o.result.pressures->exText, "-.31");
  EXPECT_EQ(o.result.pressures->PmaxText, " 95.5");
  EXPECT_EQ(o.result.pressures->PminText, " 2.49");
  EXPECT_EQ(o.result.reinforcement->AsIText, " 931.98");

  in.Mx = -150;  // beyond L/4 the other way
  EXPECT_EQ(checkFooting(in).messages.at(0).text, kLiftedOffMessage);
}

// Inputs for which the check defines no result.
struct ErrorCase {
  std::string name;
  std::function<void(FootingInput&)> change;
};

class FootingInputErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FootingInputErrors, GiveNoResult) {
  FootingInput in;
  GetParam().change(in);
  const Outcome<FootingResult> o = checkFooting(in);
  EXPECT_EQ(o.status, CheckStatus::InputError);
  EXPECT_TRUE(o.messages.empty());
}

// In NoLoadOnTheBase, N + G becomes 0, so there is no load on the base; in UpliftOnTheBase it is
// negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, FootingInputErrors,
    ::testing::Values(ErrorCase{"NoLoadOnTheBase", [](FootingInput& in) { in.N = -96; }},  // G is 96
                      ErrorCase{"UpliftOnTheBase", [](FootingInput& in) { in.N = -3000; }},
                      ErrorCase{"ZeroReinforcementStrength", [](FootingInput& in) { in.fy = 0; }},
                      // A negative width turns P = (N + G)/A to -660, where 1 + 600·ft/Pmax vanishes with ft 1.1.
                      ErrorCase{"PunchingDenominatorVanishes",
                                [](FootingInput& in) {
                                  in.B = -2;
                                  in.Mx = 0;
                                  in.Vx = 0;
                                  in.N = 2736;
                                }},
                      ErrorCase{"NegativeRadicand", [](FootingInput& in) { in.ac = 5000; }},
                      // Sizes that make no footing. A zero or negative length used to stop with "重新验算" or
                      // "此部分尚未完成！", a negative width with "肯定是哪出问题了！！", and a negative typed height
                      // gave negative reinforcement (h0 = -5: AsI -26954.78).
                      ErrorCase{"ZeroLength", [](FootingInput& in) { in.L = 0; }},
                      ErrorCase{"NegativeLength", [](FootingInput& in) { in.L = -2; }},
                      ErrorCase{"NegativeWidth",
                                [](FootingInput& in) {
                                  // A half-metre length with a zero-width column, under a negative
                                  // width, makes no footing even with a real load.
                                  in.L = 0.5;
                                  in.B = -1;
                                  in.ac = 1500;
                                  in.bc = 0;
                                  in.N = 1000;
                                }},
                      ErrorCase{"ZeroWidth", [](FootingInput& in) { in.B = 0; }},
                      ErrorCase{"ZeroColumnLength", [](FootingInput& in) { in.ac = 0; }},
                      ErrorCase{"NegativeColumnWidth", [](FootingInput& in) { in.bc = -500; }},
                      ErrorCase{"ZeroDepth", [](FootingInput& in) { in.d = 0; }},
                      ErrorCase{"NegativeDepth", [](FootingInput& in) { in.d = -1.2f; }},
                      ErrorCase{"NegativeTypedHeight", [](FootingInput& in) { in.h0in = -5; }},
                      ErrorCase{"ColumnAsLongAsTheFooting", [](FootingInput& in) { in.ac = 2000; }},
                      ErrorCase{"ColumnWiderThanTheFooting", [](FootingInput& in) { in.bc = 2500; }},
                      ErrorCase{"LengthNotANumber", [](FootingInput& in) { in.L = std::nan(""); }},
                      ErrorCase{"InfiniteCapacity",
                                [](FootingInput& in) { in.fk = std::numeric_limits<float>::infinity(); }},
                      ErrorCase{"OverflowingMoment",
                                [](FootingInput& in) {
                                  // Adding these moments overflows to infinity, so the
                                  // eccentricity has no finite value.
                                  in.Mx = 1e308;
                                  in.Vx = 1e308;
                                }}),
    [](const auto& i) { return i.param.name; });

// The smallest sizes that still make a footing are checked as before.
TEST(FootingGeometry, SizesJustInsideTheLimitsAreChecked) {
  FootingInput in;
  // A column just short of the footing is still a footing; ColumnAsLongAsTheFooting, at 2000, is
  // not.
  in.ac = 1999.99;  // the column just shorter than the footing
  in.bc = 1999.99;
  EXPECT_TRUE(hasFootingGeometry(in));
  in = FootingInput{};
  // Any positive depth makes a footing; with h0in 0, the run goes through to the reinforcement.
  in.d = 0.01f;
  in.h0in = 0;  // not typed
  EXPECT_TRUE(hasFootingGeometry(in));
  const Outcome<FootingResult> o = checkFooting(in);
  ASSERT_TRUE(o.ok());
  EXPECT_TRUE(o.result.reinforcement.has_value());
}

TEST(FootingGrades, TablesGiveTheStrengths) {
  EXPECT_EQ(concreteTensileStrength("C10"), 0.65);
  EXPECT_EQ(concreteTensileStrength("C15"), 0.9);
  EXPECT_EQ(concreteTensileStrength("C20"), 1.1);
  EXPECT_EQ(concreteTensileStrength("C25"), 1.3);
  EXPECT_EQ(concreteTensileStrength("C30"), 1.5);
  // The grade lookup is case-sensitive, so lowercase gives an empty result.
  EXPECT_FALSE(concreteTensileStrength("c20"));
  EXPECT_EQ(reinforcementStrength(" I 级"), 210.0f);
  EXPECT_EQ(reinforcementStrength(" II级"), 310.0f);
  // The steel grade keys include their exact spacing, so a key without the leading space is not
  // found.
  EXPECT_FALSE(reinforcementStrength("I 级"));
}

}  // namespace
}  // namespace ostrel::foundation
