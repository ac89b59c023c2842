#include "beam/beam_report_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records.h"

namespace ostrel::beam {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

class BeamReport : public ::testing::Test {
 protected:
  void SetUp() override {
    BeamFieldTexts t{"6",        "3",      "3",      "2",     "1.2", "1.4", "1/250",
                     "11221.81", "641.24", "357.26", "40.85", "8",   "6",   "1.05"};
    check = checkBeam(t, 215, 125);
    ASSERT_EQ(check.status, CheckStatus::Ok);
    context = {"工程一之LL1", "2024-01-02 10:11:12", "Q235", "H型钢：350*200*6*8", 8.0f, 6.0};
  }
  Outcome<BeamResult> check;
  BeamReportContext context;
};

TEST_F(BeamReport, DefaultsLineByLine) {
  const std::string S10(10, ' ');
  const std::vector<std::string> expected = {
      "                    简支梁设计验算",
      std::string(69, '-'),
      "简支梁名称： 工程一之LL1          2024-01-02 10:11:12",
      "",
      "一、简支梁几何条件：",
      "          梁长               L： 6   M",
      "          梁间距（受荷面宽） B： 3   M",
      "",
      "二、荷载及相关参数：",
      "          恒载标准值         g： 3   KN/M2",
      "          活载标准值         q： 2   KN/M2",
      "          恒载分项系数     γG： 1.2",
      "          活载分项系数     γQ： 1.4",
      "          挠度控制           ：1/ 250",
      "          材质               ：Q235",
      "          x轴塑性发展系数 γx： 1.05",
      "",
      "三、选择受荷截面：",
      "                      截面选择：H型钢：350*200*6*8   ",
      "                  截面特性  Ix： 11221.81   cm4",
      "                            Wx： 641.24   cm3",
      "                            Sx： 357.26   cm3",
      "                   单位自重  G： 40.85   Kg/M",
      "                      翼缘厚度： 8   mm",
      "                      腹板厚度： 6   mm",
      "",
      "四、验算结果：",
      "          梁上荷载标准值：               qk=g+q= 5   KN/M2",
      "          梁上荷载设计值：       qd=γG*g+γQ*q= 6.4   KN/M2",
      "          单元长度荷载标准值：         qkl=qk*B= 15   KN/M",
      "     单元长度荷载设计值：         qdl=qd*B= 19.2   KN/M",
      "          跨中弯矩：  Mmax=1/8*(qdl+0.01*G)*L^2= 88.6   KN.M",
      "          支座剪力：    Vmax=1/2*(qdl+0.01*G)*L= 59.07   KN",
      "          弯曲正应力：     σ=Mmax/(γx*Wx) ",
      "          支座最大剪应力： τ=Vmax*Sx/(I*tw) ",
      "          弯曲正应力    σ=  131.59N/mm2 <  抗弯设计值   f : 215N/mm2 ok! ",
      "     支座最大剪应力 τ=  31.34N/mm2 <  抗剪设计值  fv : 125N/mm2 ok! ",
      "     跨中挠度相对值 1/［］= 1/ 533.8 <  挠度控制值 1/［］:1/ 250 ok! ",
      "     跨中挠度:f=5/384*(qkl*L^4)/(206*10^3*Ix)= 11.24 mm",
      "",
      "     验算通过！",
      std::string(25, '-') + "Kelvra之简支梁设计" + std::string(25, '-'),
  };
  const std::string report = buildBeamReport(context, check.result.input, check.result);
  const std::vector<std::string> lines = splitLines(report);
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_NE(report.back(), '\r');
  EXPECT_EQ(report.find('\n'), std::string::npos);
}

TEST_F(BeamReport, ShowsGuardedValuesAndTheFailedVerdict) {
  SimpleBeamInput in = check.result.input;
  in.Wx = 0;
  in.tw = 0;
  const Outcome<BeamResult> guarded = checkBeam(in);
  ASSERT_EQ(guarded.status, CheckStatus::Ok);
  context.webThickness = 0;
  const std::vector<std::string> lines = splitLines(buildBeamReport(context, guarded.result.input, guarded.result));
  EXPECT_EQ(lines[20], "                            Wx： .0001   cm3");
  EXPECT_EQ(lines[24], "                      腹板厚度： 0   mm");
  EXPECT_EQ(lines[35].substr(0, 10), std::string(10, ' '));
  EXPECT_NE(lines[35].find(" false! "), std::string::npos);
  EXPECT_EQ(lines[40], "     验算未通过！");
}

std::vector<std::string> defaultRecord() {
  return {"工程一之LL1", "6",      "3",     "3", "2", "1.2",  "1.4",  "1/250",     "11221.81",
          "641.24",      "357.26", "40.85", "8", "6", "Q235", "1.05", "对称H型钢", "H型钢：350*200*6*8"};
}

TEST(BeamRecord, FieldsInOrderWithConstantAndTag) {
  const std::string record = buildBeamRecord(defaultRecord());
  EXPECT_EQ(record,
            "工程一之LL1\x01"
            "6\x01"
            "3\x01"
            "3\x01"
            "2\x01"
            "1.2\x01"
            "1.4\x01"
            "1/250\x01"
            "11221.81\x01"
            "641.24\x01"
            "357.26\x01"
            "40.85\x01"
            "8\x01"
            "6\x01"
            "Q235\x01"
            "1.05\x01"
            "对称H型钢\x01"
            "H型钢：350*200*6*8\x01"
            " 0\x01"
            "SB\x01\x01");
}

TEST(BeamRecord, ReadsBackWhatWasSaved) {
  const auto split = splitRecord(buildBeamRecord(defaultRecord()), kMaxRecordFields);
  ASSERT_TRUE(split);
  EXPECT_TRUE(recordHasTag(*split, kBeamRecordTagIndex, kBeamRecordTag));
  const auto fields = beamRecordFields(*split);
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, defaultRecord());
}

TEST(BeamRecord, RefusesAGradeTheListDoesNotHold) {
  for (const char* grade : {"q235", "", "Q500"}) {
    std::vector<std::string> f = defaultRecord();
    f[kBeamRecordGradeField - 1] = grade;
    const auto split = splitRecord(buildBeamRecord(f), kMaxRecordFields);
    ASSERT_TRUE(split);
    EXPECT_FALSE(beamRecordFields(*split)) << grade;
  }
}

}  // namespace
}  // namespace ostrel::beam
