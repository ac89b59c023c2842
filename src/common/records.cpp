#include "common/records.h"

namespace ostrel {

std::string buildRecord(const std::vector<std::string>& fields) {
  std::string out;
  for (const auto& f : fields) {
    out += f;
    out += kRecordSeparator;
  }
  out += kRecordSeparator;
  return out;
}

std::optional<std::vector<std::string>> splitRecord(std::string_view text, int maxFields) {
  std::vector<std::string> fields(1);
  std::string collector;
  int separators = 0;
  for (char c : text) {
    if (c == kRecordSeparator) {
      if (++separators >= maxFields) return std::nullopt;
      fields.push_back(collector);
      collector.clear();
    } else {
      collector += c;
    }
  }
  fields.push_back(collector);
  return fields;
}

std::string recordField(const std::vector<std::string>& fields, int index) {
  if (index <= 0 || index >= static_cast<int>(fields.size())) return {};
  return fields[static_cast<size_t>(index)];
}

bool recordHasTag(const std::vector<std::string>& fields, int tagIndex, std::string_view tag) {
  return recordField(fields, tagIndex) == tag;
}

bool isAnchorRecord(const std::vector<std::string>& fields) {
  const std::string f10 = recordField(fields, 10);
  const std::string f11 = recordField(fields, 11);
  const bool boltsOk = f10 == " 3 颗 " || f10 == " 2 颗 " || f10 == " 4 颗 " || f10 == " 2 颗";
  const bool gradeOk = f11 == "Q235" || f11 == "Q345";
  return boltsOk && gradeOk;
}

std::optional<Calculator> recordCalculator(const std::vector<std::string>& fields) {
  struct Known {
    Calculator calculator;
    int tagIndex;
    const char* tag;
  };
  static constexpr Known kKnown[] = {
      {Calculator::Beam, 20, "SB"},
      {Calculator::SingleBeam, 38, "SingleBeam"},
      {Calculator::Joint, 34, "joint"},
      {Calculator::Foundation, 24, kFoundationRecordTag},
      {Calculator::CombinBeam, 21, kCombinBeamRecordTag},
      {Calculator::Section, 10, kSectionRecordTag},
      {Calculator::SteelConcrete, kSteelConcreteRecordTagIndex, kSteelConcreteRecordTag},
  };
  for (const Known& k : kKnown) {
    if (!recordHasTag(fields, k.tagIndex, k.tag)) continue;
    if (k.calculator == Calculator::Section) {
      // The section window opens only the tabs it has.
      static constexpr const char* kTabs[] = {"HSteel", "CSteel", "ZSteel", "ISteel",
                                              "USteel", "LSteel", "OSteel", "JSteel"};
      const std::string key = recordField(fields, 1);
      bool known = false;
      for (const char* t : kTabs) known = known || key == t;
      if (!known) continue;
    }
    return k.calculator;
  }
  if (fields.size() <= static_cast<size_t>(kMaxAnchorRecordFields) && isAnchorRecord(fields)) return Calculator::Anchor;
  return std::nullopt;
}

const char* calculatorName(Calculator calculator) {
  switch (calculator) {
    case Calculator::Beam:
      return "简支梁设计验算";
    case Calculator::SingleBeam:
      return "单跨梁设计与计算";
    case Calculator::Joint:
      return "拼接节点设计";
    case Calculator::Anchor:
      return "柱脚锚栓设计";
    case Calculator::Foundation:
      return "独立基础设计";
    case Calculator::CombinBeam:
      return "组合梁截面特性";
    case Calculator::Section:
      return "截面特性";
    case Calculator::SteelConcrete:
      return "钢管混凝土柱";
  }
  return "";
}

std::optional<std::string> recordCalculatorName(const std::vector<std::string>& fields) {
  if (const auto c = recordCalculator(fields)) return std::string(calculatorName(*c));
  return std::nullopt;
}

std::string recordReadingProblem(std::string_view calculator, bool unreadable, int field, std::string_view caption) {
  if (unreadable) return "工程文件无法在「" + std::string(calculator) + "」中打开";
  return "第" + std::to_string(field) + "项「" + std::string(caption) + "」不是可用的数值";
}

}  // namespace ostrel
