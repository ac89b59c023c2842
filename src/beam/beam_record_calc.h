#pragma once
// A saved simply supported beam record ("SB") read back into the check's input without the window,
// as the beam window reads its fields after opening the record in a fresh window (the check program
// uses it). The layout is the window's field table (beam_report_calc.h, docs/project-files.md).
#include <optional>
#include <string>
#include <vector>

#include "beam/beam_report_calc.h"
#include "common/records.h"

namespace ostrel::beam {

struct BeamRecordReading {
  std::optional<SimpleBeamInput> input;  // with f and fv as the window derives them
  BeamReportContext context;             // the report's texts; dateTime left to the caller
  bool unreadable = false;               // a record the window does not open (no tag, a grade off its list)
  int field = 0;                         // else the first field the window's reading refuses
  std::string caption;
};

BeamRecordReading readBeamRecord(const std::vector<std::string>& fields);

// The check the window makes ("校 核") and the report it then builds, its header dated dateTime
// (the window's clock: date, a blank, time).
RecordCheck checkBeamRecord(const std::vector<std::string>& fields, const std::string& dateTime);

}  // namespace ostrel::beam
