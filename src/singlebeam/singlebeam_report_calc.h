#pragma once
// The single-span beam's calculation report and project record, both formed from the texts of the
// window's fields (named here as the window names its controls) and the last check result.
//
//   SingleBeamFields + BeamCheckResult + date, time -> buildSingleBeamReport -> 34 lines, '\r'
//   SingleBeamFields                                    -> buildSingleBeamRecord -> 37 fields + tag
//   record text -> readSingleBeamRecord -> the 37 field texts in record order (or nothing)
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

struct SingleBeamFields {
  std::string Text24;                                         // project name
  std::string Text25;                                         // beam mark
  std::string Combo11;                                        // support kind text
  std::string Text1;                                          // case key
  std::string Text2, Text3, Text4, Text5;                     // L, a, b, c
  bool aEnabled = false, bEnabled = false, cEnabled = false;  // Text3..Text5 enabled
  LoadKind visibleLoad = LoadKind::Force;                     // which load frame is shown
  // Forces: permanent, variable, standard, design, γG, γQ.
  std::string Text6, Text7, Text16, Text8, Combo1, Combo2;
  // Uniform loads.
  std::string Text9, Text10, Text17, Text11, Combo3, Combo4;
  // Moments.
  std::string Text12, Text13, Text18, Text14, Combo5, Combo6;
  // Section.
  std::string Label34;                         // section type name
  std::string Label25;                         // section description
  std::string Text19, Text20, Text21, Text22;  // Ix, Wx, Sx, G
  std::string Text23;                          // tf
  std::string Text15;                          // tw as entered
  // Parameters.
  std::string Combo10;  // grade
  std::string Combo8;   // γx
  std::string Combo9;   // deflection limit
};

inline constexpr const char* kSingleBeamTag = "SingleBeam";
inline constexpr int kSingleBeamRecordFields = 38;  // 37 texts and the tag
inline constexpr const char* kNotCalculatedMessage = " 单跨梁尚未进行验算！";

// The controls of record fields 1..37, in record order.
extern const std::array<const char*, 37> kSingleBeamRecordControls;

// The inputs come from the fields as they stand, the results (values, formula texts, verdicts and
// message) from the last calculation; `date` and `time` as the window's clock shows them.
std::string buildSingleBeamReport(const SingleBeamFields& fields, const BeamCheckResult& last,
                                  std::string_view date, std::string_view time);

std::string buildSingleBeamRecord(const SingleBeamFields& fields);
// The same from the record's fields 1..37 (index 0 is field 1; missing ones are empty), as the
// window's field table gives them.
std::string buildSingleBeamRecord(std::vector<std::string> fields);

// Field i (0-based) belongs to kSingleBeamRecordControls[i]. Nothing when the text is not a
// single-span beam record (tag field 38 not exactly "SingleBeam", or 40 or more separators).
std::optional<std::array<std::string, 37>> readSingleBeamRecord(std::string_view text);

}  // namespace ostrel::singlebeam
