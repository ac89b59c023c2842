// Project records. The first input byte chooses the field limit (1..64, the readers use 40 and 15),
// the rest is the record text.
//
//   - a text is refused exactly when it holds as many separators as the limit or more;
//   - a split text has one field more than separators, and its fields joined by separators give the
//     text back;
//   - fields without separators, built into a record, split back into the same fields followed by
//     the two empty ones the record's closing separators make;
//   - a field number outside the record reads as the empty text, and a tag is compared exactly.
#include <algorithm>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::fuzz;
  if (size == 0) return 0;
  const int maxFields = data[0] % 64 + 1;
  const std::string_view text = bytesOf(data + 1, size - 1);
  const auto separators = static_cast<size_t>(std::count(text.begin(), text.end(), kRecordSeparator));

  const auto split = splitRecord(text, maxFields);
  FUZZ_EXPECT(split.has_value() == (separators < static_cast<size_t>(maxFields)));
  if (!split) return 0;
  FUZZ_EXPECT(split->size() == separators + 2);
  FUZZ_EXPECT((*split)[0].empty());
  std::string joined;
  for (size_t i = 1; i < split->size(); ++i) {
    FUZZ_EXPECT((*split)[i].find(kRecordSeparator) == std::string::npos);
    if (i > 1) joined += kRecordSeparator;
    joined += (*split)[i];
  }
  FUZZ_EXPECT(joined == text);

  const int count = static_cast<int>(split->size());
  for (int i = -1; i <= count + 1; ++i) {
    const std::string field = recordField(*split, i);
    FUZZ_EXPECT(field == ((i >= 1 && i < count) ? (*split)[static_cast<size_t>(i)] : std::string()));
  }
  // The last field as a tag: found at its own number, and only the exact text matches.
  const std::string& last = split->back();
  FUZZ_EXPECT(recordHasTag(*split, count - 1, last));
  if (!last.empty()) {
    FUZZ_EXPECT(!recordHasTag(*split, count, last));
    FUZZ_EXPECT(!recordHasTag(*split, count - 1, last + " "));
  }
  if (isAnchorRecord(*split)) {
    const std::string grade = recordField(*split, 11);
    FUZZ_EXPECT(grade == "Q235" || grade == "Q345");
    FUZZ_EXPECT(recordField(*split, 10).find("颗") != std::string::npos);
  }

  const std::vector<std::string> fields(split->begin() + 1, split->end());
  const std::string built = buildRecord(fields);
  FUZZ_EXPECT(built.size() >= 2 && built.substr(built.size() - 2) == "\x01\x01");
  const auto again = splitRecord(built, static_cast<int>(fields.size()) + 2);
  FUZZ_EXPECT(again.has_value());
  FUZZ_EXPECT(again->size() == fields.size() + 3);
  FUZZ_EXPECT(std::equal(fields.begin(), fields.end(), again->begin() + 1));
  FUZZ_EXPECT(again->back().empty() && (*again)[again->size() - 2].empty());
  return 0;
}
