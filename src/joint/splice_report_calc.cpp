#include <string>

#include "common/numtext.h"
#include "joint/splice_calc.h"

namespace ostrel::joint {
namespace {

std::string sp(int k) { return std::string(static_cast<size_t>(k), ' '); }

std::string repeat(const std::string& s, int k) {
  std::string out;
  for (int i = 0; i < k; ++i) out += s;
  return out;
}

std::string gapLabel(int k) { return "ef" + std::to_string(k) + (k < 10 ? ": " : ":"); }

std::string gapText(const SpliceInput& in, int k) {
  return k == 13 ? signedText(in.ef13) : signedText(in.ef[static_cast<size_t>(k)]);
}

}  // namespace

std::string buildSpliceReport(const SpliceReportTexts& x, const SpliceInput& in, const SpliceResult& r) {
  const std::string CR = "\r";
  std::string s;
  s += sp(30) + "拼接节点设计" + CR;
  s += repeat("-", 75) + CR;
  s += sp(5) + "工程名称：" + x.projectName + sp(8) + "节点号：" + x.nodeNumber + sp(8) + x.clock + CR;
  s += sp(3) + "一、节点连接类型：" + sp(5) + (x.kind == JointKind::BeamToColumn ? "梁柱连接" : "梁梁、柱柱连接") + CR;
  s += sp(3) + "二、高强螺栓布置参数：" + CR;
  s += sp(10) + "1.螺栓排数：   " + x.rows + CR;
  s += sp(10) + "2.螺栓位置（mm）：" + CR;

  const int last = x.n + 3;
  for (int k = 3; k <= last; k += 2) {
    s += sp(12) + gapLabel(k) + gapText(in, k);
    if (k + 1 <= last && k + 1 <= 12) {
      s += sp(5) + gapLabel(k + 1) + gapText(in, k + 1);
    } else if (k == 13) {
      s += sp(5);
    }
    s += CR;
  }

  s += sp(12) + "b:  " + signedText(in.b) + sp(5) + "bs:  " + signedText(in.bs) + CR;
  s += sp(12) + "ew:  " + signedText(in.ew) + sp(5) + "ef:  " + signedText(in.efFlange) + CR;
  if (x.kind == JointKind::BeamToColumn) {
    s += sp(12) + "db:  " + signedText(in.db) + sp(5) + "dc:  " + signedText(in.dc) + CR;
    s += sp(12) + "tc:  " + signedText(in.tc) + sp(5);
  }
  s += in.a != 0 ? "a:   " + signedText(in.a) + CR : sp(2) + "    不存在无加劲肋类端板" + CR;
  s += sp(12) + "b、bs-分别为端板和加劲肋板的宽度" + CR;
  s += sp(12) + "ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离" + CR;
  s += sp(12) + "a-螺栓的间距" + CR;
  s += sp(12) + "dc、tc -- 节点域柱腹板宽度和厚度" + CR;
  s += sp(12) + "db -- 斜梁端部高度或节点域高度" + CR;
  s += sp(10) + "3.选用螺栓型号：" + x.boltSize + CR;
  s += sp(10) + "4.螺栓强度等级：" + (x.grade == BoltGrade::G10_9 ? "10.9级" : "8.8级") + CR;
  s += sp(3) + "三、连接构件参数：" + CR;
  s += sp(10) + "摩擦面抗滑移系数：" + x.mu + sp(6) + "连接构件材质：" + (x.steel == JointSteel::Q235 ? "Q235" : "Q345") +
       CR;
  s += sp(3) + "四、节点内力：" + CR;
  s += sp(10) + "弯矩  M：" + signedText(in.M) + "  KN.M" + sp(10) + "剪力  V：" + signedText(in.V) + "  KN" + CR;
  s += sp(3) + "五、验算结果：" + CR;
  s += sp(10) + "t--端板所需厚度" + sp(3) + "Nt-一个高强螺栓的拉力设计值" + CR;
  s += sp(10) + "τ--节点域剪应力 " + sp(3) + "Nv-单个螺栓承受的剪力" + CR;
  s += sp(10) + "efh-最外排螺栓至螺栓群形心距离" + CR;
  s += sp(10) + "∑ef2-每排螺栓至螺栓群形心距离的平方和" + CR;
  s += sp(10) + "Nt = 1000 * M * efh / (2 * ∑ef2)" + CR;
  s += sp(10) + "Nvb = 0.9 * μ * (P - 1.25 * Nt)" + CR;
  s += sp(10) + "Nv = 0.5 * V / n" + "  （n-螺栓排数）" + CR;
  s += sp(10) + "τ = 1.2E6* M / (db * dc * tc)" + CR;
  s += sp(10) + "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5" + CR;
  s += sp(10) + "Nt:" + signedText(r.Nt) + "  KN" + sp(5) + "Nv:" + signedText(r.Nv) + "  KN" + CR;
  const std::string tText = r.tIsSingle ? signedText(static_cast<float>(r.t)) : signedText(r.t);
  s += sp(10) + "t≥" + tText + "  mm" + CR;
  s += sp(5) + r.message + sp(5) + (r.passed ? kJointPassed : kJointFailed) + CR;
  s += repeat("-", 23) + "kelvra之拼接节点设计" + repeat("-", 23);
  return s;
}

}  // namespace ostrel::joint
