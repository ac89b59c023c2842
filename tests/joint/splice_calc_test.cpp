#include "joint/splice_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ostrel::joint {
namespace {

const std::string L1 = "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！";
const std::string L2 = "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！";
const std::string L3 = "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！";
const std::string L4 = "端板所需厚度 t≥ 16.5  mm ";

TEST(JointSpliceCalc, WorkedExampleToEveryDigit) {
  const Outcome<SpliceResult> o = CheckSplice(SpliceInput{});
  ASSERT_TRUE(o.ok());
  const SpliceResult& r = o.result;
  EXPECT_EQ(r.P, 155);
  EXPECT_EQ(r.efh, 225.0f);
  EXPECT_EQ(r.y[1], 225.0f);
  EXPECT_EQ(r.y[2], 225.0f);
  EXPECT_EQ(r.y[3], 115.0f);
  EXPECT_EQ(r.y[4], 115.0f);
  EXPECT_EQ(r.sumY2, 127700.0f);
  EXPECT_EQ(r.Nt, 79.28f);
  EXPECT_EQ(r.Nvb, 17.6f);
  EXPECT_EQ(r.Nv, 1.87);
  EXPECT_NEAR(r.t3, 16.589, 0.001);
  EXPECT_EQ(r.t2, 12);
  EXPECT_NEAR(r.t5, 13.76, 0.01);
  EXPECT_EQ(r.t, 16.5);
  EXPECT_EQ(r.fv, 125.0f);
  EXPECT_EQ(r.tau, 112.5f);
  EXPECT_EQ(r.N2, 62.0f);
  EXPECT_NEAR(r.sigmaW, 169.4, 0.01);
  EXPECT_EQ(r.tensionLine, L1);
  EXPECT_EQ(r.shearLine, L2);
  EXPECT_EQ(r.panelLine, L3);
  EXPECT_EQ(r.thicknessLine, L4);
  EXPECT_EQ(r.panelAdvice, "");
  EXPECT_EQ(r.webAdvice, "");
  EXPECT_TRUE(r.passed);
  EXPECT_EQ(r.message, L1 + "\r" + L2 + "\r" + L3 + "\r" + L4 + "\r");
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{r.message, "验算结果", MessageIcon::Exclamation}));
}

SpliceInput withGaps(int n, std::vector<double> gaps) {
  SpliceInput in;
  in.n = static_cast<float>(n);
  in.ef.fill(0);
  for (size_t i = 0; i < gaps.size() && i < 10; ++i) in.ef[3 + i] = gaps[i];
  if (gaps.size() == 11) in.ef13 = static_cast<float>(gaps[10]);
  return in;
}

struct Row {
  const char* name;
  SpliceInput in;
  float efh, Nt, Nvb;
  double Nv, t;
  float tau;
  const char* tensionRelation;
  bool passed;
};

