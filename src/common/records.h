#pragma once
// Project records: a module's inputs as text fields, each followed by the code-1 separator, with one
// more separator after the last field. Files hold one record and nothing else, in GBK (GB18030).
//
//   buildRecord({"6", " 3", "SB"})      -> "6\x01 3\x01SB\x01\x01"
//   splitRecord(text, 40)               -> fields 1..n (index 0 unused), or nothing when the text has
//                                          maxFields or more separators (a damaged or foreign file)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

inline constexpr char kRecordSeparator = '\x01';
inline constexpr int kMaxRecordFields = 40;
inline constexpr int kMaxAnchorRecordFields = 15;

std::string buildRecord(const std::vector<std::string>& fields);

// Fields numbered from 1: result[1] is the first field; result[0] is always empty. A record of n
// fields gives n + 1 numbered fields, the last one empty.
std::optional<std::vector<std::string>> splitRecord(std::string_view text, int maxFields);

// Field number `index` of a split record, or "" when the record is shorter.
std::string recordField(const std::vector<std::string>& fields, int index);

// A tagged module's identification: its tag field equals the tag exactly (case-sensitive).
bool recordHasTag(const std::vector<std::string>& fields, int tagIndex, std::string_view tag);

// The anchor module's identification of its untagged records.
bool isAnchorRecord(const std::vector<std::string>& fields);

// The tags of the calculators whose records end in a tag field of their own.
inline constexpr const char* kFoundationRecordTag = "Foundation";
inline constexpr const char* kCombinBeamRecordTag = "CombinBeam";
inline constexpr const char* kSectionRecordTag = "Section";
inline constexpr const char* kSteelConcreteRecordTag = "SteelConcrete";

// The calculator a split record belongs to, by name as its window's title says it ("简支梁设计验算",
// "单跨梁设计与计算", "拼接节点设计", "柱脚锚栓设计", "独立基础设计", "组合梁截面特性", "截面特性",
// "钢管混凝土柱"): a tagged record by its last field, the anchor's untagged record by
// isAnchorRecord. Nothing for a record of no known calculator. For the message that tells a user
// which window opens a project file that the current window refuses.
std::optional<std::string> recordCalculatorName(const std::vector<std::string>& fields);

}  // namespace ostrel
