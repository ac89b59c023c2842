/*
 * Builds the plain-text calculation report of an end-plate splice from the window's report texts,
 * the stored inputs and the last result. The report is one fixed run of lines joined by CR: the
 * title and project line, the joint kind, the bolt layout with its gaps two to a line, the plate
 * sizes, the bolt and material choices, the loads, a formula legend, then Nt, Nv, t and the
 * verdict. Only the gaps ef3 to ef(n+3) are printed, and the db, dc and tc lines appear for the
 * beam-to-column kind only.
 */
#include <string>

#include "common/numtext.h"
#include "common/report_text.h"
#include "joint/splice_calc.h"

namespace ostrel::joint {
namespace {

using report::blanks;
using report::CR;
using report::repeated;

// Labels below ef10 get a blank after the colon so that one- and two-digit labels take equal
// width: ef3 gives "ef3: ", ef11 gives "ef11:".
std::string gapLabel(int k) { return "ef" + std::to_string(k) + (k < 10 ? ": " : ":"); }

// ef13 is read from its own single-precision field; every other gap comes from the ef array at its
// own index.
std::string gapText(const SpliceInput& in, int k) {
  return k == 13 ? signedText(in.ef13) : signedText(in.ef[static_cast<size_t>(k)]);
}

}  // namespace

std::string buildSpliceReport(const SpliceReportTexts& x, const SpliceInput& in, const SpliceResult& r) {
  std::string s;
  s += blanks(30) + "拼接节点设计" + CR;
  s += repeated("-", 75) + CR;
  s += blanks(5) + "工程名称：" + x.projectName + blanks(8) + "节点号：" + x.nodeNumber + blanks(8) + x.clock + CR;
  s += blanks(3) + "一、节点连接类型：" + blanks(5) +
       (x.kind == JointKind::BeamToColumn ? "梁柱连接" : "梁梁、柱柱连接") + CR;
  s += blanks(3) + "二、高强螺栓布置参数：" + CR;
  s += blanks(10) + "1.螺栓排数：   " + x.rows + CR;
  s += blanks(10) + "2.螺栓位置（mm）：" + CR;

  // With n = 4 rows the gaps printed are ef3 to ef7.
  const int last = x.n + 3;
  // Gaps go two to a line, an odd k with its partner k + 1. For n = 4 (last = 7): k = 3 prints ef3
  // and ef4, k = 5 prints ef5 and ef6, and k = 7 prints ef7 alone because 8 is past last.
  for (int k = 3; k <= last; k += 2) {
    s += blanks(12) + gapLabel(k) + gapText(in, k);
    // The partner is capped at ef12. With n = 10 (last = 13), k = 11 prints ef11 and ef12, and k =
    // 13 prints ef13 alone, followed by five blanks.
    if (k + 1 <= last && k + 1 <= 12) {
      s += blanks(5) + gapLabel(k + 1) + gapText(in, k + 1);
    } else if (k == 13) {
      s += blanks(5);
    }
    s += CR;
  }

  s += blanks(12) + "b:  " + signedText(in.b) + blanks(5) + "bs:  " + signedText(in.bs) + CR;
  s += blanks(12) + "ew:  " + signedText(in.ew) + blanks(5) + "ef:  " + signedText(in.efFlange) + CR;
  if (x.kind == JointKind::BeamToColumn) {
    s += blanks(12) + "db:  " + signedText(in.db) + blanks(5) + "dc:  " + signedText(in.dc) + CR;
    // The tc line is left open on purpose; the a value or the no-stiffener note from the next
    // statement completes it. For the beam-to-beam kind, that text starts its own line right after
    // the ew line.
    s += blanks(12) + "tc:  " + signedText(in.tc) + blanks(5);
  }
  // An a of exactly 0 prints the note that there is no unstiffened plate in place of a value.
  s += in.a != 0 ? "a:   " + signedText(in.a) + CR : blanks(2) + "    不存在无加劲肋类端板" + CR;
  s += blanks(12) + "b、bs-分别为端板和加劲肋板的宽度" + CR;
  s += blanks(12) + "ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离" + CR;
  s += blanks(12) + "a-螺栓的间距" + CR;
  s += blanks(12) + "dc、tc -- 节点域柱腹板宽度和厚度" + CR;
  s += blanks(12) + "db -- 斜梁端部高度或节点域高度" + CR;
  s += blanks(10) + "3.选用螺栓型号：" + x.boltSize + CR;
  s += blanks(10) + "4.螺栓强度等级：" + (x.grade == BoltGrade::G10_9 ? "10.9级" : "8.8级") + CR;
  s += blanks(3) + "三、连接构件参数：" + CR;
  s += blanks(10) + "摩擦面抗滑移系数：" + x.mu + blanks(6) + "连接构件材质：" +
       (x.steel == JointSteel::Q235 ? "Q235" : "Q345") + CR;
  s += blanks(3) + "四、节点内力：" + CR;
  s += blanks(10) + "弯矩  M：" + signedText(in.M) + "  KN.M" + blanks(10) + "剪力  V：" + signedText(in.V) + "  KN" +
       CR;
  s += blanks(3) + "五、验算结果：" + CR;
  s += blanks(10) + "t--端板所需厚度" + blanks(3) + "Nt-一个高强螺栓的拉力设计值" + CR;
  s += blanks(10) + "τ--节点域剪应力 " + blanks(3) + "Nv-单个螺栓承受的剪力" + CR;
  s += blanks(10) + "efh-最外排螺栓至螺栓群形心距离" + CR;
  s += blanks(10) + "∑ef2-每排螺栓至螺栓群形心距离的平方和" + CR;
  s += blanks(10) + "Nt = 1000 * M * efh / (2 * ∑ef2)" + CR;
  s += blanks(10) + "Nvb = 0.9 * μ * (P - 1.25 * Nt)" + CR;
  s += blanks(10) + "Nv = 0.5 * V / n" + "  （n-螺栓排数）" + CR;
  s += blanks(10) + "τ = 1.2E6* M / (db * dc * tc)" + CR;
  s += blanks(10) + "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5" + CR;
  s += blanks(10) + "Nt:" + signedText(r.Nt) + "  KN" + blanks(5) + "Nv:" + signedText(r.Nv) + "  KN" + CR;
  // When t came from the three-edge formula and is held as single, it is converted to float before
  // printing so that its text follows single precision.
  const std::string tText = r.tIsSingle ? signedText(static_cast<float>(r.t)) : signedText(r.t);
  s += blanks(10) + "t≥" + tText + "  mm" + CR;
  // The check message comes first, then the closing words chosen by the joint's overall verdict.
  s += blanks(5) + r.message + blanks(5) + (r.passed ? kJointPassed : kJointFailed) + CR;
  s += repeated("-", 23) + "kelvra之拼接节点设计" + repeated("-", 23);
  return s;
}

}  // namespace ostrel::joint
