#pragma once
// What the beam window writes out: the calculation report handed to the report viewer, and the
// project record (tag "SB") saved and opened again.
#include <optional>
#include <string>
#include <vector>

#include "beam/beam_calc.h"

namespace ostrel::beam {

// The parts of the report that are taken as they stand when it is built; the numbers come from the
// last check.
struct BeamReportContext {
  std::string beamName;
  std::string dateTime;     // the window clock: date, a blank, time
  std::string grade;        // steel grade, as listed
  std::string designation;  // the section designation ("H型钢：350*200*6*8")
  float flangeThickness = 0;
  double webThickness = 0;
};

// The 42 lines of the report joined by carriage returns (none after the last).
std::string buildBeamReport(const BeamReportContext& context, const SimpleBeamInput& input, const BeamResult& result);

// The project record: fields 1 to 18 are the texts of the window's controls, unchanged, numbered as
// the beam window's field table numbers them (1 beam name ... 15 grade ... 17 section kind,
// 18 designation).
inline constexpr int kBeamRecordSavedFields = 18;
inline constexpr int kBeamRecordGradeField = 15;
inline constexpr int kBeamRecordFieldCount = 20;
inline constexpr int kBeamRecordTagIndex = 20;
inline constexpr const char* kBeamRecordTag = "SB";

// fields: 1 to 18 (index 0 is field 1; missing ones are empty). Field 19 is the constant " 0", field
// 20 the tag.
std::string buildBeamRecord(std::vector<std::string> fields);

// Fields 1 to 18 of a split record whose tag is already checked (index 0 is field 1). Nothing when
// the record cannot be put back into the window: a grade that the grade list does not hold.
std::optional<std::vector<std::string>> beamRecordFields(const std::vector<std::string>& split);

// The grades of the grade list, in its order.
const std::vector<std::string>& beamGrades();

}  // namespace ostrel::beam
