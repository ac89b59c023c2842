// The diagrams' marked extremes are the values the check shows, for cases whose formulas are exact.
#include "singlebeam/diagram_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numtext.h"

namespace ostrel::singlebeam {
namespace {

BeamInput input(const char* key, CaseLengths g) {
  BeamInput in;
  in.key = key;
  in.kind = key[0] - '0';
  in.lengths = g;
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  return in;
}

struct Row {
  const char* name;
  const char* key;
  CaseLengths g;
};

const Row kRows[] = {
    {"ss_force_at_mid", "1-1", {6, 0.0001, 0.0001, 0.0001}},
    {"ss_force_at_a", "1-2", {6, 2, 4, 0.0001}},
    {"ss_uniform", "1-7", {6, 0.0001, 0.0001, 0.0001}},
    {"fixed_uniform", "3-6", {6, 0.0001, 0.0001, 0.0001}},
    {"cantilever_uniform", "4-4", {3, 0.0001, 0.0001, 0.0001}},
    {"prop_patch_without_formula", "2-7", {6, 2, 4, 0.0001}},
};

class DiagramExtremes : public ::testing::TestWithParam<Row> {};

TEST_P(DiagramExtremes, EqualTheShownReactionsMomentAndDeflection) {
  BeamInput in = input(GetParam().key, GetParam().g);
  const Outcome<BeamCheckResult> c = Calculate(in, {});
  ASSERT_TRUE(c.ok());
  const BeamDiagrams d = buildDiagrams(in);
  ASSERT_TRUE(d.ok);
  // The reactions and Mmax come first; the values at jumps, fixed ends and in the span follow them
  // (MarksOfEachDiagram). Forces are written "KN", as the window writes them.
  ASSERT_GE(d.shear.marks.size(), 2u);
  EXPECT_EQ(d.shear.marks[0].text, "RA=" + c.result.raText + " KN");
  EXPECT_EQ(d.shear.marks[1].text, "RB=" + c.result.rbText + " KN");
  ASSERT_GE(d.moment.marks.size(), 1u);
  EXPECT_EQ(d.moment.marks[0].text.substr(0, d.moment.marks[0].text.find(' ')), "Mmax=" + c.result.mmaxText);
  ASSERT_EQ(d.deflection.marks.size(), 1u);
  EXPECT_EQ(d.deflection.marks[0].text.substr(0, d.deflection.marks[0].text.find(' ')), "fmax=" + c.result.fmaxText);
  // The curves start and end at the supports' values.
  EXPECT_NEAR(d.shear.points.front().value, c.result.forces.RA, 1e-9);
  EXPECT_NEAR(d.shear.points.back().value, -c.result.forces.RB, 1e-9);
  EXPECT_EQ(d.shear.points.front().x, 0.0);
  EXPECT_EQ(d.shear.points.back().x, in.lengths.L);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramExtremes, ::testing::ValuesIn(kRows),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Diagrams, MarkThePlaceOfTheExtreme) {
  BeamInput in = input("1-2", {6, 2, 4, 0.0001});
  const BeamDiagrams d = buildDiagrams(in);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.moment.marks[0].at.x, 2.0);  // under the force
  EXPECT_NE(d.moment.marks[0].text.find("x=2 m"), std::string::npos);
  // A force makes a jump of the shear: both its values stand at x = 2.
  int atForce = 0;
  for (const auto& p : d.shear.points) atForce += p.x == 2.0;
  EXPECT_GE(atForce, 2);
}

std::vector<std::string> texts(const DiagramCurve& c) {
  std::vector<std::string> out;
  for (const DiagramMark& m : c.marks) out.push_back(m.text);
  return out;
}

std::string value(double x) { return plainText(round2(x)); }

// Every mark of the shear and moment diagrams, from the statics of each beam: Pd = 93.6 kN,
// qd = 15.6 kN/m, Md = 280.8 kN·m.
TEST(Diagrams, MarksOfEachDiagram) {
  const double P = 93.6, q = 15.6, M = 280.8;
  struct Case {
    const char* key;
    CaseLengths g;
    std::vector<std::string> shear;
    std::vector<std::string> moment;
  } cases[] = {
      // The force at a: the shear steps from RA to -RB there.
      {"1-2",
       {6, 2, 4, 0.0001},
       {"RA=62.4 KN", "RB=31.2 KN", "V=62.4 KN", "V=" + value(62.4 - P) + " KN"},
       {"Mmax=124.8 KN.M  x=2 m"}},
      // Fixed ends and the span: Mmax at A, MB at B, the span moment at midspan.
      {"3-6",
       {6, 0.0001, 0.0001, 0.0001},
       {"RA=46.8 KN", "RB=46.8 KN"},
       {"Mmax=" + value(-q * 36 / 12) + " KN.M  x=0 m", "MB=" + value(-q * 36 / 12) + " KN.M",
        "M=" + value(q * 36 / 24) + " KN.M  x=3 m"}},
      // Propped: the support moment governs, the span moment 9qL²/128 at 3L/8.
      {"2-6",
       {6, 0.0001, 0.0001, 0.0001},
       {"RA=" + value(3 * q * 6 / 8) + " KN", "RB=" + value(5 * q * 6 / 8) + " KN"},
       {"Mmax=" + value(-q * 36 / 8) + " KN.M  x=6 m", "M=" + value(9 * q * 36 / 128) + " KN.M  x=2.25 m"}},
      // A moment inside the span: both sides of its step.
      {"1-15",
       {6, 2, 4, 0.0001},
       {"RA=" + value(-M / 6) + " KN", "RB=46.8 KN"},
       {"Mmax=187.2 KN.M  x=2 m", "M=" + value(-M * 2 / 6) + " KN.M"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const BeamDiagrams d = buildDiagrams(input(c.key, c.g));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(texts(d.shear), c.shear);
    EXPECT_EQ(texts(d.moment), c.moment);
  }
}

// The values at the supports stand inward of their points, clear of the letters A and B; the two
// sides of a jump stand on their own sides.
TEST(Diagrams, MarksStandOnTheirSides) {
  const BeamDiagrams cantilever = buildDiagrams(input("4-1", {3, 0.0001, 0.0001, 0.0001}));
  ASSERT_TRUE(cantilever.ok);
  EXPECT_EQ(cantilever.shear.marks[0].text, "RA=0 KN");
  EXPECT_EQ(cantilever.shear.marks[0].side, MarkSide::Right);
  EXPECT_EQ(cantilever.shear.marks[1].side, MarkSide::Left);
  const BeamDiagrams force = buildDiagrams(input("1-2", {6, 2, 4, 0.0001}));
  ASSERT_EQ(force.shear.marks.size(), 4u);
  EXPECT_EQ(force.shear.marks[2].side, MarkSide::Left);
  EXPECT_EQ(force.shear.marks[3].side, MarkSide::Right);
  EXPECT_EQ(force.shear.marks[2].at.x, 2.0);
  EXPECT_EQ(force.shear.marks[3].at.x, 2.0);
}

// A row of many forces keeps its jumps unmarked: their values would cover one another.
TEST(Diagrams, ARowOfManyForcesMarksOnlyTheReactions) {
  const BeamDiagrams row = buildDiagrams(input("1-5", {6, 0.0001, 0.0001, 0.6}));
  ASSERT_TRUE(row.ok);
  EXPECT_EQ(row.shear.marks.size(), 2u);
  const BeamDiagrams few = buildDiagrams(input("1-5", {6, 0.0001, 0.0001, 2}));
  EXPECT_EQ(few.shear.marks.size(), 2u + 2 * 2);
}

// Forces and moments are spelled as the window spells them: "KN" and "KN.M", never "kN".
TEST(Diagrams, UnitsAreSpelledAsInTheWindow) {
  for (const char* key : {"1-1", "2-9", "3-14", "4-12"}) {
    const BeamDiagrams d = buildDiagrams(input(key, {6, 2, 4, 1}));
    ASSERT_TRUE(d.ok) << key;
    for (const DiagramCurve* c : {&d.shear, &d.moment, &d.deflection}) {
      EXPECT_EQ(c->title.find("kN"), std::string::npos) << c->title;
      for (const DiagramMark& m : c->marks) EXPECT_EQ(m.text.find("kN"), std::string::npos) << m.text;
    }
  }
}

TEST(Diagrams, NoneForAnUnknownCaseOrUnusableNumbers) {
  EXPECT_FALSE(buildDiagrams(input("9-9", {6, 1, 1, 1})).ok);
  EXPECT_FALSE(buildDiagrams(input("1-1", {-6, 1, 1, 1})).ok);
  EXPECT_FALSE(buildDiagrams(input("1-1", {1e300, 1, 1, 1})).ok);
  BeamInput noIx = input("1-1", {6, 1, 1, 1});
  noIx.Ix = 0;
  EXPECT_FALSE(buildDiagrams(noIx).ok);
}

}  // namespace
}  // namespace ostrel::singlebeam
