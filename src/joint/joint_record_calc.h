#pragma once
// A saved splice joint record ("joint", field 34) read back into the check's input without the
// window, as the window reads its fields after opening the record in a fresh window and pressing
// "验算" (the check program uses it). Layout: docs/project-files.md.
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "joint/splice_calc.h"

namespace ostrel::joint {

struct JointRecordReading {
  std::optional<SpliceInput> input;  // every value the check reads, n the row count picked
  SpliceReportTexts texts;           // the report's texts as the window then shows them; clock left to the caller
  bool unreadable = false;           // a record the window does not open
  int field = 0;                     // else the first field the window's reading refuses
  std::string caption;
};

JointRecordReading readJointRecord(const std::vector<std::string>& fields);

// The record the window saves: its fields 1 ... 33 in record order, closed by the joint's tag as
// field 34 (kJointRecordTag).
std::vector<std::string> taggedJointRecord(std::vector<std::string> fields);

// The window's "验算" and the calculation file "保存计算文件" then writes, its header dated clock
// (date, a blank, time).
RecordCheck checkJointRecord(const std::vector<std::string>& fields, const std::string& clock);

}  // namespace ostrel::joint
