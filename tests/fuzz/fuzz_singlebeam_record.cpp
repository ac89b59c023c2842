// The single-span beam's project file (tag "SingleBeam" in field 38): a file that the window's open
// step takes as its record gives fields 1 to 37, and those fields saved again make a file that opens
// to the same fields.
#include <algorithm>

#include "fuzz_check.h"
#include "singlebeam/singlebeam_report_calc.h"

namespace {

bool isSingleBeamRecord(const std::vector<std::string>& fields) {
  using namespace ostrel::singlebeam;
  return ostrel::recordHasTag(fields, kSingleBeamRecordFields, kSingleBeamTag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::singlebeam;
  using namespace ostrel::fuzz;
  const std::string_view bytes = bytesOf(data, size);
  constexpr int kTexts = kSingleBeamRecordFields - 1;

  const OpenedFile opened = openProjectBytes(bytes, kMaxRecordFields, isSingleBeamRecord);
  if (opened.how != Opened::Record) return 0;
  const std::vector<std::string> fields = numberedFields(opened.fields, kTexts);
  FUZZ_EXPECT(fields.size() == static_cast<size_t>(kTexts));

  const std::string saved = savedBytes(buildSingleBeamRecord(fields));
  const OpenedFile reopened = openProjectBytes(saved, kMaxRecordFields, isSingleBeamRecord);
  FUZZ_EXPECT(reopened.how == Opened::Record);
  FUZZ_EXPECT(reopened.fields.size() == static_cast<size_t>(kSingleBeamRecordFields) + 3);
  FUZZ_EXPECT(numberedFields(reopened.fields, kTexts) == fields);
  return 0;
}
