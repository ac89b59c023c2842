/*
 * Tests the anchor-bolt check and the base-concrete check, which each take an AnchorInput and
 * return an Outcome holding a result and the messages to show. Every test starts from the default
 * input, changes a few fields, and asserts ok() before it reads the result. Expected numbers are
 * compared exactly, after the checks have cut them to two places, and message texts are compared
 * to the character. Further tests cover the capacity and strength tables, the bolt-count text, the
 * guards that replace a zero by 0.00001, inputs that give no result, and the bearing-input
 * comparison.
 */
#include "anchor/anchor_calc.h"

#include <gtest/gtest.h>

#include "common/numtext.h"

namespace ostrel::anchor {
namespace {

// The defaults are M 50, N 100, L 700, B 300, d 650, M24 Q235 bolts in pairs and C25. With Ntk
// 49.4 and n 2 the capacity is 98.8, and Nt 57.96 passes. σmax = 1000·100/(300·700) +
// 6·50e6/(300·700²) = 2.517 is shown as 2.51, and σmin = −1.5646 as −1.57, so stresses are rounded
// down. In each row a is x less d − L/2: 506.45 − 300 = 206.45.
TEST(CheckAnchorBolts, DefaultsWorkedExample) {
  const Outcome<AnchorResult> o = CheckAnchorBolts(AnchorInput{});
  ASSERT_TRUE(o.ok());
  const AnchorResult& r = o.result;
  EXPECT_EQ(r.sigmaMax, 2.51);
  EXPECT_EQ(r.sigmaMin, -1.57);
  EXPECT_EQ(r.e, 430.63);
  EXPECT_EQ(r.x, 506.45);
  EXPECT_EQ(r.a, 206.45);
  EXPECT_EQ(r.Nt, 57.96);
  EXPECT_EQ(r.Ntk, 49.4);
  EXPECT_EQ(r.n, 2);
  EXPECT_EQ(r.capacity, 98.8);
  EXPECT_TRUE(r.passed);
  EXPECT_EQ(r.verdict, (Verdict{" OK! ", false}));
  EXPECT_EQ(r.message, "锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!");
  ASSERT_EQ(o.messages.size(), 1u);
  // A passing check gives one message whose text is the result message, with the Exclamation icon.
  EXPECT_EQ(o.messages[0], (Message{r.message, "验算结果", MessageIcon::Exclamation}));
}

// The stress is the same 2.51 as the bolt check's, against fcc 12.5 for C25.
TEST(CheckBaseConcrete, DefaultsWorkedExample) {
  const Outcome<ConcreteResult> o = CheckBaseConcrete(AnchorInput{});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.sigmaMax, 2.51);
  EXPECT_EQ(o.result.fcc, 12.5);
  EXPECT_TRUE(o.result.passed);
  EXPECT_EQ(o.result.message, "底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!");
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{o.result.message, "验算结果", MessageIcon::Exclamation}));
}

// Only M changes, to 200, and Nt 336.75 exceeds 98.8. The message uses ">" and "False!", the
// verdict's flag is set, and the icon becomes Stop.
TEST(CheckAnchorBolts, FailureMessageAndStopIcon) {
  AnchorInput in;
  in.M = 200;
  const Outcome<AnchorResult> o = CheckAnchorBolts(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.sigmaMax, 8.63);
  EXPECT_EQ(o.result.sigmaMin, -7.69);
  EXPECT_EQ(o.result.e, 370.15);
  EXPECT_EQ(o.result.x, 526.61);
  EXPECT_EQ(o.result.a, 226.61);
  EXPECT_EQ(o.result.Nt, 336.75);
  EXPECT_FALSE(o.result.passed);
  EXPECT_EQ(o.result.verdict, (Verdict{"False!", true}));
  EXPECT_EQ(o.result.message, "锚栓所受最大拉力 Nt =  336.75KN  >  2Ntk= 2* 49.4= 98.8 KN   False!");
  EXPECT_EQ(o.messages[0].icon, MessageIcon::Stop);
}

// Under C15 fcc is 7.5, so σmax 8.63 fails.
TEST(CheckBaseConcrete, FailureMessage) {
  AnchorInput in;
  in.M = 200;
  in.concreteClass = "C15";
  const Outcome<ConcreteResult> o = CheckBaseConcrete(in);
  ASSERT_TRUE(o.ok());
  EXPECT_FALSE(o.result.passed);
  EXPECT_EQ(o.result.message, "底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.5  False!");
  EXPECT_EQ(o.messages[0].icon, MessageIcon::Stop);
}