std::vector<Row> rows() {
  std::vector<Row> r;
  // Two rows: efh = (ef3 + ef4 + ef5)/2 = 80, Nt = 1000·M/(4·efh) = 281.25 > 124.
  r.push_back({"TwoRows", withGaps(2, {50, 50, 60}), 80, 281.25f, -61.91f, 3.75, 32.3, 112.5f, " > ", false});
  // ef6 holds a number but is forced to 0 with two rows.
  r.push_back(
      {"TwoRowsForcedEf6", withGaps(2, {50, 50, 60, 999}), 80, 281.25f, -61.91f, 3.75, 32.3, 112.5f, " > ", false});
  // Odd rows, symmetric: the middle row lies on the centroid and adds nothing.
  r.push_back({"ThreeRowsMiddleOnCentroid", withGaps(3, {50, 50, 60, 60}), 110, 204.54f, -31.71f, 2.5, 27.6, 112.5f,
               " > ", false});
  // ef8 with four rows is forced to 0; the defaults are unchanged by it.
  SpliceInput four = SpliceInput{};
  four.ef[8] = 500;
  r.push_back({"FourRowsForcedEf8", four, 225, 79.28f, 17.6f, 1.87, 16.5, 112.5f, " < ", true});
  // Nt exactly 0.8·P: " = " and still passing tension (Nvb = 0 fails the shear).
  SpliceInput equal = withGaps(2, {50, 50, 60});
  equal.M = 39.68f;
  r.push_back({"TensionEqualsLimit", equal, 80, 124, 0, 3.75, 21.5, 49.5f, " = ", false});
  // a = 100: t2 = 24.65 corrected by √(215/200) to 25.56 wins over t3; t5 is not looked at.
  SpliceInput a = SpliceInput{};
  a.a = 100;
  r.push_back({"UnstiffenedRegionGoverns", a, 225, 79.28f, 17.6f, 1.87, 25.5, 112.5f, " < ", true});
  // A narrow stiffener: the three-edge value 16.76 beats t3 = 16.59.
  SpliceInput bs = SpliceInput{};
  bs.bs = 5;
  r.push_back(
      {"ThreeEdgeRegionGoverns", bs, 225, 79.28f, 17.6f, 1.87, static_cast<double>(16.7f), 112.5f, " < ", true});
  // A small moment: t3 = 5.5 is raised to the least thickness 12.
  SpliceInput small = SpliceInput{};
  small.M = 10;
  r.push_back({"LeastThickness12", small, 225, 8.8f, 45.36f, 1.87, 12, 12.5f, " < ", true});
  // Q345, t3 = 25.02 from its formula is above 25: multiplied by √(315/290).
  SpliceInput q345 = SpliceInput{};
  q345.steel = JointSteel::Q345;
  q345.M = 300;
  r.push_back({"Q345AboveSecondLimit", q345, 225, 264.29f, -55.23f, 1.87, 26.0, 375, " > ", false});
  // Beam-to-beam: no panel-zone check.
  SpliceInput beam = SpliceInput{};
  beam.kind = JointKind::BeamToBeam;
  r.push_back({"BeamToBeamNoPanel", beam, 225, 79.28f, 17.6f, 1.87, 16.5, 0, " < ", true});
  // A bolt size typed by hand, 8.8: P of M20 8.8 = 125, Nvb = 0.315·(125 − 99.1) = 8.15.
  SpliceInput typed = SpliceInput{};
  typed.boltSize = -1;
  typed.grade = BoltGrade::G8_8;
  r.push_back({"TypedBoltSizeUsesM20", typed, 225, 79.28f, 8.15f, 1.87, 16.5, 112.5f, " < ", true});
  return r;
}

TEST(JointSpliceCalc, EdgeCases) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    const Outcome<SpliceResult> o = CheckSplice(row.in);
    ASSERT_TRUE(o.ok());
    const SpliceResult& r = o.result;
    EXPECT_EQ(r.efh, row.efh);
    EXPECT_EQ(r.Nt, row.Nt);
    EXPECT_EQ(r.Nvb, row.Nvb);
    EXPECT_EQ(r.Nv, row.Nv);
    EXPECT_DOUBLE_EQ(r.t, row.t);
    EXPECT_EQ(r.tau, row.tau);
    EXPECT_NE(r.tensionLine.find(row.tensionRelation), std::string::npos);
    EXPECT_EQ(r.passed, row.passed);
    EXPECT_EQ(o.messages.at(0).icon, row.passed ? MessageIcon::Exclamation : MessageIcon::Stop);
  }
}

TEST(JointSpliceCalc, ThreeEdgeThicknessIsSingle) {
  SpliceInput in;
  in.bs = 5;
  const SpliceResult r = CheckSplice(in).result;
  EXPECT_TRUE(r.tIsSingle);
  EXPECT_EQ(r.thicknessLine, "端板所需厚度 t≥ 16.7  mm ");
}

TEST(JointSpliceCalc, BeamToBeamMessageHasThreeLines) {
  SpliceInput in;
  in.kind = JointKind::BeamToBeam;
  in.tw = 1;  // σw = 1000·62/(1·61) = 1016 > 215
  const SpliceResult r = CheckSplice(in).result;
  EXPECT_EQ(r.message, L1 + "\r" + L2 + "\r" + L4 + "\r\r" + kWebAdvice);
}

struct AdviceRow {
  const char* name;
  float tc, tw;
  std::string message;
  bool passed;
};

