#include "singlebeam/singlebeam_report_calc.h"

#include <vector>

#include "common/records.h"

namespace ostrel::singlebeam {

const std::array<const char*, 37> kSingleBeamRecordControls = {
    "Text24", "Text25", "Combo11", "Text1",   "Text2",  "Text3",  "Text4",  "Text5",
    "Text12", "Text13", "Text18",  "Text14",  "Combo5", "Combo6", "Text9",  "Text10",
    "Text17", "Text11", "Combo3",  "Combo4",  "Text6",  "Text7",  "Text16", "Text8",
    "Combo1", "Combo2", "Label34", "Label25", "Text19", "Text20", "Text21", "Text22",
    "Text23", "Text15", "Combo10", "Combo8",  "Combo9"};

namespace {

// The two load lines of the load kind whose frame is shown.
void appendLoadLines(std::vector<std::string>& lines, const SingleBeamFields& f) {
  switch (f.visibleLoad) {
    case LoadKind::Force:
      lines.push_back(std::string("     4、集中力：标准值Pk=Pg+Pq          =") + f.Text6 + "+" +
                      f.Text7 + "=" + f.Text16 + "  KN");
      lines.push_back(std::string("                设计值Pd=Pg*γG+Pq*γQ  =") + f.Text6 + "*" +
                      f.Combo1 + "+" + f.Text7 + "*" + f.Combo2 + "=" + f.Text8 + "  KN");
      break;
    case LoadKind::Uniform:
      lines.push_back(std::string("     4、均布力：标准值qk=qg+qq          =") + f.Text9 + "+" +
                      f.Text10 + "=" + f.Text17 + "  KN");
      lines.push_back(std::string("                设计值qd=qg*γG+qq*γQ  =") + f.Text9 + "*" +
                      f.Combo3 + "+" + f.Text10 + "*" + f.Combo4 + "=" + f.Text11 + "  KN");
      break;
    case LoadKind::Moment:
      lines.push_back(std::string("     4、集中弯矩：标准值Mk=Mg+Mq        =") + f.Text12 + "+" +
                      f.Text13 + "=" + f.Text18 + "  KN");
      lines.push_back(std::string("                  设计值Md=Mg*γG+Mq*γQ=") + f.Text12 + "*" +
                      f.Combo5 + "+" + f.Text13 + "*" + f.Combo6 + "=" + f.Text14 + "  KN");
      break;
  }
}

}  // namespace

std::string buildSingleBeamReport(const SingleBeamFields& f, const BeamCheckResult& last,
                                  std::string_view date, std::string_view time) {
  std::vector<std::string> lines;
  lines.push_back(std::string(25, ' ') + "单跨梁设计验算");
  lines.push_back(std::string(69, '-'));
  lines.push_back(std::string("工程名称： ") + f.Text24 + "           梁编号：  " + f.Text25 +
                  std::string(8, ' ') + std::string(date) + " " + std::string(time));
  lines.emplace_back();
  lines.push_back("一、梁的静力计算概况");
  lines.push_back(std::string("     1、单跨梁形式：    ") + f.Combo11);
  lines.push_back(std::string("     2、荷载受力形式：  ") + f.Text1);
  std::string model = std::string("     3、计算模型基本参数：") + "长  L =" + f.Text2 + " M";
  if (f.aEnabled) model += std::string(" a=") + f.Text3 + " M";
  if (f.bEnabled) model += std::string(" b=") + f.Text4 + " M";
  if (f.cEnabled) model += std::string(" c=") + f.Text5 + " M";
  lines.push_back(model);
  appendLoadLines(lines, f);
  lines.push_back("二、选择受荷截面");
  lines.push_back(std::string("     1、截面类型：  ") + f.Label25);
  lines.push_back(std::string("     2、截面特性：  ") + "Ix=" + f.Text19 + "cm4" +
                  "  Wx=" + f.Text20 + "cm3" + "  Sx=" + f.Text21 + std::string("cm3") +
                  "  G=" + f.Text22 + "kg/m");
  lines.push_back(std::string("                    翼缘厚度 tf= ") + f.Text23 + "mm" +
                  "  腹板厚度 tw= " + f.Text15 + "mm");
  lines.push_back("三、相关参数");
  lines.push_back(std::string("     1、材质              ：") + f.Combo10);
  lines.push_back(std::string("     2、x轴塑性发展系数γx：") + f.Combo8);
  lines.push_back(std::string("     3、梁的挠度控制  ［v］：") + f.Combo9);
  lines.push_back("四、内力计算结果");
  lines.push_back(std::string("     1、支座反力      ") + last.forces.raText + " =" + last.raText +
                  " KN");
  lines.push_back(std::string("     2、支座反力      ") + last.forces.rbText + " =" + last.rbText +
                  " KN");
  lines.push_back(std::string("     3、最大弯矩    ") + last.forces.mmaxText + " =" +
                  last.mmaxText + " KN.M");
  lines.push_back("五、强度及刚度验算结果");
  lines.push_back(std::string("     1、弯曲正应力σmax = Mmax / (γx * Wx)＝") + last.sigmaText +
                  "  N/mm2   ");
  lines.push_back(std::string("     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝") + last.tauAText +
                  "  N/mm2   ");
  lines.push_back(std::string("     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝") + last.tauBText +
                  "  N/mm2   ");
  lines.push_back(std::string("     4、最大挠度  ") + last.deflection.text +
                  " * 1 / ( E * I )=" + last.fmaxText + "  mm   ");
  const bool negative = !last.infiniteR && last.r < 0;
  lines.push_back(std::string("     5、相对挠度  v = fmax / L =") +
                  (negative ? std::string("|") + last.rText + "|" : last.rText));
  lines.push_back(last.message);  // its three lines, already joined by '\r'
  lines.emplace_back();
  const bool anyFalse = last.bending.verdict == kVerdictFalse ||
                        last.shear.verdict == kVerdictFalse ||
                        last.deflectionCheck.verdict == kVerdictFalse;
  lines.push_back(std::string(5, ' ') +
                  (anyFalse ? std::string("验算未通过！") : std::string("验算通过！")));
  lines.push_back(std::string(25, '-') + "kelvra之单跨梁设计" + std::string(25, '-'));

  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\r';
    text += lines[i];
  }
  return text;
}

