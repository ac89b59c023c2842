// The simply supported beam's project file (tag "SB" in field 20), opened as beam_Form1 opens one.
//
//   - a file is put back into the window only when it is a beam record whose grade the grade list
//     holds; the 18 fields put back are the record's fields 1 to 18;
//   - saved again, the fields make a file that opens to the same 18 fields.
#include <algorithm>

#include "beam/beam_report_calc.h"
#include "fuzz_check.h"

namespace {

bool isBeamRecord(const std::vector<std::string>& fields) {
  using namespace ostrel::beam;
  return ostrel::recordHasTag(fields, kBeamRecordTagIndex, kBeamRecordTag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::beam;
  using namespace ostrel::fuzz;
  const OpenedFile opened = openProjectBytes(bytesOf(data, size), kMaxRecordFields, isBeamRecord);
  if (opened.how != Opened::Record) return 0;

  const auto fields = beamRecordFields(opened.fields);
  if (!fields) {
    const auto& grades = beamGrades();
    FUZZ_EXPECT(std::find(grades.begin(), grades.end(), recordField(opened.fields, kBeamRecordGradeField)) ==
                grades.end());
    return 0;
  }
  FUZZ_EXPECT(*fields == numberedFields(opened.fields, kBeamRecordSavedFields));

  const std::string saved = savedBytes(buildBeamRecord(*fields));
  const OpenedFile reopened = openProjectBytes(saved, kMaxRecordFields, isBeamRecord);
  FUZZ_EXPECT(reopened.how == Opened::Record);
  FUZZ_EXPECT(reopened.fields.size() == static_cast<size_t>(kBeamRecordFieldCount) + 3);
  const auto again = beamRecordFields(reopened.fields);
  FUZZ_EXPECT(again.has_value());
  FUZZ_EXPECT(*again == *fields);
  return 0;
}