TEST(JointSpliceCalc, AdviceShapesAndPanelVerdict) {
  // tc = 4: τ = 1.2E6·90/(400·400·4) = 168.7 > 125.
  const std::string L3fail = "节点域腹板剪应力  τ： 168.7N/mm2 >  腹板钢材抗剪强度设计值 fv： 125N/mm2 False！";
  const std::string base = L1 + "\r" + L2 + "\r";
  const AdviceRow rows[] = {
      {"None", 6, 6, base + L3 + "\r" + L4 + "\r", true},
      {"WebOnly", 6, 1, base + L3 + "\r" + L4 + "\r\r" + kWebAdvice, true},
      // A failing panel zone fails the joint, though tension and shear pass.
      {"PanelOnly", 4, 6, base + L3fail + "\r" + L4 + "\r\r" + kPanelAdvice, false},
      {"Both", 4, 1, base + L3fail + "\r" + L4 + "\r\r" + kPanelAdvice + "\r" + kWebAdvice, false},
  };
  for (const AdviceRow& row : rows) {
    SCOPED_TRACE(row.name);
    SpliceInput in;
    in.tc = row.tc;
    in.tw = row.tw;
    const Outcome<SpliceResult> o = CheckSplice(in);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.result.message, row.message);
    EXPECT_TRUE(o.result.tensionShearPassed);
    EXPECT_EQ(o.result.passed, row.passed);
    EXPECT_EQ(o.messages.at(0).icon, row.passed ? MessageIcon::Exclamation : MessageIcon::Stop);
  }
}

TEST(JointSpliceCalc, ZeroGuardsAreKeptInTheResult) {
  SpliceInput in;
  in.b = 0;
  in.db = 0;
  in.dc = 0;
  in.tc = 0;
  in.tw = 0;
  const Outcome<SpliceResult> o = CheckSplice(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.b, 0.00001);
  EXPECT_EQ(o.result.db, 0.00001);
  EXPECT_EQ(o.result.dc, 0.00001);
  EXPECT_EQ(o.result.tc, 0.00001f);
  EXPECT_EQ(o.result.tw, 0.00001f);
  EXPECT_EQ(o.result.ew, 61);
}

TEST(JointSpliceCalc, StrengthGroupBoundaries) {
  struct G {
    const char* name;
    JointSteel steel;
    double t, expected;
  };
  const G rows[] = {
      {"Q235At20", JointSteel::Q235, 20, 20},
      {"Q235Above20", JointSteel::Q235, 21, 21 * std::pow(215.0 / 200, 0.5)},
      {"Q235At40", JointSteel::Q235, 40, 40 * std::pow(215.0 / 200, 0.5)},
      {"Q235Above40", JointSteel::Q235, 41, 41 * std::pow(215.0 / 190, 0.5)},
      {"Q345At16", JointSteel::Q345, 16, 16},
      {"Q345At25", JointSteel::Q345, 25, 25 * std::pow(315.0 / 300, 0.5)},
      {"Q345Above25", JointSteel::Q345, 30, 30 * std::pow(315.0 / 290, 0.5)},
  };
  for (const G& g : rows) EXPECT_EQ(strengthGroupCorrected(g.steel, g.t), g.expected) << g.name;

  EXPECT_EQ(panelShearStrength(JointSteel::Q235, 20), 125);
  EXPECT_EQ(panelShearStrength(JointSteel::Q235, 40), 115);
  EXPECT_EQ(panelShearStrength(JointSteel::Q235, 41), 110);
  EXPECT_EQ(panelShearStrength(JointSteel::Q345, 16), 185);
  EXPECT_EQ(panelShearStrength(JointSteel::Q345, 25), 175);
  EXPECT_EQ(panelShearStrength(JointSteel::Q345, 26), 170);
  EXPECT_EQ(boltPretension(5, BoltGrade::G10_9), 355);
  EXPECT_EQ(boltPretension(0, BoltGrade::G8_8), 80);
  EXPECT_EQ(boltPretension(6, BoltGrade::G10_9), 155);
}

