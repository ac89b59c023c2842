#pragma once
// The single-span beam's calculation report and project record, both formed from the texts of the
// window's fields and the last check result.
//
//   SingleBeamFields + BeamCheckResult + date, time -> buildSingleBeamReport -> 34 lines, '\r'
//   the window's record fields (its field table, in record order) -> buildSingleBeamRecord -> + tag
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

// The texts of one load's fields as they stand: its permanent and variable parts, its standard and
// design values, and its two load factors.
struct LoadTexts {
  std::string permanent, variable, standard, design, gammaG, gammaQ;
};

// The texts of the window's fields as they stand, for the report.
struct SingleBeamFields {
  std::string projectName;
  std::string beamMark;
  std::string supportKind;  // the selector's text
  std::string caseKey;
  std::string L, a, b, c;                            // as typed, m
  bool aUsed = false, bUsed = false, cUsed = false;  // the case takes the length (its box is enabled)
  LoadKind shownLoad = LoadKind::Force;              // the load whose fields are shown
  LoadTexts force;
  LoadTexts uniform;
  LoadTexts moment;
  std::string sectionType;         // the section picture's name
  std::string sectionDescription;  // "H型钢：350*200*6*8"
  std::string Ix, Wx, Sx, G, tf;
  std::string tw;  // as entered (a tube's wall)
  std::string grade;
  std::string gammaX;
  std::string deflectionLimit;  // "L/250"
};

inline constexpr const char* kSingleBeamTag = "SingleBeam";
inline constexpr int kSingleBeamRecordFields = 38;  // 37 texts and the tag
inline constexpr const char* kNotCalculatedMessage = " 单跨梁尚未进行验算！";

// The conclusion of a check as the report closes with it: "验算通过！" when no verdict shows " false!",
// otherwise "验算未通过！".
std::string singleBeamConclusion(const BeamCheckResult& last);

// The inputs come from the fields as they stand, the results (values, formula texts, verdicts and
// message) from the last calculation; `date` and `time` as the window's clock shows them.
std::string buildSingleBeamReport(const SingleBeamFields& fields, const BeamCheckResult& last, std::string_view date,
                                  std::string_view time);

// The project record of the record's fields 1..37 (index 0 is field 1; missing ones are empty), as
// the window's field table gives them, followed by the tag.
std::string buildSingleBeamRecord(std::vector<std::string> fields);

}  // namespace ostrel::singlebeam
