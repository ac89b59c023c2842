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

#include "common/checks.h"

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

// The filled-tube column's record: 20 fields, the tag as field 21.
inline constexpr int kSteelConcreteRecordTagIndex = 21;

// The calculators that save project records.
enum class Calculator { Beam, SingleBeam, Joint, Anchor, Foundation, CombinBeam, Section, SteelConcrete };

// The calculator whose window opens a split record: a tagged record by its tag at the field its
// window reads it from ("SB" 20, "SingleBeam" 38, "joint" 34, "Foundation" 24, "CombinBeam" 21,
// "Section" 10 with a known tab key in field 1, "SteelConcrete" 21), the anchor's untagged record
// by isAnchorRecord within the anchor's 15 fields. Nothing for a record no window opens (a tag
// misplaced or misspelt, a foreign or damaged text).
std::optional<Calculator> recordCalculator(const std::vector<std::string>& fields);

// A calculator by name as its window's title says it ("简支梁设计验算", "单跨梁设计与计算", "拼接节点设计",
// "柱脚锚栓设计", "独立基础设计", "组合梁截面特性", "截面特性", "钢管混凝土柱").
const char* calculatorName(Calculator calculator);

// The name of recordCalculator's calculator, or nothing. For the message that tells a user which
// window opens a project file that the current window refuses.
std::optional<std::string> recordCalculatorName(const std::vector<std::string>& fields);

// A saved record checked again without its window (the check program): the verdict the window
// shows for the record's inputs, opened in a fresh window.
enum class RecordVerdict {
  Passed,      // every check passed
  Failed,      // a check failed
  NoVerdict,   // the calculator computes values but judges nothing (无验算)
  InputError,  // the window would refuse the inputs ("输入数据有误！") or cannot open the record
};

struct RecordCheck {
  RecordVerdict verdict = RecordVerdict::InputError;
  std::string member;   // the member's name the record holds (柱编号, 梁编号 ...); empty: none
  std::string problem;  // InputError: why, in a short Chinese sentence
  // The check lines of the module's result where its core gives them (the governing one is the
  // largest ratio); empty where a module judges by verdicts alone.
  std::vector<CheckLine> checks;
  // The calculation-file text the window would write for the record (without the closing line
  // end); nothing where the window writes none.
  std::optional<std::string> report;
};

// Why a record gives the check no input, in one wording for every calculator: a record its window
// cannot open ("工程文件无法在「独立基础设计」中打开"), or the numbered field the window would refuse
// ("第14项「N」不是可用的数值").
std::string recordReadingProblem(std::string_view calculator, bool unreadable, int field, std::string_view caption);

}  // namespace ostrel
