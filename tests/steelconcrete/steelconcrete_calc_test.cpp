/*
 * Checks the steel-tube concrete calculations with no window. Covered are the circular stiffness,
 * the rectangular column check against worked cases given to their last digit, and the steel and
 * concrete tables. Also covered are the stored reference tables with their text form, the
 * stability factor, the label formats and the replacement tube search. Every calculation returns
 * an Outcome: ok() tells whether a result is defined, and messages lists the boxes a window would
 * show. Input errors give no result and no message, while a completed rectangular check gives one
 * verdict message.
 */
#include "steelconcrete/steelconcrete_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numtext.h"
#include "steelconcrete/steelconcrete_tables_data.h"

namespace ostrel::steelconcrete {
namespace {

// ---- circular ----

TEST(CircularStiffness, DefaultsHeldInSinglePrecision) {
  const Outcome<CircularResult> o = ComputeCircularStiffness({});
  ASSERT_TRUE(o.ok());
  // Asc = π·250² = 196349.54 with the default d of 500, held as a float. plainText prints it with
  // seven significant digits, as 196349.5.
  EXPECT_EQ(o.result.Asc, 196349.54f);
  EXPECT_EQ(o.result.EA, 9817477343.75f);
  EXPECT_EQ(o.result.EI, 142255239200768.0f);
  EXPECT_EQ(plainText(o.result.Asc), "196349.5");
  EXPECT_EQ(plainText(o.result.EA), "9.817477E+09");
  EXPECT_EQ(plainText(o.result.EI), "1.422552E+14");
  EXPECT_TRUE(o.messages.empty());
}

TEST(CircularStiffness, EachInputMustBePositive) {
  struct Row {
    const char* name;
    void (*change)(CircularInput&);
  };
  // Captureless lambdas convert to the plain function pointer in Row, so each row changes exactly
  // one input of a default CircularInput.
  const Row rows[] = {
      {"ZeroDiameter", [](CircularInput& i) { i.d = 0; }},
      {"NegativeDiameter", [](CircularInput& i) { i.d = -500; }},
      {"ZeroModulus", [](CircularInput& i) { i.Esc = 0; }},
      {"NegativeModulus", [](CircularInput& i) { i.Esc = -50000; }},
      {"ZeroKh2", [](CircularInput& i) { i.Kh2 = 0; }},
      {"NegativeKh2", [](CircularInput& i) { i.Kh2 = -1.2f; }},
      {"ZeroAlphaS", [](CircularInput& i) { i.alphaS = 0; }},
      {"NegativeAlphaS", [](CircularInput& i) { i.alphaS = -0.12f; }},
  };
  for (const Row& r : rows) {
    CircularInput in;
    r.change(in);
    EXPECT_FALSE(admissible(in)) << r.name;
    const Outcome<CircularResult> o = ComputeCircularStiffness(in);
    EXPECT_FALSE(o.ok()) << r.name;
    // An input error raises no message here; the window shows its own input-error box instead.
    EXPECT_TRUE(o.messages.empty()) << r.name;
  }
  // Small values are accepted as long as they are positive.
  CircularInput small;
  small.d = 0.5f;
  small.alphaS = 0.01f;
  EXPECT_TRUE(ComputeCircularStiffness(small).ok());
}

TEST(CircularStiffness, OverflowIsAnInputError) {
  CircularInput in;
  // d = 1e30 makes the float results overflow. This is reported as an input error rather than
  // shown as an infinite value.
  in.d = 1e30f;
  EXPECT_FALSE(ComputeCircularStiffness(in).ok());
}

// ---- rectangular: worked cases ----

struct Expected {
  const char* name;
  CfstInput in;
  double As, Ac, Isx, Isy, Icx, Icy, f, fy;
  float fcPrime;
  double F, G, dnx;
  float dny;
  double Mux;
  float Muy, alphaC;
  double Nu, S1;
  float S2;
  double ix;
  float iy;
  double lambdaX, lambdaY, lambdaNX;
  float lambdaNY;
  double phiX;
  float phiY;
  double NEx;
  float NEy;
  double X1;
  float X2;
  double Y1;
  float Y2;
  bool strengthFails, xFails, yFails;
};

// Starts from the default input and applies one change, which lets every case below be written as
// a single expression.
CfstInput with(void (*change)(CfstInput&)) {
  CfstInput in;
  change(in);
  return in;
}

const Expected kCases[] = {
    {.name = "Defaults",
     .in = {},
     .As = 27216,
     .Ac = 222784,
     .Isx = 1072274112,
     .Isy = 1072274112,
     .Icx = 4136059221,
     .Icy = 4136059221,
     .f = 310,
     .fy = 345,
     .fcPrime = 14.3f,
     .F = 310,
     .G = 14,
     .dnx = 170.93,
     .dny = 170.93f,
     .Mux = 1671355874,
     .Muy = 1671355904.0f,
     .alphaC = 0.27f,
     .Nu = 11555936,
     .S1 = 0.681,
     .S2 = 0.897f,
     .ix = 211.95,
     .iy = 211.95f,
     .lambdaX = 28.31,
     .lambdaY = 28.31,
     .lambdaNX = 0.37,
     .lambdaNY = 0.37f,
     .phiX = 0.92,
     .phiY = 0.92f,
     .NEx = 94565493,
     .NEy = 94565496.0f,
     .X1 = 0.68,
     .X2 = 0.814f,
     .Y1 = 0.675,
     .Y2 = 0.727f,
     .strengthFails = false,
     .xFails = false,
     .yFails = false},
    // a side under 300 mm: fc' = 0.8·14.3, G = R(11.44, 0) = 11
    {.name = "SideUnder300",
     .in = with([](CfstInput& i) {
       // As = 290·400 − 270·380 = 116000 − 102600 = 13400. Ac is the inner 270·380.
       i.a = 290;
       i.b = 400;
       i.t = 10;
     }),
     .As = 13400,
     .Ac = 102600,
     .Isx = 312046667,
     .Isy = 189671667,
     .Icx = 1234620000,
     .Icy = 623295000,
     .f = 310,
     .fy = 345,
     .fcPrime = 11.4400005f,
     .F = 310,
     .G = 11,
     .dnx = 153.29,
     .dny = 100.97f,
     .Mux = 617674380,
     .Muy = 488678112.0f,
     .alphaC = 0.214f,
     .Nu = 5282600,
     .S1 = 2.134,
     .S2 = 2.642f,
     .ix = 169.89,
     .iy = 128.29f,
     .lambdaX = 35.32,
     .lambdaY = 46.77,
     .lambdaNX = 0.46,
     .lambdaNY = 0.61f,
     .phiX = 0.887,
     .phiY = 0.824f,
     .NEx = 27772415,
     .NEy = 15838728.0f,
     .X1 = 2.078,
     .X2 = 2.364f,
     .Y1 = 2.042,
     .Y2 = 2.195f,
     .strengthFails = true,
     .xFails = true,
     .yFails = true},
    // γRE = 0.75: F = R(310 / 0.75, 0) = 413, G = R(14.3 / 0.75, 0) = 19
    {.name = "Seismic",
     .in = with([](CfstInput& i) { i.gammaRE = 0.75f; }),
     .As = 27216,
     .Ac = 222784,
     .Isx = 1072274112,
     .Isy = 1072274112,
     .Icx = 4136059221,
     .Icy = 4136059221,
     .f = 310,
     .fy = 345,
     .fcPrime = 14.3f,
     .F = 413,
     .G = 19,
     .dnx = 170.06,
     .dny = 170.06f,
     .Mux = 2229051662,
     .Muy = 2229051648.0f,
     .alphaC = 0.274f,
     .Nu = 15473104,
     .S1 = 0.508,
     .S2 = 0.673f,
     .ix = 211.42,
     .iy = 211.42f,
     .lambdaX = 28.38,
     .lambdaY = 28.38,
     .lambdaNX = 0.37,
     .lambdaNY = 0.37f,
     .phiX = 0.92,
     .phiY = 0.92f,
     .NEx = 94573967,
     .NEy = 94573968.0f,
     .X1 = 0.508,
     .X2 = 0.61f,
     .Y1 = 0.505,
     .Y2 = 0.545f,
     .strengthFails = false,
     .xFails = false,
     .yFails = false},
    // t = 16.5 falls in the second thickness group; λnx = 0.19 takes φ = 1 - 0.65·λ²
    {.name = "Q235SecondGroupShortColumn",
     .in = with([](CfstInput& i) {
       // As = 400·600 − 367·567 = 240000 − 208089 = 31911. f = 205 and fy = 225 are the Q235
       // second group seen in the SteelTable rows.
       i.grade = "Q235";
       i.concrete = "C40";
       i.t = 16.5f;
       i.a = 400;
       i.b = 600;
       i.N = 2000;
       i.Mx = 300;
       i.My = 100;
       i.Lox = 4000;
       i.Loy = 7000;
     }),
     .As = 31911,
     .Ac = 208089,
     .Isx = 1625139623,
     .Isy = 864391723,
     .Icx = 5574860377,
     .Icy = 2335608277,
     .f = 205,
     .fy = 225,
     .fcPrime = 19.1f,
     .F = 205,
     .G = 19,
     .dnx = 187.08,
     .dny = 102.16f,
     .Mux = 1518115520,
     .Muy = 1107079680.0f,
     .alphaC = 0.377f,
     .Nu = 10495446,
     .S1 = 0.37,
     .S2 = 0.288f,
     .ix = 221.18,
     .iy = 155.18f,
     .lambdaX = 18.08,
     .lambdaY = 45.11,
     .lambdaNX = 0.19,
     .lambdaNY = 0.47f,
     .phiX = 0.977,
     .phiY = 0.884f,
     .NEx = 318433817,
     .NEy = 51152912.0f,
     .X1 = 0.383,
     .X2 = 0.263f,
     .Y1 = 0.415,
     .Y2 = 0.234f,
     .strengthFails = false,
     .xFails = false,
     .yFails = false},
    {.name = "HeavyLoadSlender",
     .in = with([](CfstInput& i) {
       // N = 9000 raises S1 to 1.434, and the longer lengths raise λx to 56.62. All three verdicts
       // fail.
       i.N = 9000;
       i.Lox = 12000;
       i.Loy = 9000;
       i.betaX = 0.85;
       i.betaY = 0.65f;
     }),
     .As = 27216,
     .Ac = 222784,
     .Isx = 1072274112,
     .Isy = 1072274112,
     .Icx = 4136059221,
     .Icy = 4136059221,
     .f = 310,
     .fy = 345,
     .fcPrime = 14.3f,
     .F = 310,
     .G = 14,
     .dnx = 170.93,
     .dny = 170.93f,
     .Mux = 1671355874,
     .Muy = 1671355904.0f,
     .alphaC = 0.27f,
     .Nu = 11555936,
     .S1 = 1.434,
     .S2 = 0.897f,
     .ix = 211.95,
     .iy = 211.95f,
     .lambdaX = 56.62,
     .lambdaY = 42.46,
     .lambdaNX = 0.74,
     .lambdaNY = 0.55f,
     .phiX = 0.758,
     .phiY = 0.851f,
     .NEx = 23641373,
     .NEy = 42039008.0f,
     .X1 = 1.7,
     .X2 = 0.87f,
     .Y1 = 1.45,
     .Y2 = 0.598f,
     .strengthFails = true,
     .xFails = true,
     .yFails = true},
};

class RectangularCase : public ::testing::TestWithParam<Expected> {};

TEST_P(RectangularCase, EveryValueToItsLastDigit) {
  const Expected& e = GetParam();
  const Outcome<CfstResult> o = CheckRectangularColumn(e.in, {});
  // Exact equality with no tolerance means the results are stored already rounded, e.g. S1 to
  // three decimals and dnx to two.
  ASSERT_TRUE(o.ok());
  const CfstResult& r = o.result;
  EXPECT_EQ(r.As, e.As);
  EXPECT_EQ(r.Ac, e.Ac);
  EXPECT_EQ(r.Isx, e.Isx);
  EXPECT_EQ(r.Isy, e.Isy);
  EXPECT_EQ(r.Icx, e.Icx);
  EXPECT_EQ(r.Icy, e.Icy);
  EXPECT_EQ(r.steel.f, e.f);
  EXPECT_EQ(r.steel.fy, e.fy);
  EXPECT_EQ(r.fcPrime, e.fcPrime);
  EXPECT_EQ(r.F, e.F);
  EXPECT_EQ(r.G, e.G);
  EXPECT_EQ(r.dnx, e.dnx);
  EXPECT_EQ(r.dny, e.dny);
  EXPECT_EQ(r.Mux, e.Mux);
  EXPECT_EQ(r.Muy, e.Muy);
  EXPECT_EQ(r.alphaC, e.alphaC);
  EXPECT_EQ(r.Nu, e.Nu);
  EXPECT_EQ(r.S1, e.S1);
  EXPECT_EQ(r.S2, e.S2);
  EXPECT_EQ(r.ix, e.ix);
  EXPECT_EQ(r.iy, e.iy);
  EXPECT_EQ(r.lambdaX, e.lambdaX);
  EXPECT_EQ(r.lambdaY, e.lambdaY);
  EXPECT_EQ(r.lambdaNX, e.lambdaNX);
  EXPECT_EQ(r.lambdaNY, e.lambdaNY);
  EXPECT_EQ(r.phiX, e.phiX);
  EXPECT_EQ(r.phiY, e.phiY);
  EXPECT_EQ(r.NEx, e.NEx);
  EXPECT_EQ(r.NEy, e.NEy);
  EXPECT_EQ(r.X1, e.X1);
  EXPECT_EQ(r.X2, e.X2);
  EXPECT_EQ(r.Y1, e.Y1);
  EXPECT_EQ(r.Y2, e.Y2);
  EXPECT_EQ(r.strength.failed, e.strengthFails);
  EXPECT_EQ(r.stabilityX.failed, e.xFails);
  EXPECT_EQ(r.stabilityY.failed, e.yFails);
  EXPECT_EQ(r.passed, !e.strengthFails && !e.xFails && !e.yFails);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].title, "验算结果");
  // A passing check takes the Exclamation icon and any failure takes Stop, matching the window
  // tests.
  EXPECT_EQ(o.messages[0].icon, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop);
}

