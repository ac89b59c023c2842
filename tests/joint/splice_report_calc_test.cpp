#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joint/splice_calc.h"

namespace ostrel::joint {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

SpliceReportTexts defaultTexts() {
  SpliceReportTexts x;
  x.projectName = "工程一";
  x.nodeNumber = "J-1";
  x.clock = "2026-12-13 10:00";
  x.rows = " 四 排";
  x.boltSize = " M20";
  x.mu = " 0.35";
  return x;
}

TEST(JointSpliceReport, DefaultsLineByLine) {
  const SpliceInput in;
  const SpliceResult r = CheckSplice(in).result;
  const std::vector<std::string> expected = {
      "                              拼接节点设计",
      std::string(75, '-'),
      "     工程名称：工程一        节点号：J-1        2026-12-13 10:00",
      "   一、节点连接类型：     梁柱连接",
      "   二、高强螺栓布置参数：",
      "          1.螺栓排数：    四 排",
      "          2.螺栓位置（mm）：",
      "            ef3:  50     ef4:  50",
      "            ef5:  60     ef6:  60",
      "            ef7:  230",
      "            b:   220     bs:   100",
      "            ew:   61     ef:   50",
      "            db:   400     dc:   400",
      "            tc:   6" + std::string(11, ' ') + "不存在无加劲肋类端板",
      "            b、bs-分别为端板和加劲肋板的宽度",
      "            ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离",
      "            a-螺栓的间距",
      "            dc、tc -- 节点域柱腹板宽度和厚度",
      "            db -- 斜梁端部高度或节点域高度",
      "          3.选用螺栓型号： M20",
      "          4.螺栓强度等级：10.9级",
      "   三、连接构件参数：",
      "          摩擦面抗滑移系数： 0.35      连接构件材质：Q235",
      "   四、节点内力：",
      "          弯矩  M： 90  KN.M          剪力  V： 15  KN",
      "   五、验算结果：",
      "          t--端板所需厚度   Nt-一个高强螺栓的拉力设计值",
      "          τ--节点域剪应力    Nv-单个螺栓承受的剪力",
      "          efh-最外排螺栓至螺栓群形心距离",
      "          ∑ef2-每排螺栓至螺栓群形心距离的平方和",
      "          Nt = 1000 * M * efh / (2 * ∑ef2)",
      "          Nvb = 0.9 * μ * (P - 1.25 * Nt)",
      "          Nv = 0.5 * V / n  （n-螺栓排数）",
      "          τ = 1.2E6* M / (db * dc * tc)",
      "          t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5",
      "          Nt: 79.28  KN     Nv: 1.87  KN",
      "          t≥ 16.5  mm",
      "     受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！",
      "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！",
      "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！",
      "端板所需厚度 t≥ 16.5  mm ",
      "     验算通过！",
      std::string(23, '-') + "kelvra之拼接节点设计" + std::string(23, '-'),
  };
  const std::vector<std::string> got = lines(buildSpliceReport(defaultTexts(), in, r));
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

TEST(JointSpliceReport, BeamToBeamWithA) {
  SpliceInput in;
  in.kind = JointKind::BeamToBeam;
  in.a = 80;
  const SpliceResult r = CheckSplice(in).result;
  SpliceReportTexts x = defaultTexts();
  x.kind = JointKind::BeamToBeam;
  const std::string s = buildSpliceReport(x, in, r);
  EXPECT_NE(s.find("\r            ew:   61     ef:   50\ra:    80\r"), std::string::npos);
  EXPECT_EQ(s.find("db:  "), std::string::npos);
  EXPECT_NE(s.find("梁梁、柱柱连接\r"), std::string::npos);
}

struct GapRow {
  const char* name;
  int n;
  std::string gapLines;
};

TEST(JointSpliceReport, GapLinesByRowCount) {
  SpliceInput in;
  for (int k = 3; k <= 12; ++k) in.ef[static_cast<size_t>(k)] = 10 * k;
  in.ef13 = 130;
  const GapRow rows[] = {
      {"Two", 2, "            ef3:  30     ef4:  40\r            ef5:  50\r"},
      {"Three", 3, "            ef3:  30     ef4:  40\r            ef5:  50     ef6:  60\r"},
      {"Nine", 9,
       "            ef3:  30     ef4:  40\r            ef5:  50     ef6:  60\r            ef7:  70     ef8:  80\r"
       "            ef9:  90     ef10: 100\r            ef11: 110     ef12: 120\r"},
      {"Ten", 10,
       "            ef3:  30     ef4:  40\r            ef5:  50     ef6:  60\r            ef7:  70     ef8:  80\r"
       "            ef9:  90     ef10: 100\r            ef11: 110     ef12: 120\r            ef13: 130     \r"},
  };
  for (const GapRow& row : rows) {
    SpliceInput shown = in;
    shown.n = static_cast<float>(row.n);
    const SpliceResult r = CheckSplice(shown).result;
    SpliceReportTexts x = defaultTexts();
    x.n = row.n;
    const std::string s = buildSpliceReport(x, shown, r);
    const std::string head = "2.螺栓位置（mm）：\r";
    const size_t from = s.find(head) + head.size();
    const size_t to = s.find("            b:  ");
    EXPECT_EQ(s.substr(from, to - from), row.gapLines) << row.name;
  }
}

TEST(JointSpliceReport, FailingPanelZoneClosesAsFailed) {
  SpliceInput in;
  in.tc = 4;
  const SpliceResult r = CheckSplice(in).result;
  const std::string s = buildSpliceReport(defaultTexts(), in, r);
  EXPECT_NE(s.find(std::string(kPanelAdvice) + "     验算未通过！\r"), std::string::npos);
}

}  // namespace
}  // namespace ostrel::joint
