// The calculation report and the project record of the single-span beam.
#include "singlebeam/singlebeam_report_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/records.h"

namespace ostrel::singlebeam {
namespace {

// Field texts as the window starts with them; the report prints each text exactly as typed, so L =
// "6" appears as "L =6 M" and γx = "1.05" appears unchanged.
SingleBeamFields startingFields() {
  SingleBeamFields f;
  f.projectName = "工程一";
  f.beamMark = "LL1";
  f.supportKind = "简支梁";
  f.caseKey = "1-1";
  f.L = "6";
  f.shownLoad = LoadKind::Force;
  f.force.permanent = "36";
  f.force.variable = "36";
  f.force.standard = "72";
  f.force.design = "93.6";
  f.force.gammaG = "1.2";
  f.force.gammaQ = "1.4";
  f.uniform.permanent = "6";
  f.uniform.variable = "6";
  f.uniform.standard = "12";
  f.uniform.design = "15.6";
  f.uniform.gammaG = "1.2";
  f.uniform.gammaQ = "1.4";
  f.moment.permanent = "108";
  f.moment.variable = "108";
  f.moment.standard = "216";
  f.moment.design = "280.8";
  f.moment.gammaG = "1.2";
  f.moment.gammaQ = "1.4";
  f.sectionType = "H型钢";
  f.sectionDescription = "H型钢：350*200*6*8";
  f.Ix = "11221.81";
  f.Wx = "641.24";
  f.Sx = "357.26";
  f.G = "40.85";
  f.tf = "8";
  f.tw = "6";
  f.grade = "Q235";
  f.gammaX = "1.05";
  f.deflectionLimit = "L/250";
  return f;
}

// The numeric inputs matching startingFields. The unused lengths a, b and c are held as 0.0001.
// Total_Load turns Pg = Pq = 36 with γG 1.2 and γQ 1.4 into Pd = 93.6 and Pk = 72, which are the
// figures in the expected report.
BeamInput startingInput() {
  BeamInput in;
  in.key = "1-1";
  in.kind = 1;
  in.lengths = {6, 0.0001, 0.0001, 0.0001};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  in.gammaX = 1.05f;
  in.n = 250;
  return in;
}

// Splits only at '\r' and always returns at least one line, so an empty text gives {""}. A
// trailing '\r' would add an empty last line, which the check after the expected report rules out.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

TEST(Report, StartingValuesLineByLine) {
  BeamInput in = startingInput();
  const BeamCheckResult last = Calculate(in, {}).result;
  const std::string text = buildSingleBeamReport(startingFields(), last, "2024-05-06", "9:30:00");
  // Values traced from 1-1: RA = RB = 93.6 / 2 = 46.8; Mmax = 93.6 × 6 / 4 = 140.4; σmax = 140.4e3
  // / (1.05 × 641.24) = 208.52, below f = 215.
  const std::vector<std::string> expected = {
      "                         单跨梁设计验算",
      "---------------------------------------------------------------------",
      "工程名称： 工程一           梁编号：  LL1        2024-05-06 9:30:00",
      "",
      "一、梁的静力计算概况",
      "     1、单跨梁形式：    简支梁",
      "     2、荷载受力形式：  1-1",
      "     3、计算模型基本参数：长  L =6 M",
      "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN",
      "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN",
      "二、选择受荷截面",
      "     1、截面类型：  H型钢：350*200*6*8",
      "     2、截面特性：  Ix=11221.81cm4  Wx=641.24cm3  Sx=357.26cm3  G=40.85kg/m",
      "                    翼缘厚度 tf= 8mm  腹板厚度 tw= 6mm",
      "三、相关参数",
      "     1、材质              ：Q235",
      "     2、x轴塑性发展系数γx：1.05",
      "     3、梁的挠度控制  ［v］：L/250",
      "四、内力计算结果",
      "     1、支座反力      RA = RB =46.8 KN",
      "     2、支座反力      RB = Pd / 2 =46.8 KN",
      "     3、最大弯矩    Mmax = Pd * L / 4 =140.4 KN.M",
      "五、强度及刚度验算结果",
      "     1、弯曲正应力σmax = Mmax / (γx * Wx)＝208.52  N/mm2   ",
      "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝24.83  N/mm2   ",
      "     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝24.83  N/mm2   ",
      "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=14.02  mm   ",
      "     5、相对挠度  v = fmax / L =1/428.1",
      "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! ",
      "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! ",
      "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ",
      "",
      "     验算通过！",
      "-------------------------kelvra之单跨梁设计-------------------------",
  };
  EXPECT_EQ(lines(text), expected);
  // The report has no line break after its closing rule, so lines() yields exactly the 34 expected
  // lines and no empty 35th.
  EXPECT_NE(text.back(), '\r');
}

// The parameters line lists only the lengths flagged as used. The load lines follow shownLoad,
// whatever the case key.
TEST(Report, ShowsTheLengthsTheCaseTakesAndTheVisibleLoad) {
  SingleBeamFields f = startingFields();
  f.caseKey = "1-9";
  f.a = "2";
  f.b = "4";
  f.c = "1";
  f.aUsed = f.bUsed = f.cUsed = true;
  f.shownLoad = LoadKind::Uniform;
  BeamInput in = startingInput();
  const auto uniform = lines(buildSingleBeamReport(f, Calculate(in, {}).result, "d", "t"));
  EXPECT_EQ(uniform[7], "     3、计算模型基本参数：长  L =6 M a=2 M b=4 M c=1 M");
  EXPECT_EQ(uniform[8], "     4、均布力：标准值qk=qg+qq          =6+6=12  KN");
  EXPECT_EQ(uniform[9], "                设计值qd=qg*γG+qq*γQ  =6*1.2+6*1.4=15.6  KN");

  f.aUsed = false;
  f.cUsed = false;
  f.shownLoad = LoadKind::Moment;
  const auto moment = lines(buildSingleBeamReport(f, Calculate(in, {}).result, "d", "t"));
  EXPECT_EQ(moment[7], "     3、计算模型基本参数：长  L =6 M b=4 M");
  EXPECT_EQ(moment[8], "     4、集中弯矩：标准值Mk=Mg+Mq        =108+108=216  KN");
  EXPECT_EQ(moment[9], "                  设计值Md=Mg*γG+Mq*γQ=108*1.2+108*1.4=280.8  KN");
  // Switching the load kind or the shown lengths leaves the line count at 34, so the later line
  // indices stay valid.
  EXPECT_EQ(moment.size(), 34u);
}

// Reversing the force makes the deflection negative. That fails the whole result while each single
// verdict stays " ok! ", and the summary line follows those verdicts.
TEST(Report, VerdictLineFollowsTheVerdictsAndUpliftStandsBetweenBars) {
  BeamInput in = startingInput();
  in.loads.Pg = -36;
  in.loads.Pq = -36;
  in.totals = Total_Load(in.loads);
  const BeamCheckResult uplift = Calculate(in, {}).result;
  ASSERT_FALSE(uplift.passed);  // r at or below -n fails the whole, but no single check
  const auto up = lines(buildSingleBeamReport(startingFields(), uplift, "d", "t"));
  // A negative relative deflection is printed between bars.
  EXPECT_EQ(up[27], "     5、相对挠度  v = fmax / L =|1/-428.1|");
  EXPECT_EQ(up[32], "     验算通过！");

  BeamInput failing = startingInput();
  // Wx = 300 gives σmax = 140.4e3 / (1.05 × 300) ≈ 445.7 > 215, so the stress verdict line ends in
  // " false!".
  failing.Wx = 300;
  const auto fail = lines(buildSingleBeamReport(startingFields(), Calculate(failing, {}).result, "d", "t"));
  EXPECT_EQ(fail[32], "     验算未通过！");
  EXPECT_EQ(fail[28].substr(fail[28].size() - 7), " false!");
}

TEST(Report, InfinitelyStiffShowsItsText) {
  // Without a load the beam does not deflect.
  BeamInput in = startingInput();
  // Zeroed totals give fmax = 0. The relative deflection is then shown as 1/∞, and the comparison
  // line uses 1E+08.
  in.totals = {};
  const auto l = lines(buildSingleBeamReport(startingFields(), Calculate(in, {}).result, "d", "t"));
  EXPECT_EQ(l[26], "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=0  mm   ");
  EXPECT_EQ(l[27], "     5、相对挠度  v = fmax / L =1/∞");
  EXPECT_EQ(l[30], "跨中挠度相对值  v=L/  1E+08 <  挠度控制值  ［v］:L/ 250 ok! ");
}

// ---- Project record --------------------------------------------------------------------------

TEST(Record, IsTheFieldsInTheirOrderFollowedByTheTag) {
  std::vector<std::string> fields;
  std::string expected;
  // 37 fields each close with '\x01'. The tag "SingleBeam" then follows with two more separators.
  for (int i = 1; i <= 37; ++i) {
    fields.push_back("f" + std::to_string(i));
    expected += "f" + std::to_string(i) + '\x01';
  }
  EXPECT_EQ(buildSingleBeamRecord(fields), expected + "SingleBeam\x01\x01");

  // Fields a table does not fill stay empty, so the tag is always field 38.
  const std::string record = buildSingleBeamRecord({"工程一", "LL1"});
  const auto split = splitRecord(record, kMaxRecordFields);
  ASSERT_TRUE(split.has_value());
  EXPECT_TRUE(recordHasTag(*split, kSingleBeamRecordFields, kSingleBeamTag));
  EXPECT_EQ(recordField(*split, 1), "工程一");
  EXPECT_EQ(recordField(*split, 3), "");
  // The 39 separators are one after each of the 37 fields and two after the tag.
  EXPECT_EQ(std::count(record.begin(), record.end(), '\x01'), 39);
}

}  // namespace
}  // namespace ostrel::singlebeam