// Both tables hold six entries, and each lookup is compared with the listed value.
TEST(AnchorTables, CapacitiesStrengthsAndCounts) {
  const char* sizes[] = {"M20", "M24", "M30", "M36", "M42", "M48"};
  const double q235[] = {34.3, 49.4, 78.5, 114.3, 156.9, 206.2};
  const double q345[] = {44.1, 63.5, 100.9, 147.0, 201.8, 265.1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(boltCapacity(sizes[i], "Q235"), q235[i]) << sizes[i];
    EXPECT_EQ(boltCapacity(sizes[i], "Q345"), q345[i]) << sizes[i];
  }
  const char* classes[] = {"C15", "C20", "C25", "C30", "C35", "C40"};
  const double fcc[] = {7.5, 10, 12.5, 15, 17.5, 19.5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(concreteStrength(classes[i]), fcc[i]) << classes[i];
  // Whole texts only, case and blanks included.
  for (const char* s : {"m24", "M24 ", " M24", "M2", "", "M64"}) EXPECT_FALSE(boltCapacity(s, "Q235")) << s;
  // The steel name is matched exactly too: lower case and an unlisted grade find nothing.
  EXPECT_FALSE(boltCapacity("M24", "q235"));
  EXPECT_FALSE(boltCapacity("M24", "Q390"));
  for (const char* c : {"c25", "C25 ", "C28", ""}) EXPECT_FALSE(concreteStrength(c)) << c;
}

// A parameter row: a test name, the text typed for the bolts per side, and the count expected from
// it.
struct CountRow {
  const char* name;
  const char* text;
  int n;
};

class AnchorBoltCount : public ::testing::TestWithParam<CountRow> {};

// The parser and the check must agree. The capacity follows the count at the default M24 Q235
// (49.4 each).
TEST_P(AnchorBoltCount, FromWholeText) {
  AnchorInput in;
  in.boltsPerSide = GetParam().text;
  EXPECT_EQ(boltsPerSide(GetParam().text), GetParam().n);
  const Outcome<AnchorResult> o = CheckAnchorBolts(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.n, GetParam().n);
  EXPECT_EQ(o.result.capacity, GetParam().n * 49.4);
}

// Only " 3 颗 " and " 4 颗 " give 3 and 4, and the start text " 2 颗" gives 2. Every other text here
// falls back to 2, including "3颗", " 4 颗", a bare "4" and the empty text.
INSTANTIATE_TEST_SUITE_P(Texts, AnchorBoltCount,
                         ::testing::Values(CountRow{"Two", " 2 颗 ", 2}, CountRow{"Three", " 3 颗 ", 3},
                                           CountRow{"Four", " 4 颗 ", 4}, CountRow{"StartText", " 2 颗", 2},
                                           CountRow{"ThreeWithoutBlanks", "3颗", 2},
                                           CountRow{"FourWithoutTrailingBlank", " 4 颗", 2}, CountRow{"Number", "4", 2},
                                           CountRow{"Empty", "", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

// Count, size and steel change only the capacity, 3 · 100.9 = 302.7. Nt stays at the default
// 57.96, and the message shows the count twice, as "3Ntk= 3*".
TEST(CheckAnchorBolts, ThreeBoltsQ345InMessage) {
  AnchorInput in;
  in.boltsPerSide = " 3 颗 ";
  in.steel = "Q345";
  in.boltSize = "M30";
  const Outcome<AnchorResult> o = CheckAnchorBolts(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.capacity, 3 * 100.9);
  EXPECT_EQ(o.result.message, "锚栓所受最大拉力 Nt =  57.96KN  <  3Ntk= 3* 100.9= 302.7 KN   Ok!");
}

// Edge cases of the formulas, each an input that sits on one of their guards or boundaries.
struct EdgeRow {
  // The name labels the test instance. The expected results follow the input.
  const char* name;
  AnchorInput input;
  double sigmaMax, sigmaMin, e, x, a, Nt;
  bool passed;
  double B, L;  // as checked, after the guards
};

// Sets the loads and plate sizes and keeps the other defaults. The size defaults to M24.
AnchorInput with(double M, double N, double L, double B, double d, const char* size = "M24") {
  AnchorInput in;
  in.M = M;
  in.N = N;
  in.L = L;
  in.B = B;
  in.d = d;
  in.boltSize = size;
  return in;
}

class AnchorEdges : public ::testing::TestWithParam<EdgeRow> {};

// Also checks that the result carries the plate sizes after their guards.
TEST_P(AnchorEdges, FollowTheFormulas) {
  const EdgeRow& row = GetParam();
  const Outcome<AnchorResult> o = CheckAnchorBolts(row.input);
  ASSERT_TRUE(o.ok());
  const AnchorResult& r = o.result;
  EXPECT_EQ(r.sigmaMax, row.sigmaMax);
  EXPECT_EQ(r.sigmaMin, row.sigmaMin);
  EXPECT_EQ(r.e, row.e);
  EXPECT_EQ(r.x, row.x);
  EXPECT_EQ(r.a, row.a);
  EXPECT_EQ(r.Nt, row.Nt);
  EXPECT_EQ(r.passed, row.passed);
  EXPECT_EQ(r.input.B, row.B);
  EXPECT_EQ(r.input.L, row.L);
}

// The last two rows bracket the capacity. M 52.7197 gives Nt 98.8, equal to n·Ntk, which passes. M
// 52.7251 gives 98.81, which fails, while the other outputs round to the same values.
INSTANTIATE_TEST_SUITE_P(Rows, AnchorEdges,
                         ::testing::Values(
                             // M = 0: σmax = σmin = 0.47, Δ = 0 becomes 0.00001, e is very large, x and a very
                             // negative; the negative Nt passes.
                             EdgeRow{"MomentZero", with(0, 100, 700, 300, 650), 0.47, 0.47, 32899999.99, -10966016.67,
                                     -10966316.67, -100, true, 300, 700},
                             // σmin = 0.895 - 3 = -2.105 is rounded down to -2.11, not truncated to -2.1.
                             EdgeRow{"SigmaMinRoundsDown", with(50, 89.5, 1000, 100, 650), 3.89, -2.11, 648.33, 433.89,
                                     283.89, 56.67, true, 100, 1000},
                             // The whole plate in compression: e longer than L, a negative.
                             EdgeRow{"FullCompression", with(5, 100, 700, 300, 650), 0.68, 0.27, 1160.97, 263.01, -37,
                                     33.07, true, 300, 700},
                             // B = 0 and then L = 0 are replaced by 0.00001 each.
                             EdgeRow{"PlateZero", with(0, 0, 0, 0, 650), 0, 0, 0, 650, 0, 0, true, 0.00001, 0.00001},
                             // Nt exactly n·Ntk = 98.8 passes.
                             EdgeRow{"TensionAtCapacity", with(52.7197, 0, 700, 300, 650), 2.15, -2.16, 349.18, 533.6,
                                     233.6, 98.8, true, 300, 700},
                             EdgeRow{"TensionOverCapacity", with(52.7251, 0, 700, 300, 650), 2.15, -2.16, 349.18, 533.6,
                                     233.6, 98.81, false, 300, 700}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CheckAnchorBolts, XOfZeroIsGuarded) {
  // d = e/3 exactly: x = 0 becomes 0.00001, so Nt is large but finite and fails. The guarded x is the
  // result's x, the value the label and the report show ("1E-05"); this test used to expect 0 here,
  // the unguarded value that was shown although Nt was divided by 0.00001.
  AnchorInput in;
  // The default input has e 430.63.
  in.d = 430.63 / 3;
  const Outcome<AnchorResult> o = CheckAnchorBolts(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.x, 0.00001);
  // signedText writes a positive value with a leading blank.
  EXPECT_EQ(signedText(o.result.x), " 1E-05");
  EXPECT_EQ(o.result.Nt, 2935500000.0);
  EXPECT_FALSE(o.result.passed);
}

TEST(CheckBaseConcrete, StressEqualToStrengthPasses) {
  // σmax = 1000·N/(B·L) with M = 0: N = 12.5·B·L/1000 = 12.5 for a 100 × 10 plate.
  AnchorInput in = with(0, 12.5, 10, 100, 5);
  const Outcome<ConcreteResult> o = CheckBaseConcrete(in);
  ASSERT_TRUE(o.ok());
  // Equality passes, and the message still prints "<".
  EXPECT_EQ(o.result.sigmaMax, 12.5);
  EXPECT_TRUE(o.result.passed);
  EXPECT_EQ(o.result.message, "底板边缘混凝土最大压应力 σmax = 12.5 <  fcc= 12.5  Ok!");
}

// With M and N both zero the stress is 0. The guarded B and L come back in the result's input.
TEST(CheckBaseConcrete, PlateZeroIsGuardedAndReturned) {
  const Outcome<ConcreteResult> o = CheckBaseConcrete(with(0, 0, 0, 0, 650));
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.input.B, 0.00001);
  EXPECT_EQ(o.result.input.L, 0.00001);
  EXPECT_EQ(o.result.sigmaMax, 0);
}

// Inputs without a defined result.
struct ErrorRow {
  const char* name;
  AnchorInput input;
};

// Builds the default input and applies one edit. A capture-free lambda converts to the function
// pointer.
AnchorInput changed(void (*edit)(AnchorInput&)) {
  AnchorInput in;
  edit(in);
  return in;
}

class AnchorErrors : public ::testing::TestWithParam<ErrorRow> {};

// An input error gives no result and shows no message.
TEST_P(AnchorErrors, GiveInputError) {
  const Outcome<AnchorResult> o = CheckAnchorBolts(GetParam().input);
  EXPECT_FALSE(o.ok());
  EXPECT_TRUE(o.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnchorErrors,
    ::testing::Values(
        // A typed size outside the list has no capacity: it is not checked against another bolt's.
        ErrorRow{"SizeNotListed", changed([](AnchorInput& i) { i.boltSize = "M27"; })},
        ErrorRow{"SizeLowerCase", changed([](AnchorInput& i) { i.boltSize = "m24"; })},
        ErrorRow{"SizeEmpty", changed([](AnchorInput& i) { i.boltSize = ""; })},
        ErrorRow{"SteelNotListed", changed([](AnchorInput& i) { i.steel = "Q390"; })},
        ErrorRow{"HugeMoment", changed([](AnchorInput& i) { i.M = 1e306; })},
        // Negative lengths describe no plate, a negative N is tension, a negative M turns toward the bolts.
        ErrorRow{"NegativeMoment", changed([](AnchorInput& i) { i.M = -5; })},
        ErrorRow{"NegativeAxialForce", changed([](AnchorInput& i) { i.N = -5; })},
        ErrorRow{"NegativeLength", changed([](AnchorInput& i) { i.L = -5; })},
        ErrorRow{"NegativeWidth", changed([](AnchorInput& i) { i.B = -5; })},
        ErrorRow{"NegativeBoltDistance", changed([](AnchorInput& i) { i.d = -5; })},
        ErrorRow{"TinyPlate", changed([](AnchorInput& i) {
                   i.B = 1e-200;
                   // Positive sizes are refused too, although neither is zero, the value that the
                   // guards replace.
                   i.L = 1e-200;
                 })}),
    [](const auto& i) { return std::string(i.param.name); });

// The class lookup refuses unlisted, lower-case, empty and padded names.
TEST(CheckBaseConcrete, ClassOutsideListOrHugeLoadIsInputError) {
  for (const char* c : {"C28", "c25", "", "C25 "}) {
    AnchorInput in;
    in.concreteClass = c;
    EXPECT_FALSE(CheckBaseConcrete(in).ok()) << c;
  }
  AnchorInput huge;
  huge.N = 1e306;
  EXPECT_FALSE(CheckBaseConcrete(huge).ok());
  // A negative plate or load has no bearing stress; d does not enter the concrete check.
  for (double AnchorInput::*value : {&AnchorInput::M, &AnchorInput::N, &AnchorInput::L, &AnchorInput::B}) {
    AnchorInput negative;
    negative.*value = -5;
    EXPECT_FALSE(CheckBaseConcrete(negative).ok());
  }
  AnchorInput negativeD;
  negativeD.d = -5;
  EXPECT_TRUE(CheckBaseConcrete(negativeD).ok());
}

// Only M, N, L, B and the concrete class count. Another d, size, count or steel still compares
// equal.
TEST(SameBearingInputs, PlateLoadsAndClassOnly) {
  const AnchorInput base;
  AnchorInput other = base;
  other.d = 600;
  other.boltSize = "M30";
  other.boltsPerSide = " 4 颗 ";
  other.steel = "Q345";
  EXPECT_TRUE(sameBearingInputs(other, base));
  // The unary + turns each capture-free lambda into a plain function pointer, so the braced list
  // has one element type.
  for (void (*edit)(AnchorInput&) :
       {+[](AnchorInput& i) { i.M = 51; }, +[](AnchorInput& i) { i.N = 99; }, +[](AnchorInput& i) { i.L = 701; },
        +[](AnchorInput& i) { i.B = 301; }, +[](AnchorInput& i) { i.concreteClass = "C30"; }}) {
    EXPECT_FALSE(sameBearingInputs(changed(edit), base));
  }
}

}  // namespace
}  // namespace ostrel::anchor
