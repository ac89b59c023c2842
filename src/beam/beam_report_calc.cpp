#include "beam/beam_report_calc.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/records.h"
#include "common/report_text.h"
#include "data/strength.h"

namespace ostrel::beam {
namespace {

using report::blanks;
std::string dashes(int n) { return report::repeated("-", n); }

std::string num(double x) { return signedText(x); }
std::string num(float x) { return signedText(x); }

}  // namespace

std::string buildBeamReport(const BeamReportContext& c, const SimpleBeamInput& in, const BeamResult& r) {
  const std::string S3 = blanks(3);
  const std::string S5 = blanks(5);
  const std::string S10 = blanks(10);
  const std::vector<std::string> lines = {
      blanks(20) + "简支梁设计验算",
      dashes(69),
      "简支梁名称： " + c.beamName + S10 + c.dateTime,
      "",
      "一、简支梁几何条件：",
      S10 + "梁长               L：" + num(in.L) + S3 + "M",
      S10 + "梁间距（受荷面宽） B：" + num(in.B) + S3 + "M",
      "",
      "二、荷载及相关参数：",
      S10 + "恒载标准值         g：" + num(in.g) + S3 + "KN/M2",
      S10 + "活载标准值         q：" + num(in.q) + S3 + "KN/M2",
      S10 + "恒载分项系数     γG：" + num(in.gammaG),
      S10 + "活载分项系数     γQ：" + num(in.gammaQ),
      S10 + "挠度控制           ：" + "1/" + num(in.n),
      S10 + "材质               ：" + c.grade,
      S10 + "x轴塑性发展系数 γx：" + num(in.gammaX),
      "",
      "三、选择受荷截面：",
      S10 + "            截面选择：" + c.designation + S3,
      S10 + "        截面特性  Ix：" + num(r.Ix) + S3 + "cm4",
      S10 + "                  Wx：" + num(r.Wx) + S3 + "cm3",
      S10 + "                  Sx：" + num(in.Sx) + S3 + "cm3",
      S10 + "         单位自重  G：" + num(in.G) + S3 + "Kg/M",
      S10 + "            翼缘厚度：" + num(c.flangeThickness) + S3 + "mm",
      S10 + "            腹板厚度：" + num(c.webThickness) + S3 + "mm",
      "",
      "四、验算结果：",
      S10 + "梁上荷载标准值：               qk=g+q=" + num(r.qk) + S3 + "KN/M2",
      S10 + "梁上荷载设计值：       qd=γG*g+γQ*q=" + num(r.qd) + S3 + "KN/M2",
      S10 + "单元长度荷载标准值：         qkl=qk*B=" + num(r.qkl) + S3 + "KN/M",
      S5 + "单元长度荷载设计值：         qdl=qd*B=" + num(r.qdl) + S3 + "KN/M",
      S10 + "跨中弯矩：  Mmax=1/8*(qdl+0.01*G)*L^2=" + num(r.Mmax) + S3 + "KN.M",
      S10 + "支座剪力：    Vmax=1/2*(qdl+0.01*G)*L=" + num(r.Vmax) + S3 + "KN",
      S10 + "弯曲正应力：     σ=Mmax/(γx*Wx) ",
      S10 + "支座最大剪应力： τ=Vmax*Sx/(I*tw) ",
      S10 + r.line1,
      S5 + r.line2,
      S5 + r.line3,
      S5 + "跨中挠度:f=5/384*(qkl*L^4)/(206*10^3*Ix)=" + num(r.fd) + " " + "mm",
      "",
      S5 + (r.allPassed() ? "验算通过！" : "验算未通过！"),
      dashes(25) + "Kelvra之简支梁设计" + dashes(25),
  };
  return report::joinLines(lines);
}

std::string buildBeamRecord(std::vector<std::string> fields) {
  fields.resize(kBeamRecordSavedFields);
  fields.push_back(" 0");
  fields.push_back(kBeamRecordTag);
  return buildRecord(fields);
}

std::optional<std::vector<std::string>> beamRecordFields(const std::vector<std::string>& split) {
  std::vector<std::string> fields;
  for (int i = 1; i <= kBeamRecordSavedFields; ++i) fields.push_back(recordField(split, i));
  const auto& grades = beamGrades();
  if (std::find(grades.begin(), grades.end(), fields[kBeamRecordGradeField - 1]) == grades.end()) return std::nullopt;
  return fields;
}

const std::vector<std::string>& beamGrades() { return steelGrades(); }

}  // namespace ostrel::beam
