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

std::optional<std::string> recordCalculatorName(const std::vector<std::string>& fields) {
  struct Known {
    const char* tag;
    const char* name;
  };
  static constexpr Known kKnown[] = {
      {"SB", "简支梁设计验算"},
      {"SingleBeam", "单跨梁设计与计算"},
      {"joint", "拼接节点设计"},
      {kFoundationRecordTag, "独立基础设计"},
      {kCombinBeamRecordTag, "组合梁截面特性"},
      {kSectionRecordTag, "截面特性"},
      {kSteelConcreteRecordTag, "钢管混凝土柱"},
  };
  // The tag is the last field written: the split record's last field that is not empty (the
  // closing separators leave empty ones after it).
  int last = static_cast<int>(fields.size()) - 1;
  while (last >= 1 && fields[static_cast<size_t>(last)].empty()) --last;
  if (last >= 1) {
    const std::string& tag = fields[static_cast<size_t>(last)];
    for (const Known& k : kKnown)
      if (tag == k.tag) return std::string(k.name);
  }
  if (isAnchorRecord(fields)) return std::string("柱脚锚栓设计");
  return std::nullopt;
}

}  // namespace ostrel
