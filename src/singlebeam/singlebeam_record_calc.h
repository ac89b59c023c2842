#pragma once
// A saved single-span beam record ("SingleBeam", field 38) read back into the check's input without
// the window, as the window reads its fields after opening the record in a fresh window and pressing
// "计算" (the check program uses it). Layout: SingleBeamField below, docs/project-files.md.
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "singlebeam/singlebeam_report_calc.h"

namespace ostrel::singlebeam {

// The fields of the project record in record order: the value of each is its 1-based position. The
// window's field table, its report, the reading of a saved record and the tests all take the order
// from here.
enum class SingleBeamField : int {
  ProjectName = 1,
  BeamMark,
  SupportKind,
  CaseKey,
  L,
  a,
  b,
  c,
  Mg,  // the moment: permanent, variable, standard, design, γG, γQ
  Mq,
  Mk,
  Md,
  gammaG_M,
  gammaQ_M,
  qg,  // the uniform load
  qq,
  qk,
  qd,
  gammaG_q,
  gammaQ_q,
  Pg,  // the force
  Pq,
  Pk,
  Pd,
  gammaG_P,
  gammaQ_P,
  SectionType,
  SectionDescription,
  Ix,
  Wx,
  Sx,
  G,
  tf,
  tw,
  Grade,
  gammaX,
  DeflectionLimit,
};
inline constexpr int kSingleBeamTexts = static_cast<int>(SingleBeamField::DeflectionLimit);
static_assert(kSingleBeamTexts == kSingleBeamRecordFields - 1, "the tag follows the last text");

// The field's position in the record, 1-based.
constexpr int recordPosition(SingleBeamField f) { return static_cast<int>(f); }
// What the field is called (in a message about it, to a screen reader) and its unit as the window's
// captions write it ("KN", "M"); empty for a factor or a text.
const char* fieldCaption(SingleBeamField f);
const char* fieldUnit(SingleBeamField f);

// The report's texts of the record's fields (`texts` in record order, index 0 is field 1; missing
// ones are empty). Which lengths the case takes and which load is shown are left to the caller.
SingleBeamFields singleBeamFieldTexts(const std::vector<std::string>& texts);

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
