// The single-span beam check: load totals, stresses, deflection, verdicts and the result message.
#include "singlebeam/singlebeam_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ostrel::singlebeam {
namespace {

// ---- Load totals -----------------------------------------------------------------------------

struct TotalsCase {
  // Used as the generated test name through the instantiation's lambda, so it may hold only
  // letters, digits and underscores.
  const char* name;
  // Three groups of four (permanent value, variable value, permanent factor, variable factor) for
  // the point load, the distributed load and the moment; the starting group gives Pd = 36*1.2 +
  // 36*1.4 = 93.6.
  LoadInputs in;
  // In the order Pk, Pd, qk, qd, Mk, Md: each standard value is the plain sum, each design value
  // the factored sum, both rounded to two places.
  LoadTotals expected;
};

class LoadCombination : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(LoadCombination, RoundsStandardAndDesignValues) {
  const TotalsCase& t = GetParam();
  const LoadTotals got = Total_Load(t.in);
  // Exact double comparison: the rounded total must be the very double the literal parses to, so
  // an error of one unit in the last place fails.
  EXPECT_EQ(got.Pk, t.expected.Pk);
  EXPECT_EQ(got.Pd, t.expected.Pd);
  EXPECT_EQ(got.qk, t.expected.qk);
  EXPECT_EQ(got.qd, t.expected.qd);
  EXPECT_EQ(got.Mk, t.expected.Mk);
  EXPECT_EQ(got.Md, t.expected.Md);
}

// Other_factors traced: Pd = 10*1.35 + 10*1.3 = 26.5, qd = 10*0.9 + 10*1.3 = 22, Md = 10*1.0 +
// 10*1.3 = 23.
INSTANTIATE_TEST_SUITE_P(
    Totals, LoadCombination,
    ::testing::Values(
        TotalsCase{"Starting_values",
                   {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f},
                   {72, 93.6, 12, 15.6, 216, 280.8}},
        TotalsCase{
            "Other_factors", {10, 10, 1.35, 1.3, 10, 10, 0.9, 1.3, 10, 10, 1.0, 1.3f}, {20, 26.5, 20, 22, 20, 23}},
        // Half-up by adding 0.005 before truncating toward zero: -1.236 -> -1.23, -1.234 -> -1.22.
        TotalsCase{"Negative_loads",
                   {-1.236, 0, 1.2, 1.4, -1.234, 0, 1.2, 1.4, 0, 0, 1.2, 1.4f},
                   {-1.23, -1.47, -1.22, -1.47, 0, 0}},
        // 0.005 is added before scaling by 100, as written: 1.045 gives 1.04 and 0.145 gives 0.15
        // (scaling first would give 1.05 and 0.14).
        TotalsCase{"Half_up_as_written", {1.045, 0, 1, 1, 0.145, 0, 1, 1, 0, 0, 1, 1}, {1.04, 1.04, 0.15, 0.15, 0, 0}},
        // A variable load is held in single precision: 0.005 is then a hair under and rounds down,
        // where a permanent 0.005 rounds up.
        TotalsCase{"Variable_load_in_single", {0.005, 0, 1, 1, 0, 0.005f, 1, 1, 0, 0, 1, 1}, {0.01, 0.01, 0, 0, 0, 0}},
        // The variable moment's product is rounded to single before the permanent part is added.
        TotalsCase{"Variable_moment_product_in_single",
                   {0, 0, 1.2, 1.4, 0, 0, 1.2, 1.4, 0, 0.85f, 1.2, 1.3f},
                   {0, 0, 0, 0, 0.85, 1.11}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Typed totals take the same half-up as computed ones: "-1.234" + 0.005 = -1.229, truncated toward
// zero to -1.22; a unit text or an empty box gives 0.
TEST(Totals, TypedValuesAreRoundedReadings) {
  EXPECT_EQ(typedTotal("100"), 100);
  EXPECT_EQ(typedTotal("93.456"), 93.46);
  EXPECT_EQ(typedTotal("-1.234"), -1.22);
  EXPECT_EQ(typedTotal("kN"), 0);
  EXPECT_EQ(typedTotal(""), 0);
}

// An empty, zero or unreadable length is stored as 0.0001, while a negative length is kept as
// typed and surrounding blanks are ignored.
TEST(Inputs, LengthsIxAndLimitReading) {
  EXPECT_EQ(storedLength(""), 0.0001);
  EXPECT_EQ(storedLength("0"), 0.0001);
  EXPECT_EQ(storedLength("abc"), 0.0001);
  EXPECT_EQ(storedLength(" 6 "), 6);
  EXPECT_EQ(storedLength("-2"), -2);
  EXPECT_EQ(storedIx("0"), 0.0001);
  EXPECT_EQ(storedIx("11221.81"), 11221.81);
  // The limit is the number after a leading "L/"; another prefix such as "2L/", or nothing after
  // the slash, gives 0, which NoLimitNumberPassesEveryDownwardDeflection shows the check treats as
  // no limit.
  EXPECT_EQ(deflectionLimit("L/250"), 250.0f);
  EXPECT_EQ(deflectionLimit("L/1000"), 1000.0f);
  EXPECT_EQ(deflectionLimit("L/333"), 333.0f);
  EXPECT_EQ(deflectionLimit("Ｌ/400"), 400.0f);  // characters, not bytes
  EXPECT_EQ(deflectionLimit("2L/300"), 0.0f);
  EXPECT_EQ(deflectionLimit("L/"), 0.0f);
  EXPECT_EQ(deflectionLimit(""), 0.0f);
}

// ---- The check -------------------------------------------------------------------------------

BeamInput startingValues() {
  // The starting state is case 1-1 of kind 1: a 6 m span, an H section and Q235 with f = 215 and
  // fv = 125; every check passes with it.
  BeamInput in;
  in.key = "1-1";
  in.kind = 1;
  // Case 1-1 reads none of a, b and c; storedLength("") gives them the 0.0001 an empty box stores.
  in.lengths = {6, storedLength(""), storedLength(""), storedLength("")};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  // Calculate reads the totals rather than the loads, so a test that changes loads forms the
  // totals again, as the uplift cases do, and TypedDesignValueIsUsed sets a total directly.
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  in.gammaX = 1.05f;
  in.grade = "Q235";
  in.f = 215;
  in.fv = 125;
  in.n = deflectionLimit("L/250");
  return in;
}

// Takes the input by value because Calculate writes corrected section values back into what it is
// given (see ZeroSectionValuesBecomeTinyAndFail); the caller's input stays as it was.
Outcome<BeamCheckResult> calculate(BeamInput in, const BeamCheckResult& previous = {}) {
  return Calculate(in, previous);
}

// Traced for case 1-1: RA = RB = 93.6/2 = 46.8, Mmax = 93.6*6/4 = 140.4, σ =
// 140.4e6/(1.05*641.24e3) ≈ 208.52 under f = 215, and r ≈ 6000/14.02 ≈ 428 above 250.
TEST(Check, StartingValuesPassEveryCheck) {
  const Outcome<BeamCheckResult> c = calculate(startingValues());
  ASSERT_TRUE(c.ok());
  const BeamCheckResult& r = c.result;
  EXPECT_EQ(r.raText, "46.8");
  EXPECT_EQ(r.rbText, "46.8");
  EXPECT_EQ(r.mmaxText, "140.4");
  EXPECT_EQ(r.sigmaText, "208.52");
  EXPECT_EQ(r.tauAText, "24.83");
  EXPECT_EQ(r.tauBText, "24.83");
  EXPECT_EQ(r.fmaxText, "14.02");
  // r is compared exactly as a float, so it holds the one-decimal value its text shows.
  EXPECT_EQ(r.r, 428.1f);
  EXPECT_EQ(r.rText, "1/428.1");
  EXPECT_TRUE(r.passed);
  EXPECT_EQ(r.bending.word, " ok! ");
  EXPECT_EQ(r.shear.word, " ok! ");
  EXPECT_EQ(r.deflectionCheck.word, " ok! ");
  // The three lines are joined by "\r" with none after the last; a passing line ends in " ok! "
  // and a failing one in " false!".
  EXPECT_EQ(r.message,
            "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! \r"
            "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
            "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ");
  EXPECT_EQ(r.forces.mmaxText, "Mmax = Pd * L / 4");
  EXPECT_EQ(r.deflection.text, "fmax = Pk * L ^ 3 / 48");
}

// The cantilever takes the whole load at B: RB = Pd = 93.6, Mmax = -93.6*6 = -561.6, and r uses
// twice the span, 12000/224.25 ≈ 53.5, below 250.
TEST(Check, CantileverMeasuresAgainstTwiceTheSpan) {
  BeamInput in = startingValues();
  in.key = "4-1";
  in.kind = 4;
  const Outcome<BeamCheckResult> c = calculate(in);
  ASSERT_TRUE(c.ok());
  const BeamCheckResult& r = c.result;
  EXPECT_EQ(r.raText, "0");
  EXPECT_EQ(r.rbText, "93.6");
  EXPECT_EQ(r.mmaxText, "-561.59");  // half-up by adding 0.005 moves a negative value up
  // σ = |Mmax|/(γx*Wx) = 561.6e6/(1.05*641.24e3) ≈ 834.1, far over 215.
  EXPECT_EQ(r.sigmaText, "834.1");
  EXPECT_EQ(r.tauAText, "0");
  EXPECT_EQ(r.tauBText, "49.66");
  EXPECT_EQ(r.fmaxText, "224.25");
  EXPECT_EQ(r.rText, "1/53.5");
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.message,
            "弯曲正应力    σmax=  834.1 N/mm2 >  抗弯设计值  f : 215 N/mm2 false!\r"
            "支座最大剪应力τmax=  49.66 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
            "跨中挠度相对值 v=2L/  53.5 >  挠度控制值  ［v］:2L/ 250 false!");
}

// The key 4-2 stays fixed and only kind changes, so fmax is the same in both runs and r differs
// only by the span multiplier; the 0.11 allowance covers r's rounding to one decimal.
TEST(Check, TheSelectedKindDecidesTheDeflectionLength) {
  BeamInput in = startingValues();
  in.key = "4-2";
  in.lengths.a = 2;
  in.lengths.b = 4;
  in.kind = 1;  // a cantilever case typed in while the simple span is selected
  const Outcome<BeamCheckResult> asSimple = calculate(in);
  in.kind = 4;
  const Outcome<BeamCheckResult> asCantilever = calculate(in);
  EXPECT_NEAR(asCantilever.result.r, 2 * asSimple.result.r, 0.11);
  EXPECT_NE(asSimple.result.message.find("v=L/ "), std::string::npos);
  EXPECT_NE(asCantilever.result.message.find("v=2L/ "), std::string::npos);
}

struct RelationCase {
  const char* name;
  double Wx;
  float n;
  const char* bending;  // relation and verdict of the first line
  const char* deflection;
  bool passed;
};

class SingleBeamRelations : public ::testing::TestWithParam<RelationCase> {};

// σmax of the starting values with γx = 1 and this Wx is 215 after rounding, exactly f.
constexpr double kWxAtStrength = 653.0233;

// A relation reads " = " only when the value meets its bound exactly and the whole check passes;
// when another check fails, an exact match is written " < " instead.
TEST_P(SingleBeamRelations, EqualityShowsOnlyWhenEverythingPasses) {
  const RelationCase& t = GetParam();
  BeamInput in = startingValues();
  // With γx = 1 the stress is Mmax/Wx alone: 140.4e6/653.0233e3 ≈ 215.00.
  in.gammaX = 1.0f;
  in.Wx = t.Wx;
  in.n = t.n;
  const BeamCheckResult r = calculate(in).result;
  EXPECT_EQ(r.bendingRelation + r.bending.word, t.bending);
  EXPECT_EQ(r.deflectionRelation + r.deflectionCheck.word, t.deflection);
  EXPECT_EQ(r.passed, t.passed);
}

// Ratio_equals_limit sets n to the starting r, 428.1; Stress_over_f gives 140.4e6/600e3 = 234 >
// 215.
INSTANTIATE_TEST_SUITE_P(
    Check, SingleBeamRelations,
    ::testing::Values(RelationCase{"Stress_equals_f", kWxAtStrength, 250, " =  ok! ", " <  ok! ", true},
                      RelationCase{"Stress_equals_f_other_check_fails", kWxAtStrength, 500, " <  ok! ", " >  false!",
                                   false},
                      RelationCase{"Ratio_equals_limit", 700, 428.1f, " <  ok! ", " =  ok! ", true},
                      RelationCase{"Stress_over_f", 600, 250, " >  false!", " <  ok! ", false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// When both end shears are equal, tauMax is taken from B; key 2-1 has the larger reaction at B, so
// B wins there as well.
TEST(Check, EqualShearAtBothEndsTakesB) {
  const BeamCheckResult r = calculate(startingValues()).result;
  EXPECT_EQ(r.tauA, r.tauB);
  EXPECT_EQ(r.tauMax, r.tauB);
  BeamInput in = startingValues();
  in.key = "2-1";  // RB > RA
  EXPECT_EQ(calculate(in).result.tauMax, calculate(in).result.tauB);
}

TEST(Check, ADeflectionWithoutClosedFormulaIsCheckedAndCanFail) {
  // 1-8 used to pass as infinitely stiff (1/∞) without a deflection; it is now computed from the
  // elastic curve and fails a stiff limit.
  BeamInput in = startingValues();
  in.key = "1-8";
  in.lengths.a = 2;
  in.lengths.b = 4;
  // A limit of L/2000 needs r of at least 2000; the deflection from the elastic curve gives less,
  // so its verdict fails.
  in.n = 2000;
  const Outcome<BeamCheckResult> c = calculate(in);
  ASSERT_TRUE(c.ok());
  EXPECT_GT(c.result.fmax, 0.0);
  EXPECT_NE(c.result.rText, "1/∞");
  EXPECT_EQ(c.result.deflectionCheck.word, " false!");
  EXPECT_EQ(c.result.deflection.text, "fmax 由弹性曲线求得");
  // Case 2-4 with c = 1.5 inside the 6 m span calculates, unlike c = 7 in
  // ValuesBeyondRangeAreAnInputError.
  in.key = "2-4";
  in.lengths.c = 1.5;
  EXPECT_TRUE(calculate(in).ok());
}

TEST(Check, NoLoadIsInfinitelyStiff) {
  BeamInput in = startingValues();
  // With every total zero, fmax is 0, the ratio is written 1/∞ and the deflection passes.
  in.totals = {};
  const Outcome<BeamCheckResult> c = calculate(in);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.result.fmaxText, "0");
  EXPECT_EQ(c.result.rText, "1/∞");
  EXPECT_EQ(c.result.deflectionCheck.word, " ok! ");
}

TEST(Check, UpliftWritesTheRatioBetweenBars) {
  BeamInput in = startingValues();
  // Negative permanent and variable point loads give Pk = -72, an upward fmax and r = -428.1.
  in.loads.Pg = -36;
  in.loads.Pq = -36;
  in.totals = Total_Load(in.loads);
  const BeamCheckResult small = calculate(in).result;  // r = -428.1, at or below -n
  EXPECT_EQ(small.rText, "1/-428.1");
  // passed is false here though all three words read ok, so passed does not follow from the words
  // alone.
  EXPECT_FALSE(small.passed);
  EXPECT_EQ(small.bending.word + small.shear.word + small.deflectionCheck.word, " ok!  ok!  ok! ");
  EXPECT_NE(small.message.find("跨中挠度相对值  v=L/ |-428.1| <  挠度控制值"), std::string::npos);

  // Cutting Ix from 11221.81 to 4000 scales fmax by about 2.8, so r ≈ -428.1/2.8 ≈ -153, between
  // -250 and 0, written " > " and failed.
  in.Ix = 4000;  // a large upward deflection: -n < r < 0
  const BeamCheckResult large = calculate(in).result;
  EXPECT_LT(large.r, 0.0f);
  EXPECT_GT(large.r, -250.0f);
  EXPECT_EQ(large.deflectionRelation + large.deflectionCheck.word, " >  false!");
}

// The outcome carries the result and its one message: the stop icon when the whole fails, the
// exclamation icon when it passes; each verdict's flag goes with its word.
TEST(Check, OutcomeCarriesTheMessageAndEachVerdictItsFlag) {
  // Captureless lambdas convert to the plain function pointers this table holds.
  const struct {
    const char* name;
    void (*change)(BeamInput&);
    bool passed;
  } cases[] = {
      {"starting values", [](BeamInput&) {}, true},
      {"weak section", [](BeamInput& in) { in.Wx = 300; }, false},
      {"uplift beyond the limit",
       [](BeamInput& in) {
         in.loads.Pg = -36;
         in.loads.Pq = -36;
         in.totals = Total_Load(in.loads);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BeamInput in = startingValues();
    c.change(in);
    const Outcome<BeamCheckResult> o = Calculate(in, {});
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.result.passed, c.passed);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, o.result.message);
    EXPECT_EQ(o.messages[0].title, "校核结果");
    EXPECT_EQ(o.messages[0].icon, c.passed ? MessageIcon::Exclamation : MessageIcon::Stop);
    const BeamCheckResult& r = o.result;
    // The flag is checked for all five verdicts, including the per-end shear verdicts shearA and
    // shearB.
    for (const Verdict* v : {&r.bending, &r.shear, &r.deflectionCheck, &r.shearA, &r.shearB})
      EXPECT_EQ(v->failed, v->word == " false!") << v->word;
  }
}

TEST(Check, ZeroSectionValuesBecomeTinyAndFail) {
  BeamInput in = startingValues();
  in.Wx = 0;
  in.gammaX = 0;
  in.Ix = 0;
  in.tw = 0;
  // Calculate replaces each zero section value in the input itself with 0.0001, as the
  // expectations read back from in; the huge stresses that follow stay finite.
  const Outcome<BeamCheckResult> c = Calculate(in, {});
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(in.Wx, 0.0001);
  EXPECT_EQ(in.gammaX, 0.0001f);
  EXPECT_EQ(in.Ix, 0.0001);
  EXPECT_EQ(in.tw, 0.0001);
  EXPECT_FALSE(c.result.passed);
  EXPECT_EQ(c.result.bending.word, " false!");
  EXPECT_EQ(c.result.shear.word, " false!");
  EXPECT_EQ(c.result.deflectionCheck.word, " false!");
  EXPECT_EQ(c.result.sigmaText.find("inf"), std::string::npos);
}

TEST(Check, NoLimitNumberPassesEveryDownwardDeflection) {
  BeamInput in = startingValues();
  // "L/x" carries no number, so n = 0; the weak Ix = 10 makes fmax large, yet a positive r still
  // passes with no limit.
  in.n = deflectionLimit("L/x");
  in.Ix = 10;
  const BeamCheckResult r = calculate(in).result;
  EXPECT_EQ(r.deflectionCheck.word, " ok! ");
  EXPECT_NE(r.message.find("［v］:L/ 0 ok! "), std::string::npos);
}

// Key "1-" names no case: forces, formula texts and fmax come from the previous result, while the
// stress is formed again from the section: 208.52/2 = 104.26 for a doubled Wx.
TEST(Check, UnknownKeyRepeatsThePreviousCaseResults) {
  const BeamCheckResult first = calculate(startingValues()).result;
  BeamInput in = startingValues();
  in.key = "1-";
  in.Wx = 2 * 641.24;
  const Outcome<BeamCheckResult> again = calculate(in, first);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.result.raText, "46.8");
  EXPECT_EQ(again.result.mmaxText, "140.4");
  EXPECT_EQ(again.result.forces.mmaxText, "Mmax = Pd * L / 4");
  EXPECT_EQ(again.result.fmaxText, "14.02");
  EXPECT_EQ(again.result.sigmaText, "104.26");  // the section is read anew
}

// Run twice on its own output: if the stored -561.59 were rounded again, -561.59 + 0.005 =
// -561.585 would truncate to -561.58 and drift on each pass.
TEST(Check, RepeatingWithAnUnknownKeyDoesNotRoundNegativeMomentsAgain) {
  BeamInput in = startingValues();
  in.key = "4-1";
  in.kind = 4;
  BeamCheckResult last = calculate(in).result;
  ASSERT_EQ(last.mmaxText, "-561.59");
  in.key = "1-";
  for (int i = 0; i < 2; ++i) {
    const Outcome<BeamCheckResult> again = calculate(in, last);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.result.mmaxText, "-561.59");
    EXPECT_EQ(again.result.sigmaText, "834.1");
    last = again.result;
  }
}

TEST(Check, TypedDesignValueIsUsed) {
  BeamInput in = startingValues();
  // A typed design total replaces the computed one: RA = 100/2 = 50 for case 1-1.
  in.totals.Pd = typedTotal("100");
  EXPECT_EQ(calculate(in).result.raText, "50");
}

// Whatever is typed, nothing non-finite reaches a label: the calculation reports an input error and
// the previous results stay.
TEST(Check, ValuesBeyondRangeAreAnInputError) {
  // Each bad input must be refused with ok() false, and the result returned is the previous one
  // handed in.
  const BeamCheckResult first = calculate(startingValues()).result;
  struct Bad {
    const char* name;
    void (*apply)(BeamInput&);
  };
  // A 1e300 span cubed, and a 1e308 load times the span, exceed the double range; dividing by a
  // 1e-320 span does too.
  const Bad bad[] = {
      {"huge_span", [](BeamInput& in) { in.lengths.L = 1e300; }},
      {"huge_load", [](BeamInput& in) { in.totals.Pd = 1e308; }},
      {"zero_spacing",
       [](BeamInput& in) {
         in.key = "1-5";
         in.lengths.c = 0;
       }},
      {"spacing_longer_than_span",
       [](BeamInput& in) {
         // c = 7 is longer than the 6 m span.
         in.key = "2-4";
         in.lengths.c = 7;
       }},
      {"tiny_span",
       [](BeamInput& in) {
         in.key = "1-2";
         in.lengths.L = 1e-320;
       }},
      {"negative_under_the_root",
       [](BeamInput& in) {
         in.key = "1-2";
         in.lengths.a = -3;
         in.lengths.b = 1;
       }},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    BeamInput in = startingValues();
    b.apply(in);
    const Outcome<BeamCheckResult> c = calculate(in, first);
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.result.message, first.message);
    EXPECT_EQ(c.result.raText, first.raText);
  }
}

// Every case with awkward lengths and loads: either an input error, or results that are all numbers
// (the number texts would hide a non-finite value as 0).
TEST(Check, AwkwardInputGivesNumbersOrAnInputError) {
  // For each case, a, b and c all take one length from this list and all six totals take one load,
  // with L kept at 6: 15 runs per case.
  const double lengths[] = {0.0001, -5, 1e300, 1e-300, 6};
  const double loads[] = {0, -1, 1e300};
  int calculated = 0, refused = 0;
  for (const BeamCase& bc : beamCases()) {
    for (double len : lengths) {
      for (double load : loads) {
        SCOPED_TRACE(bc.key + " length " + std::to_string(len) + " load " + std::to_string(load));
        BeamInput in = startingValues();
        in.key = bc.key;
        in.kind = static_cast<int>(bc.kind);
        in.lengths = {6, len, len, len};
        in.totals = {load, load, load, load, load, load};
        // CheckGeometry must report at most two problems for any of these inputs.
        EXPECT_LE(CheckGeometry(bc.key, in.lengths, {}).size(), 2u);
        const Outcome<BeamCheckResult> c = calculate(in);
        if (!c.ok()) {
          ++refused;
          continue;
        }
        ++calculated;
        const BeamCheckResult& r = c.result;
        for (double v : {r.RA, r.RB, r.Mmax, r.sigmaMax, r.tauA, r.tauB, r.tauMax, r.fmax, static_cast<double>(r.r)})
          EXPECT_TRUE(std::isfinite(v)) << v;
      }
    }
  }
  // Both counters must be positive, so the sweep reaches both the calculated and the refused
  // branch at least once.
  EXPECT_GT(calculated, 0);
  EXPECT_GT(refused, 0);
}
}  // namespace
}  // namespace ostrel::singlebeam
