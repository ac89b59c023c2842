// The splice joint's project file: 33 fields and the tag "joint" in field 34, opened with the record
// limit of 40 fields.
//
//   - an identified file has at most 40 numbered fields;
//   - saved again (fields 1 to 33 and the tag), the fields make a file that opens to the same fields.
#include "fuzz_check.h"

namespace {

// The joint's record layout. Joint_Main.h holds the tag and its position beside the window class,
// which a target without Qt cannot include.
constexpr int kJointFields = 33;
constexpr int kJointTagIndex = 34;
constexpr const char* kJointTag = "joint";

bool isJointRecord(const std::vector<std::string>& fields) {
  return ostrel::recordHasTag(fields, kJointTagIndex, kJointTag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::fuzz;
  const OpenedFile opened = openProjectBytes(bytesOf(data, size), kMaxRecordFields, isJointRecord);
  if (opened.how != Opened::Record) return 0;
  FUZZ_EXPECT(opened.fields.size() <= static_cast<size_t>(kMaxRecordFields) + 1);

  std::vector<std::string> fields = numberedFields(opened.fields, kJointFields);
  fields.push_back(kJointTag);
  const std::string saved = savedBytes(buildRecord(fields));
  const OpenedFile reopened = openProjectBytes(saved, kMaxRecordFields, isJointRecord);
  FUZZ_EXPECT(reopened.how == Opened::Record);
  FUZZ_EXPECT(numberedFields(reopened.fields, kJointTagIndex) == fields);
  FUZZ_EXPECT(reopened.fields.size() == fields.size() + 3);
  return 0;
}
