// The anchor bolts' project file: 11 untagged fields, opened with the anchor limit of 15 fields and
// identified by its bolt count (field 10) and grade (field 11).
//
//   - a file with 15 or more separators is never the anchor's; one that is a whole record of another
//     module (fewer than 40 separators) is refused as another module's, not as a damaged file;
//   - saved again, the 11 fields make a file that opens to the same fields.
#include <algorithm>

#include "fuzz_check.h"

namespace {

constexpr int kAnchorFields = 11;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::fuzz;
  const std::string_view bytes = bytesOf(data, size);
  const OpenedFile opened = openProjectBytes(bytes, kMaxAnchorRecordFields, isAnchorRecord);
  if (const auto text = gbkToUtf8(bytes)) {
    const auto separators = std::count(text->begin(), text->end(), kRecordSeparator);
    const bool readable = separators > 0 && text->find('\0') == std::string::npos;
    if (readable && separators >= kMaxAnchorRecordFields)
      FUZZ_EXPECT(opened.how == (separators < kMaxRecordFields ? Opened::OtherModule : Opened::Unreadable));
  }
  if (opened.how != Opened::Record) return 0;
  FUZZ_EXPECT(opened.fields.size() <= static_cast<size_t>(kMaxAnchorRecordFields) + 1);

  const std::vector<std::string> fields = numberedFields(opened.fields, kAnchorFields);
  const std::string saved = savedBytes(buildRecord(fields));
  const OpenedFile reopened = openProjectBytes(saved, kMaxAnchorRecordFields, isAnchorRecord);
  FUZZ_EXPECT(reopened.how == Opened::Record);
  FUZZ_EXPECT(numberedFields(reopened.fields, kAnchorFields) == fields);
  FUZZ_EXPECT(reopened.fields.size() == fields.size() + 3);
  return 0;
}
