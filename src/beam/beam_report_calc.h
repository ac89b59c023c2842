#pragma once
// What the beam window writes out: the calculation report handed to the report viewer, and the
// project record (tag "SB") saved and opened again.
#include <optional>
#include <string>
#include <vector>

#include "beam/beam_calc.h"

namespace ostrel {

// The parts of the report that are taken as they stand when it is built; the numbers come from the
// last check.
struct BeamReportContext {
  std::string beamName;     // Text9
  std::string dateTime;     // the window clock: date, a blank, time
  std::string grade;        // Combo10
  std::string designation;  // Label25
  float flangeThickness = 0;
  double webThickness = 0;
};

// The 42 lines of the report joined by carriage returns (none after the last).
std::string buildBeamReport(const BeamReportContext& context, const SimpleBeamInput& input, const BeamResult& result);

// The project record: the texts of the window's controls, unchanged, in the order they are saved.
struct BeamRecordFields {
  std::string Text9;    // 1 beam name
  std::string Text1;    // 2
  std::string Text2;    // 3
  std::string Text3;    // 4
  std::string Text4;    // 5
  std::string Combo1;   // 6
  std::string Combo2;   // 7
  std::string Combo3;   // 8
  std::string Text19;   // 9
  std::string Text20;   // 10
  std::string Text21;   // 11
  std::string Text22;   // 12
  std::string Text23;   // 13
  std::string Text15;   // 14
  std::string Combo10;  // 15 grade
  std::string Combo8;   // 16
  std::string Label34;  // 17 section kind
  std::string Label25;  // 18 designation

  bool operator==(const BeamRecordFields&) const = default;
};

inline constexpr int kBeamRecordFieldCount = 20;
inline constexpr int kBeamRecordTagIndex = 20;
inline constexpr const char* kBeamRecordTag = "SB";

// Field 19 is the constant " 0", field 20 the tag.
std::string buildBeamRecord(const BeamRecordFields& fields);

// Fields 1 to 18 of a split record whose tag is already checked. Nothing when the record cannot be
// put back into the window: a grade that the grade list does not hold.
std::optional<BeamRecordFields> beamRecordFields(const std::vector<std::string>& split);

// The grades of the grade list, in its order.
const std::vector<std::string>& beamGrades();

}  // namespace ostrel