INSTANTIATE_TEST_SUITE_P(Worked, RectangularCase, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RectangularCheck, MessageJoinsTheThreeVerdicts) {
  const Outcome<CfstResult> ok = CheckRectangularColumn({}, {});
  // The three verdicts are joined with carriage returns in the order strength, X, Y.
  EXPECT_EQ(ok.messages[0].text, "强度承载力满足要求！\r绕 X 轴稳定性满足要求！\r绕 Y 轴稳定性满足要求！");
  CfstInput heavy;
  heavy.N = 9000;
  heavy.Lox = 12000;
  const Outcome<CfstResult> bad = CheckRectangularColumn(heavy, {});
  EXPECT_EQ(bad.messages[0].text, "强度承载力不满足要求！\r绕 X 轴稳定性不满足要求！\r绕 Y 轴稳定性不满足要求！");
}

TEST(RectangularCheck, ACheckValueOfExactlyOnePasses) {
  CfstInput in;
  // With N = 3985, S1 comes out exactly 1.0 and still passes. The X stability value 1.041 exceeds
  // 1 and fails, so the column does not pass.
  in.N = 3985;
  const Outcome<CfstResult> o = CheckRectangularColumn(in, {});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.S1, 1.0);
  EXPECT_FALSE(o.result.strength.failed);
  EXPECT_EQ(o.result.strength.word, "强度承载力满足要求！");
  EXPECT_EQ(o.result.X1, 1.041);
  EXPECT_TRUE(o.result.stabilityX.failed);
  EXPECT_FALSE(o.result.passed);
}

