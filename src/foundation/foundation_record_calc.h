#pragma once
// A saved footing record read back into the check's input without the window, as the window reads
// it after opening the record in a fresh window (the check program uses it). The record's layout is
// the window's field table: see Foundation_Main.cpp and docs/project-files.md.
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "foundation/footing_calc.h"

namespace ostrel::foundation {

// The first field the window's reading refuses (an enabled number field without a number): its
// record field and caption; or the record is none the window opens (`unreadable`: a list field off
// its list, no tag).
struct FoundationRecordProblem {
  bool unreadable = false;
  int field = 0;
  std::string caption;
};

struct FoundationRecordReading {
  std::optional<FootingInput> input;
  FoundationRecordProblem problem;
};

FoundationRecordReading readFoundationRecord(const std::vector<std::string>& fields);

// The check the window makes for the record: passed when the base pressures pass (P ≤ f and
// Pmax ≤ 1.2·f), the reinforcement is worked out and a typed effective height is enough; failed when
// any of them is not (a base partly lifted off, no punching height found, a typed height too small).
RecordCheck checkFoundationRecord(const std::vector<std::string>& fields);

}  // namespace ostrel::foundation
