// The single-span beam's project file (tag "SingleBeam" in field 38).
//
//   - readSingleBeamRecord accepts exactly the texts that the window's open step identifies as its
//     record, and gives their fields 1 to 37;
//   - saved again, the 37 fields make a file that opens to the same fields.
#include <algorithm>

#include "fuzz_check.h"
#include "singlebeam/singlebeam_report_calc.h"

namespace {

bool isSingleBeamRecord(const std::vector<std::string>& fields) {
  using namespace ostrel::singlebeam;
  return ostrel::recordHasTag(fields, kSingleBeamRecordFields, kSingleBeamTag);
}

std::vector<std::string> asVector(const std::array<std::string, 37>& fields) {
  return {fields.begin(), fields.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::singlebeam;
  using namespace ostrel::fuzz;
  const std::string_view bytes = bytesOf(data, size);

  // The reader on any text, decoded or not: it looks at separators and the tag only.
  const auto raw = readSingleBeamRecord(bytes);
  const auto rawSplit = splitRecord(bytes, kMaxRecordFields);
  FUZZ_EXPECT(raw.has_value() == (rawSplit && isSingleBeamRecord(*rawSplit)));

  const OpenedFile opened = openProjectBytes(bytes, kMaxRecordFields, isSingleBeamRecord);
  const auto text = gbkToUtf8(bytes);
  if (opened.how != Opened::Record) {
    if (text && opened.how == Opened::OtherModule) FUZZ_EXPECT(!readSingleBeamRecord(*text));
    return 0;
  }
  const auto fields = readSingleBeamRecord(*text);
  FUZZ_EXPECT(fields.has_value());
  FUZZ_EXPECT(asVector(*fields) == numberedFields(opened.fields, static_cast<int>(kSingleBeamRecordControls.size())));

  const std::string saved = savedBytes(buildSingleBeamRecord(asVector(*fields)));
  const OpenedFile reopened = openProjectBytes(saved, kMaxRecordFields, isSingleBeamRecord);
  FUZZ_EXPECT(reopened.how == Opened::Record);
  FUZZ_EXPECT(reopened.fields.size() == static_cast<size_t>(kSingleBeamRecordFields) + 3);
  const auto again = readSingleBeamRecord(*gbkToUtf8(saved));
  FUZZ_EXPECT(again.has_value());
  FUZZ_EXPECT(*again == *fields);
  return 0;
}