TEST(RectangularCheck, ThicknessAbove100KeepsThePreviousStrengths) {
  CfstInput in;
  in.t = 101;
  in.a = 800;
  in.b = 800;
  // t = 101 has no table row, so the strengths passed as the second argument are used. F equals f
  // = 215 because γRE is 1.
  const Outcome<CfstResult> o = CheckRectangularColumn(in, {215, 235});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.steel, (SteelStrength{215, 235}));
  EXPECT_EQ(o.result.F, 215);
}

// ---- tables ----

struct SteelRow {
  const char* name;
  const char* grade;
  double t;
  double f, fy;
};

class SteelTable : public ::testing::TestWithParam<SteelRow> {};

TEST_P(SteelTable, GroupByThickness) {
  const auto s = steelStrength(GetParam().grade, GetParam().t);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->f, GetParam().f);
  EXPECT_EQ(s->fy, GetParam().fy);
}

// The groups edge between t = 16 (first) and 16.5 (second). For Q345, 35 is still second and 50 is
// third.
INSTANTIATE_TEST_SUITE_P(Rows, SteelTable,
                         ::testing::Values(SteelRow{"Q345_t16_first", "Q345", 16, 310, 345},
                                           SteelRow{"Q345_t16_5_second", "Q345", 16.5, 295, 325},
                                           SteelRow{"Q345_t35_second", "Q345", 35, 295, 325},
                                           SteelRow{"Q345_t50_third", "Q345", 50, 265, 295},
                                           SteelRow{"Q235_t40_second", "Q235", 40, 205, 225},
                                           SteelRow{"Q235_t60_third", "Q235", 60, 200, 215},
                                           SteelRow{"Q390_t100_fourth", "Q390", 100, 295, 330},
                                           SteelRow{"Q420_t36_third", "Q420", 36, 340, 380}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SteelTableEdges, NothingAbove100OrForAnUnlistedGrade) {
  EXPECT_FALSE(steelStrength("Q345", 100.5).has_value());
  // The grade must match exactly: the lowercase spelling is not found.
  EXPECT_FALSE(steelStrength("q345", 10).has_value());
}

TEST(ConcreteTable, FourteenClassesInListOrder) {
  const auto& rows = concreteTable();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(std::string(rows.front().grade), "C15");
  EXPECT_EQ(rows.front().fc, 7.2f);
  EXPECT_EQ(std::string(rows.back().grade), "C80");
  EXPECT_EQ(rows.back().Ec, 38000.0f);
  // C30 gives fc = 14.3, which is the fcPrime of the default rectangular case.
  EXPECT_EQ(concreteByGrade("C30")->fc, 14.3f);
}

TEST(ReferenceTables, EveryGradeAndClassOfTheWindowHasARow) {
  const ReferenceTables t = emptyTables();
  for (const ReferenceTable* table : {&t.modulus, &t.factor}) {
    ASSERT_EQ(table->alphaS.size(), static_cast<size_t>(kAlphaColumns));
    // Each table has kAlphaColumns αs heads and a values grid indexed by grade, then concrete
    // class, then column. All cells start empty.
    ASSERT_EQ(table->values.size(), std::size(kSteelGrades));
    for (const auto& grade : table->values) {
      ASSERT_EQ(grade.size(), concreteTable().size());
      for (const auto& row : grade) {
        ASSERT_EQ(row.size(), static_cast<size_t>(kAlphaColumns));
        for (const std::string& v : row) EXPECT_TRUE(v.empty());
      }
    }
  }
}

TEST(ReferenceTables, ACellHoldsOnePositiveNumberOrNothing) {
  const struct {
    const char* text;
    bool value;
  } cases[] = {{"", true},      {"34500", true},  {" 1.25 ", true}, {"3.45E4", true}, {".5", true},
               {"0.04", true},  {"0", false},     {"-1", false},    {"+5", false},    {"abc", false},
               {"１２", false}, {"12abc", false}, {"1e400", false}, {".", false},     {"1E", false},
               {"1 2", false},  {"1,5", false},   {"1.5.2", false}};
  for (const auto& c : cases) EXPECT_EQ(isTableValue(c.text), c.value) << c.text;
  // tableValueText trims blanks and tabs at both ends.
  EXPECT_EQ(tableValueText("  1.25\t"), "1.25");
}

// Values are placed at the first and last grade, class and column so that the whole extent of the
// written form is used.
ReferenceTables someValues() {
  ReferenceTables t = emptyTables();
  t.modulus.alphaS[0] = "0.04";
  t.modulus.alphaS[8] = "0.2";
  t.modulus.values[1][3][0] = "34500";
  t.modulus.values[3][13][8] = "52500.5";
  t.factor.alphaS[4] = "0.12";
  t.factor.values[0][0][4] = "1.2";
  return t;
}

TEST(ReferenceTables, WrittenAndReadBackUnchanged) {
  const ReferenceTables t = someValues();
  const std::string text = writeTables(t);
  const auto back = readTables(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, t);
  EXPECT_EQ(readTables(writeTables(emptyTables())), emptyTables());
  // Line ends of either kind are read.
  std::string crlf;
  // Inserts a carriage return before each line feed.
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(readTables(crlf), t);
}

TEST(ReferenceTables, ADamagedFileIsNoTables) {
  const std::string good = writeTables(someValues());
  // secondLine is the offset just after the first line feed. LineMissing uses it to drop exactly
  // the second line.
  const size_t secondLine = good.find('\n') + 1;
  // "34500" is the cell written for modulus.values[1][3][0]. Each case replaces its five
  // characters or removes them together with the separator in front.
  const size_t cellAt = good.find("34500");
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"Empty", ""},
      {"OtherHead", "x" + good},
      {"Truncated", good.substr(0, good.size() / 2)},
      {"NoLastLineEnd", good.substr(0, good.size() - 1)},
      {"LineMissing", good.substr(0, secondLine) + good.substr(good.find('\n', secondLine) + 1)},
      {"ExtraLine", good + "Esc\tQ235\tC15\n"},
      {"LetterInACell", good.substr(0, cellAt) + "3450x" + good.substr(cellAt + 5)},
      {"NegativeCell", good.substr(0, cellAt) + "-3450" + good.substr(cellAt + 5)},
      {"BlankAroundACell", good.substr(0, cellAt) + " 3450" + good.substr(cellAt + 5)},
      {"CellMissing", good.substr(0, cellAt - 1) + good.substr(cellAt + 5)},
      {"Binary", std::string("\0\x01\x02", 3)},
  };
  for (const auto& c : cases) EXPECT_FALSE(readTables(c.text).has_value()) << c.name;
}

