#include "anchor/anchor_report_calc.h"

#include <gtest/gtest.h>

#include <vector>

#include "anchor_report_expected.h"

namespace ostrel::anchor {
namespace {

using testing::expectedDefaults;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  out.push_back(line);
  return out;
}

AnchorReportContext defaultsContext() {
  AnchorReportContext c;
  c.projectName = "工程一";
  c.boltMark = "M1";
  c.clock = "2024-01-02 10:11:12";
  return c;
}

TEST(AnchorReport, DefaultsWithoutConcreteCheck) {
  const AnchorInput in;
  const auto bolts = CheckAnchorBolts(in);
  ASSERT_TRUE(bolts.ok());
  const Outcome<std::string> report = buildAnchorReport(defaultsContext(), bolts.result, std::nullopt);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(lines(report.result), expectedDefaults("", "满足要求！"));
  EXPECT_NE(report.result.back(), '\r');
}

TEST(AnchorReport, DefaultsWithConcreteCheck) {
  const AnchorInput in;
  const auto bolts = CheckAnchorBolts(in);
  const auto concrete = CheckBaseConcrete(in);
  ASSERT_TRUE(bolts.ok() && concrete.ok());
  const Outcome<std::string> report = buildAnchorReport(defaultsContext(), bolts.result, concrete.result);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(lines(report.result),
            expectedDefaults("底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 12.5  Ok!", "满足要求！"));
}

// The overall verdict without a concrete check judges σmax by the named class, not by C40's 19.5.
struct VerdictRow {
  const char* name;
  double M;
  const char* concreteClass;
  bool withConcreteCheck;
  const char* verdict;
};

class AnchorReportVerdict : public ::testing::TestWithParam<VerdictRow> {};

TEST_P(AnchorReportVerdict, JudgesBothChecks) {
  const VerdictRow& row = GetParam();
  AnchorInput in;
  in.M = row.M;
  in.concreteClass = row.concreteClass;
  in.boltSize = "M48";  // 4·265.1 = 1060.4 kN: the bolts pass in every row
  in.boltsPerSide = " 4 颗 ";
  in.steel = "Q345";
  const auto bolts = CheckAnchorBolts(in);
  ASSERT_TRUE(bolts.ok());
  ASSERT_TRUE(bolts.result.passed);
  std::optional<ConcreteResult> concrete;
  if (row.withConcreteCheck) concrete = CheckBaseConcrete(in).result;
  AnchorReportContext c = defaultsContext();
  c.input = in;
  const Outcome<std::string> report = buildAnchorReport(c, bolts.result, concrete);
  ASSERT_TRUE(report.ok());
  const auto l = lines(report.result);
  EXPECT_EQ(l[l.size() - 2], std::string(10, ' ') + row.verdict);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnchorReportVerdict,
                         ::testing::Values(
                             // σmax = 8.63 with M = 200.
                             VerdictRow{"C15WithoutConcreteCheckFails", 200, "C15", false, "不满足要求！"},
                             VerdictRow{"C15WithConcreteCheckFails", 200, "C15", true, "不满足要求！"},
                             VerdictRow{"C20WithoutConcreteCheckPasses", 200, "C20", false, "满足要求！"},
                             // σmax = 14.76 with M = 350: above C25's 12.5, below C40's 19.5.
                             VerdictRow{"C25WithoutConcreteCheckFails", 350, "C25", false, "不满足要求！"},
                             VerdictRow{"C40WithoutConcreteCheckPasses", 350, "C40", false, "满足要求！"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(AnchorReport, FailedBoltsFailTheVerdict) {
  AnchorInput in;
  in.M = 200;
  const auto bolts = CheckAnchorBolts(in);
  const Outcome<std::string> report = buildAnchorReport(defaultsContext(), bolts.result, std::nullopt);
  ASSERT_TRUE(report.ok());
  const auto l = lines(report.result);
  EXPECT_EQ(l[25], std::string(10, ' ') + "锚栓所受最大拉力 Nt =  336.75KN  >  2Ntk= 2* 49.4= 98.8 KN   False!");
  EXPECT_EQ(l[l.size() - 2], std::string(10, ' ') + "不满足要求！");
}

TEST(AnchorReport, ConcreteCheckOfOtherLoadsIsLeftOut) {
  AnchorInput older;
  older.M = 10;
  const auto concrete = CheckBaseConcrete(older);
  const auto bolts = CheckAnchorBolts(AnchorInput{});
  const Outcome<std::string> report = buildAnchorReport(defaultsContext(), bolts.result, concrete.result);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(lines(report.result), expectedDefaults("", "满足要求！"));
}

TEST(AnchorReport, ClassOutsideListWithoutConcreteCheckHasNoVerdict) {
  AnchorReportContext c = defaultsContext();
  c.input.concreteClass = "C28";
  const auto bolts = CheckAnchorBolts(c.input);
  EXPECT_FALSE(buildAnchorReport(c, bolts.result, std::nullopt).ok());
}

TEST(AnchorReport, Q345AndTypedTexts) {
  AnchorReportContext c = defaultsContext();
  c.input.steel = "Q345";
  c.input.boltsPerSide = " 4 颗 ";
  c.input.B = 0.5;
  const auto bolts = CheckAnchorBolts(c.input);
  ASSERT_TRUE(bolts.ok());
  const auto l = lines(buildAnchorReport(c, bolts.result, std::nullopt).result);
  EXPECT_EQ(l[8], std::string(10, ' ') + "底板宽        B： .5   mm");
  EXPECT_EQ(l[14], std::string(10, ' ') + "单侧锚栓颗数   ： 4 颗 ");
  EXPECT_EQ(l[15], std::string(10, ' ') + "锚栓材质       ： Q345");
}

}  // namespace
}  // namespace ostrel::anchor
