// The interpolation window's state file: read at the window's opening, written when it closes.
//
//   - a state is read only from fifteen number texts; its values are numbers, and the texts the window
//     shows for them are number texts;
//   - opening and closing the window writes a state that reads back to the same texts; once written
//     by the window a state no longer changes from one opening to the next.
#include <cstring>

#include "common/numtext.h"
#include "common/rounding.h"
#include "evaluation/evaluation_calc.h"
#include "fuzz_check.h"

namespace {

using ostrel::evaluation::StateValues;

// What the window writes when it closes after opening with `values`: its fields show the state's
// texts and hold their readings (X22 in single precision); its results are the stored values (X2i in
// single precision).
std::string closingRecord(const StateValues& values) {
  using namespace ostrel;
  using namespace ostrel::evaluation;
  const auto texts = stateTexts(values);
  const Inputs held{val(texts[0]), val(texts[1]), val(texts[2]), val(texts[3]), val(texts[4]),
                    val(texts[5]), val(texts[6]), val(texts[7]), val(texts[8]), single(val(texts[9]))};
  const Results results{values[10], values[11], values[12], values[13], single(values[14])};
  return buildStateRecord(held, results);
}

void checkValues(const StateValues& values) {
  using namespace ostrel;
  for (const double v : values) FUZZ_EXPECT(isFiniteNumber(v));
  for (const std::string& text : evaluation::stateTexts(values)) {
    FUZZ_EXPECT(text.find_first_not_of("0123456789-.E+") == std::string::npos);
    FUZZ_EXPECT(readNumber(text).has_value());
  }
}

// Whether reading a record undid a shifted second argument (A2 or B2 put back to A1 or B1).
bool undidShift(const std::string& record, const StateValues& values) {
  const auto fields = ostrel::splitRecord(record, 1000);
  return (values[1] == values[0] && ostrel::val((*fields)[2]) != values[0]) ||
         (values[4] == values[3] && ostrel::val((*fields)[5]) != values[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::evaluation;
  using namespace ostrel::fuzz;
  const std::string_view bytes = bytesOf(data, size);
  // The reader only looks at separators and number texts, so the raw bytes are worth reading too.
  if (const auto raw = readStateRecord(bytes)) checkValues(*raw);

  const auto text = gbkToUtf8(bytes);
  if (!text) return 0;
  const auto values = readStateRecord(*text);
  if (!values) return 0;
  checkValues(*values);

  const std::string first = closingRecord(*values);
  const auto firstValues = readStateRecord(first);
  FUZZ_EXPECT(firstValues.has_value());
  checkValues(*firstValues);
  if (!undidShift(first, *firstValues)) {
    // X22 (field 10) and X2i (field 15) are held in single precision: the record keeps their float
    // texts, which read back as doubles.
    auto expected = stateTexts(*values);
    for (const size_t k : {size_t{9}, size_t{14}}) expected[k] = plainText(val(signedText(single((*values)[k]))));
    FUZZ_EXPECT(stateTexts(*firstValues) == expected);
  }

  const std::string second = closingRecord(*firstValues);
  const auto secondValues = readStateRecord(second);
  FUZZ_EXPECT(secondValues.has_value());
  if (!undidShift(second, *secondValues)) FUZZ_EXPECT(second == first);
  const std::string third = closingRecord(*secondValues);
  FUZZ_EXPECT(third == second);
  return 0;
}