// ---- stability factor ----

TEST(StabilityFactor, BothSidesOf0215) {
  // At and below 0.215 the factor equals 1 − 0.65·λ² exactly. Above it another branch applies,
  // compared within a few units in the last place.
  EXPECT_EQ(stabilityFactor(0.21), 1 - 0.65 * std::pow(0.21, 2));
  EXPECT_EQ(stabilityFactor(0.215), 1 - 0.65 * std::pow(0.215, 2));
  EXPECT_DOUBLE_EQ(stabilityFactor(0.22), 0.9684999238065639);
  EXPECT_DOUBLE_EQ(stabilityFactor(0.216), 0.9697325543499502);
}

// ---- input errors ----

struct ErrorRow {
  const char* name;
  CfstInput in;
};

class RectangularInputError : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(RectangularInputError, NoResultIsDefined) {
  const Outcome<CfstResult> o = CheckRectangularColumn(GetParam().in, {});
  EXPECT_FALSE(o.ok());
  // Like the circular errors, no message is given; only ok() reports the failure.
  EXPECT_TRUE(o.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RectangularInputError,
    ::testing::Values(ErrorRow{"SideAEqualsTwoT", with([](CfstInput& i) { i.a = 28; })},
                      ErrorRow{"SideBEqualsTwoT", with([](CfstInput& i) { i.b = 28; })},
                      ErrorRow{"AxialForceBeyondEulerX", with([](CfstInput& i) { i.N = 200000; })},
                      ErrorRow{"AxialForceBeyondEulerY", with([](CfstInput& i) {
                                 i.N = 100000;
                                 i.Lox = 1000;
                                 i.Loy = 20000;
                               })},
                      ErrorRow{"ZeroLengthX", with([](CfstInput& i) { i.Lox = 0; })},
                      ErrorRow{"ZeroLengthY", with([](CfstInput& i) { i.Loy = 0; })},
                      ErrorRow{"ZeroThickness", with([](CfstInput& i) { i.t = 0; })},
                      ErrorRow{"AllZero", with([](CfstInput& i) {
                                 i.a = 0;
                                 i.b = 0;
                                 i.t = 0;
                               })},
                      ErrorRow{"Overflow", with([](CfstInput& i) { i.a = 1e300; })},
                      // a wall thicker than half a side: no concrete inside (t = 1011 on a 500 tube)
                      ErrorRow{"WallThickerThanTheTube", with([](CfstInput& i) { i.t = 1011; })},
                      ErrorRow{"WallOverHalfOfB", with([](CfstInput& i) {
                                 // 300 − 2·150.5 = −1, so the core would have a negative side.
                                 i.b = 300;
                                 i.t = 150.5f;
                               })},
                      ErrorRow{"NegativeWall", with([](CfstInput& i) { i.t = -14; })},
                      ErrorRow{"NegativeA", with([](CfstInput& i) { i.a = -500; })},
                      ErrorRow{"NegativeB", with([](CfstInput& i) { i.b = -500; })},
                      ErrorRow{"NegativeBoth", with([](CfstInput& i) {
                                 i.a = -500;
                                 i.b = -500;
                                 i.t = -14;
                               })},
                      ErrorRow{"TensionForce", with([](CfstInput& i) { i.N = -300; })},
                      ErrorRow{"NegativeMx", with([](CfstInput& i) { i.Mx = -1000; })},
                      ErrorRow{"NegativeMy", with([](CfstInput& i) { i.My = -500; })},
                      ErrorRow{"NegativeLength", with([](CfstInput& i) { i.Lox = -6000; })},
                      ErrorRow{"NegativeBetaX", with([](CfstInput& i) { i.betaX = -5; })},
                      ErrorRow{"ZeroBetaX", with([](CfstInput& i) { i.betaX = 0; })},
                      ErrorRow{"BetaXAboveOne", with([](CfstInput& i) { i.betaX = 1.2; })},
                      ErrorRow{"ZeroBetaY", with([](CfstInput& i) { i.betaY = 0; })},
                      ErrorRow{"BetaYAboveOne", with([](CfstInput& i) { i.betaY = 10; })},
                      ErrorRow{"ZeroGammaRE", with([](CfstInput& i) { i.gammaRE = 0; })},
                      ErrorRow{"GammaREAboveOne", with([](CfstInput& i) { i.gammaRE = 1.25f; })},
                      ErrorRow{"UnlistedConcrete", with([](CfstInput& i) { i.concrete = "C90"; })}),
    [](const auto& i) { return std::string(i.param.name); });

// The edges of the admissible inputs are computed.
TEST(RectangularCheck, EdgesOfTheAdmissibleInputsAreChecked) {
  const ErrorRow rows[] = {
      {"NoLoads", with([](CfstInput& i) {
         i.N = 0;
         i.Mx = 0;
         i.My = 0;
       })},
      {"FactorsOfOne", with([](CfstInput& i) {
         i.betaX = 1;
         i.betaY = 1;
       })},
      {"SmallFactors", with([](CfstInput& i) {
         i.betaX = 0.3;
         i.betaY = 0.3f;
       })},
      {"ThinCore", with([](CfstInput& i) { i.t = 249; })},
  };
  for (const ErrorRow& r : rows) {
    EXPECT_TRUE(admissible(r.in)) << r.name;
    const Outcome<CfstResult> o = CheckRectangularColumn(r.in, {});
    EXPECT_TRUE(o.ok()) << r.name;
    EXPECT_GT(o.result.Ac, 0) << r.name;
  }
  // No loads: every check value is 0 and the column passes.
  const CfstResult none = CheckRectangularColumn(rows[0].in, {}).result;
  EXPECT_EQ(none.S1, 0);
  EXPECT_EQ(none.Y2, 0);
  EXPECT_TRUE(none.passed);
}

// ---- label formats ----

struct FormatRow {
  const char* name;
  std::string (*format)(double);
  double x;
  const char* text;
};

// These wrappers give fixedDecimals the one-argument signature that FormatRow needs.
std::string threeDecimals(double x) { return fixedDecimals(x, 3); }
std::string twoDecimals(double x) { return fixedDecimals(x, 2); }

class LabelFormat : public ::testing::TestWithParam<FormatRow> {};

TEST_P(LabelFormat, Text) { EXPECT_EQ(GetParam().format(GetParam().x), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Rows, LabelFormat,
                         ::testing::Values(FormatRow{"GroupedThousands", groupedInteger, 27216, "27,216"},
                                           FormatRow{"GroupedMillions", groupedInteger, 11555936, "11,555,936"},
                                           FormatRow{"GroupedBelowThousand", groupedInteger, 999, "999"},
                                           FormatRow{"GroupedNegative", groupedInteger, -1234567, "-1,234,567"},
                                           FormatRow{"GroupedRoundsHalfAway", groupedInteger, 2.5, "3"},
                                           FormatRow{"GroupedNonFinite", groupedInteger, NAN, "0"},
                                           FormatRow{"EaPlain", parenthesizedInteger, 12290016000, "12290016000"},
                                           FormatRow{"EaNegativeInParentheses", parenthesizedInteger, -12290016000,
                                                     "(12290016000)"},
                                           FormatRow{"EaNegativeRounded", parenthesizedInteger, -5.5, "(6)"},
                                           FormatRow{"EaZero", parenthesizedInteger, 0, "0"},
                                           FormatRow{"ThreeDecimalsPads", threeDecimals, 0.27, "0.270"},
                                           FormatRow{"ThreeDecimalsNegative", threeDecimals, -0.5, "-0.500"},
                                           FormatRow{"TwoDecimals", twoDecimals, 170.93, "170.93"},
                                           FormatRow{"TwoDecimalsInfinite", twoDecimals, INFINITY, "0"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ResultTexts, DefaultsAsTheWindowShowsThem) {
  const Outcome<CfstResult> o = CheckRectangularColumn({}, {});
  ASSERT_TRUE(o.ok());
  const CfstTexts& t = o.result.texts;
  const std::pair<const char*, const ResultText*> named[] = {
      {"As", &t.As},      {"Ac", &t.Ac},      {"EA", &t.EA},   {"EI", &t.EI},   {"Nu", &t.Nu},   {"αc", &t.alphaC},
      {"dnx", &t.dnx},    {"dny", &t.dny},    {"Mux", &t.Mux}, {"Muy", &t.Muy}, {"Isx", &t.Isx}, {"Isy", &t.Isy},
      {"Icx", &t.Icx},    {"Icy", &t.Icy},    {"φx", &t.phiX}, {"φy", &t.phiY}, {"ix", &t.ix},   {"iy", &t.iy},
      {"λx", &t.lambdaX}, {"λy", &t.lambdaY}, {"NEx", &t.NEx}, {"NEy", &t.NEy}, {"S1", &t.S1},   {"S2", &t.S2},
      {"X1", &t.X1},      {"X2", &t.X2},      {"Y1", &t.Y1},   {"Y2", &t.Y2}};
  std::string all;
  for (const auto& [name, text] : named) all += std::string(name) + "=" + text->text + "[" + text->toolTip + "] ";
  // Values that are shown grouped or shortened carry their full text as the tooltip. Values shown
  // in full have an empty tooltip.
  EXPECT_EQ(all,
            "As=27,216[] Ac=222,784[] EA=12290016000[12290016000] "
            "EI=3.449702E+14[3.449702E+14] Nu=11,555,936[11555936] αc=0.270[] dnx=170.93[] "
            "dny=170.93[] Mux=1671355874[1671355874] Muy=1.671356E+09[1.671356E+09] "
            "Isx=1072274112[1072274112] Isy=1072274112[1072274112] Icx=4136059221[4136059221] "
            "Icy=4136059221[4136059221] φx=0.920[] φy=0.920[] ix=211.95[] iy=211.95[] "
            "λx=28.31[] λy=28.31[] NEx=94,565,493[94565493] NEy=94,565,500[9.45655E+07] "
            "S1=0.681[] S2=0.897[] X1=0.680[] X2=0.814[] Y1=0.675[] Y2=0.727[] ");
  // The library's resultTexts rebuilds the texts from a result, and it must agree with the texts
  // stored in it.
  EXPECT_EQ(resultTexts(o.result).Y2, t.Y2);
}

TEST(ResultTexts, CircularInPlainNumberText) {
  const CircularResult r = ComputeCircularStiffness({}).result;
  EXPECT_EQ(r.texts.Asc, "196349.5");
  EXPECT_EQ(r.texts.EA, "9.817477E+09");
  EXPECT_EQ(r.texts.EI, "1.422552E+14");
}

TEST(WindowRules, SeismicFactorAndThicknessBeyondTheTable) {
  EXPECT_EQ(seismicGammaRE("不考虑"), 1.0f);
  EXPECT_EQ(seismicGammaRE("考虑"), 0.75f);
  EXPECT_FALSE(seismicGammaRE("").has_value());
  // The list text must match exactly, so a trailing blank is not recognised.
  EXPECT_FALSE(seismicGammaRE("考虑 ").has_value());
  EXPECT_FALSE(beyondSteelTable(100));
  EXPECT_TRUE(beyondSteelTable(100.01));
  // Only thicknesses above 100 are beyond the table; negative values are not.
  EXPECT_FALSE(beyondSteelTable(-200));
  // What the table gives up to 100 mm and nothing beyond: the same edge.
  EXPECT_EQ(steelStrength("Q345", 100).has_value(), !beyondSteelTable(100));
  EXPECT_EQ(steelStrength("Q345", 100.01).has_value(), !beyondSteelTable(100.01));
}

// A negative wall once gave a negative steel area and EA "(9620000000)" with a verdict; it is now an
// input error (no tube), so no admissible section shows a negative area or stiffness.
TEST(ResultLabels, NegativeWallIsNoSection) {
  CfstInput in;
  in.a = 300;
  in.b = 300;
  in.t = -50;
  EXPECT_FALSE(CheckRectangularColumn(in, {}).ok());
}

// ---- replacement ----

TEST(ReplacementTube, CircularFromASteelTubeFindsItAtTheFinestTolerance) {
  // EA and EI are built for a tube with D = 325.4 and t = 8, using D − t = 317.4 and D − 2t =
  // 309.4, so an exact match exists and is found at the finest tolerance.
  const double EA = 647168.0756 * 8 * 317.4;
  const double EI = (std::pow(325.4, 4) - std::pow(309.4, 4)) * 10112.00118125;
  const Outcome<Replacement> o = FindReplacementTube(Shape::Circular, EA, EI);
  ASSERT_TRUE(o.result.found);
  EXPECT_TRUE(o.messages.empty());
  EXPECT_EQ(o.result.sizeLabel, "φ 325.4* 8");
  EXPECT_EQ(o.result.ratioLabel, "误差率：1/ 100000");
}

TEST(ReplacementTube, ALargeDiameterShowsItsSevenSinglePrecisionDigits) {
  // D = 1234567.8 at t = 1 is held as 1234568 in single precision.
  const double D = 1234567.8;
  // Same construction with t = 1. The float D of 1234568 is what the size label prints.
  const double EA = 647168.0756 * (D - 1);
  const double EI = (std::pow(D, 4) - std::pow(D - 2, 4)) * 10112.00118125;
  const Outcome<Replacement> o = FindReplacementTube(Shape::Circular, EA, EI);
  ASSERT_TRUE(o.result.found);
  EXPECT_EQ(o.result.t, 1);
  EXPECT_EQ(o.result.sizeLabel, "φ 1234568* 1");
}

TEST(ReplacementTube, CircularDefaultsNeedTheCoarsestTolerance) {
  const CircularResult c = ComputeCircularStiffness({}).result;
  const Outcome<Replacement> o = FindReplacementTube(Shape::Circular, c.EA, c.EI);
  ASSERT_TRUE(o.result.found);
  // The default circular section is only matched within 1/100, by a 382.1 tube with t = 45.
  EXPECT_EQ(o.result.size, 382.1f);
  EXPECT_EQ(o.result.t, 45);
  EXPECT_EQ(o.result.sizeLabel, "φ 382.1* 45");
  EXPECT_EQ(o.result.ratioLabel, "误差率：1/ 100");
}

TEST(ReplacementTube, RectangularDefaultsWarnThatTheTubeCannotExist) {
  const CfstResult r = CheckRectangularColumn({}, {}).result;
  const Outcome<Replacement> o = FindReplacementTube(Shape::Rectangular, r.EA, r.EI);
  ASSERT_TRUE(o.result.found);
  // 2·407 = 814 exceeds the 443.6 side, so the search finds a match but warns that such a section
  // cannot exist.
  EXPECT_EQ(o.result.sizeLabel, " 443.6* 443.6* 407");
  EXPECT_EQ(o.result.ratioLabel, "误差率：1/ 100");
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{"找到的截面实际不存在！", "注意", MessageIcon::Exclamation}));
}

TEST(ReplacementTube, NotComputedAndNotFound) {
  // EA and EI of zero mean no calculation has been done. A negative EI leaves the search with no
  // match.
  const Outcome<Replacement> none = FindReplacementTube(Shape::Rectangular, 0, 0);
  EXPECT_FALSE(none.result.found);
  ASSERT_EQ(none.messages.size(), 1u);
  EXPECT_EQ(none.messages[0].text, "组合截面尚未进行计算！");
  const Outcome<Replacement> lost = FindReplacementTube(Shape::Circular, 1e9, -1e12);
  EXPECT_FALSE(lost.result.found);
  ASSERT_EQ(lost.messages.size(), 1u);
  EXPECT_EQ(lost.messages[0].text, "无法找到符合条件的截面！");
}

}  // namespace
}  // namespace ostrel::steelconcrete
