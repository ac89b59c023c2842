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

}  // namespace ostrel