TEST(JointSpliceCalc, InputsWithoutResult) {
  struct E {
    const char* name;
    SpliceInput in;
  };
  std::vector<E> rows;
  SpliceInput noEw;  // ew + 0.5·a = 0
  noEw.ew = 0;
  rows.push_back({"EwZeroAZero", noEw});
  SpliceInput negA;
  negA.a = -122;
  rows.push_back({"EwPlusHalfAZero", negA});
  SpliceInput flat;  // ew·b + 2·ef·(ef + ew) = 0
  flat.ew = 0;
  flat.efFlange = 0;
  flat.a = 10;
  rows.push_back({"TwoEdgeDenominatorZero", flat});
  SpliceInput negM;  // a root of a negative value
  negM.M = -90;
  rows.push_back({"NegativeMoment", negM});
  SpliceInput huge;
  huge.M = std::numeric_limits<float>::infinity();
  rows.push_back({"OverflowingMoment", huge});
  SpliceInput wide;  // a stiffener width beyond single precision would otherwise compute, unreported
  wide.bs = std::numeric_limits<float>::infinity();
  rows.push_back({"OverflowingStiffenerWidth", wide});
  // No length, thickness, gap, load or coefficient of a joint is negative.
  const std::pair<const char*, void (*)(SpliceInput&)> negatives[] = {
      {"NegativeGapEf3", [](SpliceInput& i) { i.ef[3] = -5; }},
      {"NegativeGapEf5", [](SpliceInput& i) { i.ef[5] = -5; }},
      {"NegativeLastGapEf13",
       [](SpliceInput& i) {
         i.n = 10;
         i.ef13 = -5;
       }},
      {"NegativeWidth", [](SpliceInput& i) { i.b = -5; }},
      {"NegativeStiffener", [](SpliceInput& i) { i.bs = -5; }},
      {"NegativeEw", [](SpliceInput& i) { i.ew = -5; }},
      {"NegativeEf", [](SpliceInput& i) { i.efFlange = -5; }},
      {"NegativeDb", [](SpliceInput& i) { i.db = -5; }},
      {"NegativeDc", [](SpliceInput& i) { i.dc = -5; }},
      {"NegativeTc", [](SpliceInput& i) { i.tc = -5; }},
      {"NegativeTw", [](SpliceInput& i) { i.tw = -5; }},
      {"NegativeA", [](SpliceInput& i) { i.a = -5; }},
      {"NegativeShear", [](SpliceInput& i) { i.V = -5; }},
      {"NegativeMu", [](SpliceInput& i) { i.mu = -0.35f; }},
      {"RowsOutsideTheList", [](SpliceInput& i) { i.n = 11; }},
      {"RowsNotWhole", [](SpliceInput& i) { i.n = 4.5f; }},
  };
  for (const auto& [name, edit] : negatives) {
    SpliceInput in;
    edit(in);
    rows.push_back({name, in});
  }
  SpliceInput far;
  far.ef[3] = 1e300;
  far.ef[4] = 1e300;
  rows.push_back({"OverflowingGaps", far});
  for (const E& e : rows) {
    const Outcome<SpliceResult> o = CheckSplice(e.in);
    EXPECT_EQ(o.status, CheckStatus::InputError) << e.name;
    EXPECT_TRUE(o.messages.empty()) << e.name;
  }
}

TEST(JointSpliceCalc, NegativeValuesThatTakeNoPartAreNotJudged) {
  // The panel zone of the beam-to-beam kind and the gaps beyond ef(n+3) do not enter the check.
  SpliceInput beams;
  beams.kind = JointKind::BeamToBeam;
  beams.db = beams.dc = -5;
  beams.tc = -5;
  EXPECT_TRUE(CheckSplice(beams).ok());
  SpliceInput beyond;  // 4 rows: ef3 ... ef7; ef8 is forced to 0
  beyond.ef[8] = -5;
  EXPECT_TRUE(CheckSplice(beyond).ok());
  EXPECT_EQ(CheckSplice(beyond).result.Nt, CheckSplice(SpliceInput{}).result.Nt);
}

TEST(JointSpliceCalc, AllZeroGapsStayFinite) {
  SpliceInput in = withGaps(4, {});
  const Outcome<SpliceResult> o = CheckSplice(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.efh, 0.00001f);
  EXPECT_TRUE(std::isfinite(o.result.Nt));
}

}  // namespace
}  // namespace ostrel::joint