std::string buildSingleBeamRecord(const SingleBeamFields& f) {
  return buildSingleBeamRecord({f.Text24, f.Text25, f.Combo11, f.Text1,  f.Text2,  f.Text3,   f.Text4,   f.Text5,
                                f.Text12, f.Text13, f.Text18,  f.Text14, f.Combo5, f.Combo6,  f.Text9,   f.Text10,
                                f.Text17, f.Text11, f.Combo3,  f.Combo4, f.Text6,  f.Text7,   f.Text16,  f.Text8,
                                f.Combo1, f.Combo2, f.Label34, f.Label25, f.Text19, f.Text20, f.Text21,  f.Text22,
                                f.Text23, f.Text15, f.Combo10, f.Combo8, f.Combo9});
}

std::string buildSingleBeamRecord(std::vector<std::string> fields) {
  fields.resize(kSingleBeamRecordControls.size());
  fields.push_back(kSingleBeamTag);
  return buildRecord(fields);
}

std::optional<std::array<std::string, 37>> readSingleBeamRecord(std::string_view text) {
  const auto fields = splitRecord(text, kMaxRecordFields);
  if (!fields || !recordHasTag(*fields, kSingleBeamRecordFields, kSingleBeamTag))
    return std::nullopt;
  std::array<std::string, 37> out;
  for (int i = 0; i < 37; ++i) out[static_cast<size_t>(i)] = recordField(*fields, i + 1);
  return out;
}

}  // namespace ostrel::singlebeam
