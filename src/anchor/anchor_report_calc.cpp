/*
 * Builds the column-base calculation text from the report context, the anchor-bolt result and an
 * optional concrete result, and gives the closing verdict on its own through anchorConclusion.
 * Both public functions first choose their bearing figures through bearing, so the printed σmax
 * and the verdict always judge the same pair of numbers. When the reported class has no listed
 * strength, neither gives a result: anchorConclusion returns nothing and buildAnchorReport returns
 * an Outcome without text and without the Ok status.
 */
#include "anchor/anchor_report_calc.h"

#include "common/numtext.h"
#include "common/report_text.h"

namespace ostrel::anchor {
namespace {

using report::blanks;
using report::CR;
using report::repeated;

// A list's text as shown, or the input's entry when none is given.
const std::string& shown(const std::string& text, const std::string& entry) { return text.empty() ? entry : text; }

// The σmax and fcc the closing verdict judges: those of the concrete check when it was made on the
// inputs of the anchor-bolt check, else the bolts' σmax against the strength of the reported class.
struct Bearing {
  double sigmaMax = 0;
  double fcc = 0;
  std::string message;  // the concrete check's message, empty without one
};

std::optional<Bearing> bearing(const AnchorInput& reported, const AnchorResult& bolts,
                               const std::optional<ConcreteResult>& concrete) {
  // A concrete result counts only when sameBearingInputs matches its inputs to the bolts' inputs;
  // otherwise it is ignored and the message stays empty, so the report's concrete line prints
  // blank.
  if (concrete && sameBearingInputs(concrete->input, bolts.input))
    return Bearing{concrete->sigmaMax, concrete->fcc, concrete->message};
  const std::optional<double> listed = concreteStrength(reported.concreteClass);
  // A class that concreteStrength does not know leaves no fcc to judge against, so callers get no
  // verdict at all.
  if (!listed) return std::nullopt;
  return Bearing{bolts.sigmaMax, *listed, {}};
}

std::string conclusion(const Bearing& b, const AnchorResult& bolts) {
  // Both limits must hold, and equality passes: σmax at most fcc, and Nt at most n times Ntk. For
  // example, Nt 80 with n 2 and Ntk 45 passes (80 ≤ 90), while Ntk 35 fails (80 > 70).
  const bool passed = b.sigmaMax <= b.fcc && bolts.Nt <= bolts.n * bolts.Ntk;
  return passed ? "满足要求！" : "不满足要求！";
}

}  // namespace

std::optional<std::string> anchorConclusion(const AnchorInput& reported, const AnchorResult& bolts,
                                            const std::optional<ConcreteResult>& concrete) {
  const std::optional<Bearing> b = bearing(reported, bolts, concrete);
  if (!b) return std::nullopt;
  return conclusion(*b, bolts);
}

Outcome<std::string> buildAnchorReport(const AnchorReportContext& context, const AnchorResult& bolts,
                                       const std::optional<ConcreteResult>& concrete) {
  Outcome<std::string> out;
  const AnchorInput& in = context.input;
  const std::optional<Bearing> b = bearing(in, bolts, concrete);
  // Returns out untouched, with no text and without the Ok status that is only set at the end.
  if (!b) return out;
  const double sigmaMax = b->sigmaMax;
  const std::string& concreteMessage = b->message;

  const std::string sp10 = blanks(10);
  // t refers to the Outcome's own text, so each line appended below goes straight into the
  // returned result.
  std::string& t = out.result;
  t += blanks(30) + "柱脚锚栓设计" + CR;
  t += repeated("－", 35) + CR;
  t += blanks(8) + "工程名称：" + context.projectName + blanks(5) + "锚栓编号：" + context.boltMark + blanks(5) +
       context.clock + CR;
  t += CR;
  t += blanks(3) + "一、基础设计参数：" + CR;
  t += sp10 + "弯矩          M：" + signedText(in.M) + "   KN.M" + CR;
  t += sp10 + "轴力          N：" + signedText(in.N) + "   KN" + CR;
  t += sp10 + "底板长        L：" + signedText(in.L) + "   mm" + CR;
  t += sp10 + "底板宽        B：" + signedText(in.B) + "   mm" + CR;
  t += sp10 + "锚栓至边距离  d：" + signedText(in.d) + "   mm" + CR;
  // Each list prints the window's shown text when there is one, else the stored entry; the steel
  // line below prints only Q345 or Q235, and any other value prints as Q235.
  t += sp10 + "混凝土等级     ：" + blanks(1) + shown(context.shownClass, in.concreteClass) + CR;
  t += CR;
  t += blanks(3) + "二、选用锚栓：" + CR;
  t += sp10 + "锚栓大小       ：" + blanks(1) + shown(context.shownSize, in.boltSize) + CR;
  t += sp10 + "单侧锚栓颗数   ：" + shown(context.shownCount, in.boltsPerSide) + CR;
  t += sp10 + "锚栓材质       ：" + blanks(1) + (in.steel == kSteelQ345 ? kSteelQ345 : kSteelQ235) + CR;
  t += CR;
  t += blanks(3) + "三、计算结果：" + CR;
  // σmax comes from the chosen bearing, so it can be the concrete check's, while σmin, e, x, a and
  // Nt always come from the bolt check.
  t += sp10 + "最大压应力    σmax=N/(B*L)+6*M/(B*L^2)=" + signedText(sigmaMax) + "   N/mm2" + CR;
  t += sp10 + "最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=" + signedText(bolts.sigmaMin) + "   N/mm2" + CR;
  t += sp10 + "压应力分布长度e=σmax/(σmax+|σmin|)*L=" + signedText(bolts.e) + "   mm" + CR;
  t += sp10 + "压应力合力至锚栓距离            x=d-e/3=" + signedText(bolts.x) + "   mm" + CR;
  t += sp10 + "压应力合力至轴心压力距离      a=L/2-e/3=" + signedText(bolts.a) + "   mm" + CR;
  t += sp10 + "锚栓所受最大拉力           Nt=(M-N*a)/x=" + signedText(bolts.Nt) + "   KN" + CR;
  t += blanks(3) + "四、验算结果：" + CR;
  t += sp10 + bolts.message + CR;
  t += sp10 + concreteMessage + CR;
  t += CR;
  // Uses the same Bearing as the σmax line, so the printed stress and the verdict cannot disagree.
  t += sp10 + conclusion(*b, bolts) + CR;
  t += repeated("－", 12) + "kelvra之柱脚锚栓设计" + repeated("－", 12);
  out.status = CheckStatus::Ok;
  return out;
}

}  // namespace ostrel::anchor
