/*
 * Builds the single-span beam's text report and its project record. buildSingleBeamReport adds its
 * lines in a fixed order: the header, the model and its lengths, then the loads. appendLoadLines
 * supplies the lines for the shown load. After that come the section, the parameters, the results
 * taken from the last BeamCheckResult, and finally the closing conclusion from
 * singleBeamConclusion, with report::joinLines turning the list into one string. Inputs appear as
 * their field texts stand, while results appear as the calculation formatted them.
 */
#include "singlebeam/singlebeam_report_calc.h"

#include <vector>

#include "common/records.h"
#include "common/report_text.h"

namespace ostrel::singlebeam {

namespace {

// The two load lines of the load kind whose frame is shown.
void appendLoadLines(std::vector<std::string>& lines, const SingleBeamFields& f) {
  // Only the load whose frame is shown gets lines, even if the other two loads' fields hold
  // values; the totals are the field texts as they stand, not recomputed here.
  switch (f.shownLoad) {
    case LoadKind::Force:
      lines.push_back(std::string("     4、集中力：标准值Pk=Pg+Pq          =") + f.force.permanent + "+" +
                      f.force.variable + "=" + f.force.standard + "  KN");
      lines.push_back(std::string("                设计值Pd=Pg*γG+Pq*γQ  =") + f.force.permanent + "*" +
                      f.force.gammaG + "+" + f.force.variable + "*" + f.force.gammaQ + "=" + f.force.design + "  KN");
      break;
    case LoadKind::Uniform:
      lines.push_back(std::string("     4、均布力：标准值qk=qg+qq          =") + f.uniform.permanent + "+" +
                      f.uniform.variable + "=" + f.uniform.standard + "  KN");
      lines.push_back(std::string("                设计值qd=qg*γG+qq*γQ  =") + f.uniform.permanent + "*" +
                      f.uniform.gammaG + "+" + f.uniform.variable + "*" + f.uniform.gammaQ + "=" + f.uniform.design +
                      "  KN");
      break;
    case LoadKind::Moment:
      lines.push_back(std::string("     4、集中弯矩：标准值Mk=Mg+Mq        =") + f.moment.permanent + "+" +
                      f.moment.variable + "=" + f.moment.standard + "  KN");
      lines.push_back(std::string("                  设计值Md=Mg*γG+Mq*γQ=") + f.moment.permanent + "*" +
                      f.moment.gammaG + "+" + f.moment.variable + "*" + f.moment.gammaQ + "=" + f.moment.design +
                      "  KN");
      break;
  }
}

}  // namespace

std::string singleBeamConclusion(const BeamCheckResult& last) {
  // Only the three combined verdicts are read; shearA and shearB need no look, since shear fails
  // exactly when one of them does.
  const bool anyFalse = last.bending.failed || last.shear.failed || last.deflectionCheck.failed;
  return anyFalse ? "验算未通过！" : "验算通过！";
}

std::string buildSingleBeamReport(const SingleBeamFields& f, const BeamCheckResult& last, std::string_view date,
                                  std::string_view time) {
  std::vector<std::string> lines;
  lines.push_back(std::string(25, ' ') + "单跨梁设计验算");
  lines.push_back(std::string(69, '-'));
  lines.push_back(std::string("工程名称： ") + f.projectName + "           梁编号：  " + f.beamMark +
                  std::string(8, ' ') + std::string(date) + " " + std::string(time));
  lines.emplace_back();
  lines.push_back("一、梁的静力计算概况");
  lines.push_back(std::string("     1、单跨梁形式：    ") + f.supportKind);
  lines.push_back(std::string("     2、荷载受力形式：  ") + f.caseKey);
  // Each of a, b and c is appended only when the case takes it, e.g. a case using only a gives "长
  // L =6 M a=2 M".
  std::string model = std::string("     3、计算模型基本参数：") + "长  L =" + f.L + " M";
  if (f.aUsed) model += std::string(" a=") + f.a + " M";
  if (f.bUsed) model += std::string(" b=") + f.b + " M";
  if (f.cUsed) model += std::string(" c=") + f.c + " M";
  lines.push_back(model);
  appendLoadLines(lines, f);
  lines.push_back("二、选择受荷截面");
  lines.push_back(std::string("     1、截面类型：  ") + f.sectionDescription);
  lines.push_back(std::string("     2、截面特性：  ") + "Ix=" + f.Ix + "cm4" + "  Wx=" + f.Wx + "cm3" + "  Sx=" + f.Sx +
                  std::string("cm3") + "  G=" + f.G + "kg/m");
  lines.push_back(std::string("                    翼缘厚度 tf= ") + f.tf + "mm" + "  腹板厚度 tw= " + f.tw + "mm");
  lines.push_back("三、相关参数");
  lines.push_back(std::string("     1、材质              ：") + f.grade);
  lines.push_back(std::string("     2、x轴塑性发展系数γx：") + f.gammaX);
  lines.push_back(std::string("     3、梁的挠度控制  ［v］：") + f.deflectionLimit);
  lines.push_back("四、内力计算结果");
  // The formula text comes from the library's forces and the value from the rounded label text,
  // giving "formula =value KN".
  lines.push_back(std::string("     1、支座反力      ") + last.forces.raText + " =" + last.raText + " KN");
  lines.push_back(std::string("     2、支座反力      ") + last.forces.rbText + " =" + last.rbText + " KN");
  lines.push_back(std::string("     3、最大弯矩    ") + last.forces.mmaxText + " =" + last.mmaxText + " KN.M");
  lines.push_back("五、强度及刚度验算结果");
  lines.push_back(std::string("     1、弯曲正应力σmax = Mmax / (γx * Wx)＝") + last.sigmaText + "  N/mm2   ");
  lines.push_back(std::string("     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝") + last.tauAText + "  N/mm2   ");
  lines.push_back(std::string("     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝") + last.tauBText + "  N/mm2   ");
  lines.push_back(std::string("     4、最大挠度  ") + last.deflection.text + " * 1 / ( E * I )=" + last.fmaxText +
                  "  mm   ");
  // A negative relative deflection is printed between bars so the report reads as a magnitude; an
  // infinite r is printed as its text stands.
  const bool negative = !last.infiniteR && last.r < 0;
  lines.push_back(std::string("     5、相对挠度  v = fmax / L =") +
                  (negative ? std::string("|") + last.rText + "|" : last.rText));
  // The message enters as a single entry whose '\r' separators stay inside it, so it adds three
  // lines to the report.
  lines.push_back(last.message);  // its three lines, already joined by '\r'
  lines.emplace_back();
  lines.push_back(report::blanks(5) + singleBeamConclusion(last));
  lines.push_back(report::repeated("-", 25) + "kelvra之单跨梁设计" + report::repeated("-", 25));

  return report::joinLines(lines);
}

// The resize keeps fields 1..37, dropping extras and padding missing ones with empty strings, so
// the tag always lands at position 38.
std::string buildSingleBeamRecord(std::vector<std::string> fields) {
  fields.resize(kSingleBeamRecordFields - 1);
  fields.push_back(kSingleBeamTag);
  return buildRecord(fields);
}

}  // namespace ostrel::singlebeam
