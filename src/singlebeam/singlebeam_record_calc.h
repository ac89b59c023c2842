#pragma once
// A saved single-span beam record ("SingleBeam", field 38) read back into the check's input without
// the window, as the window reads its fields after opening the record in a fresh window and pressing
// "计算" (the check program uses it). Layout: the window's field table, docs/project-files.md.
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "singlebeam/singlebeam_report_calc.h"

namespace ostrel::singlebeam {

struct SingleBeamRecordReading {
  std::optional<BeamInput> input;  // with f and fv as the window looks them up while the record is written back
  SingleBeamFields texts;          // the fields' texts as the window's report then reads them
  bool unreadable = false;         // a record the window does not open
  int field = 0;                   // else the first field the window's reading refuses
  std::string caption;
};

SingleBeamRecordReading readSingleBeamRecord(const std::vector<std::string>& fields);

// The window's "计算" and the report "查看计算结果" then shows, dated dateTime (the window's clock:
// date, a blank, time).
RecordCheck checkSingleBeamRecord(const std::vector<std::string>& fields, const std::string& dateTime);

}  // namespace ostrel::singlebeam
