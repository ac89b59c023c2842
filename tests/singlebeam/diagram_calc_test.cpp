// The diagrams' marked extremes are the values the check shows, for cases whose formulas are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "singlebeam/diagram_calc.h"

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
  const Calculation c = Calculate(in, {});
  ASSERT_TRUE(c.ok);
  const BeamDiagrams d = buildDiagrams(in);
  ASSERT_TRUE(d.ok);
  ASSERT_EQ(d.shear.marks.size(), 2u);
  EXPECT_EQ(d.shear.marks[0].text, "RA=" + c.result.raText + " kN");
  EXPECT_EQ(d.shear.marks[1].text, "RB=" + c.result.rbText + " kN");
  ASSERT_EQ(d.moment.marks.size(), 1u);
  EXPECT_EQ(d.moment.marks[0].text.substr(0, d.moment.marks[0].text.find(' ')), "Mmax=" + c.result.mmaxText);
  ASSERT_EQ(d.deflection.marks.size(), 1u);
  EXPECT_EQ(d.deflection.marks[0].text.substr(0, d.deflection.marks[0].text.find(' ')),
            "fmax=" + c.result.fmaxText);
  // The curves start and end at the supports' values.
  EXPECT_NEAR(d.shear.points.front().value, c.result.forces.RA, 1e-9);
  EXPECT_NEAR(d.shear.points.back().value, -c.result.forces.RB, 1e-9);
  EXPECT_EQ(d.shear.points.front().x, 0.0);
  EXPECT_EQ(d.shear.points.back().x, in.lengths.L);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramExtremes, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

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
