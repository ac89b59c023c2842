#pragma once
// A saved anchor-bolt record (untagged) read back into the check's input without the window, as the
// window reads its fields after opening the record in a fresh window (the check program uses it).
// Layout: docs/project-files.md (fields 3-7 the stored numbers, 8-10 the lists, 11 the steel).
#include <optional>
#include <string>
#include <vector>

#include "anchor/anchor_report_calc.h"
#include "common/records.h"

namespace ostrel::anchor {

struct AnchorRecordReading {
  std::optional<AnchorInput> input;  // the lists' entries, the steel
  AnchorReportContext context;       // the report's texts; clock left to the caller
  bool unreadable = false;           // a record the window does not open
  int field = 0;                     // else the first field the window's reading refuses
  std::string caption;
};

AnchorRecordReading readAnchorRecord(const std::vector<std::string>& fields);

// Both checks of the window in their order ("锚栓验算" then the concrete check on the plate as the
// first one left it): failed when either fails; the calculation file as "保存计算文件" then writes it,
// its header dated clock (date, a blank, time).
RecordCheck checkAnchorRecord(const std::vector<std::string>& fields, const std::string& clock);

}  // namespace ostrel::anchor
