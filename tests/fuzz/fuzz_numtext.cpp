// Typed numbers and number texts. The input is read as a typed field; its first bytes are also taken
// as the bits of a double and of a float, so that every value a computation can produce gets written.
//
//   - val and readNumber agree: readNumber's value is val's, and a refused text reads 0 by val;
//   - blanks, tabs and line feeds anywhere do not change what a text reads as;
//   - plain and blank-signed texts read back as their value: exactly when the value has at most 15
//     significant digits (7 for a float), to 15 (7) digits otherwise, and writing the value read back
//     gives the same text again;
//   - no text says "nan" or "inf";
//   - a position counted in characters never leaves the text.
#include <charconv>
#include <cmath>
#include <cstring>

#include "common/numtext.h"
#include "common/rounding.h"
#include "fuzz_check.h"

namespace ostrel::fuzz {
namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameReading(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || sameBits(*a, *b);
}

template <class T>
int shortestDigits(T x) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  int digits = 0;
  for (const char* p = buf; p != res.ptr && *p != 'e'; ++p) digits += (*p >= '0' && *p <= '9');
  return digits;
}

// Only digits, one sign, one point, blanks and the exponent letter E: no "nan", no "inf".
bool isWrittenNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ' ' || c == 'E')) return false;
  return true;
}

void checkDoubleTexts(double x) {
  const std::string plain = plainText(x);
  const std::string blankSigned = signedText(x);
  FUZZ_EXPECT(isWrittenNumber(plain));
  FUZZ_EXPECT(isWrittenNumber(blankSigned));
  FUZZ_EXPECT(plain[0] != ' ');
  FUZZ_EXPECT(blankSigned[0] == ' ' || blankSigned[0] == '-');
  const auto back = readNumber(plain);
  FUZZ_EXPECT(back.has_value());
  FUZZ_EXPECT(sameReading(readNumber(blankSigned), back));
  if (!isFiniteNumber(x)) {
    FUZZ_EXPECT(plain == "0" && blankSigned == " 0");
    return;
  }
  if (shortestDigits(x) <= 15) FUZZ_EXPECT(*back == x);
  FUZZ_EXPECT(std::fabs(*back - x) <= 1e-14 * std::fabs(x) + 5e-324);
  FUZZ_EXPECT(plainText(*back) == plain);
  FUZZ_EXPECT(signedText(*back) == blankSigned);
}

void checkFloatTexts(float x) {
  const std::string plain = plainText(x);
  const std::string blankSigned = signedText(x);
  FUZZ_EXPECT(isWrittenNumber(plain));
  FUZZ_EXPECT(isWrittenNumber(blankSigned));
  FUZZ_EXPECT(blankSigned[0] == ' ' || blankSigned[0] == '-');
  const auto back = readNumber(plain);
  FUZZ_EXPECT(back.has_value());
  FUZZ_EXPECT(sameReading(readNumber(blankSigned), back));
  if (!isFiniteNumber(x)) {
    FUZZ_EXPECT(plain == "0" && blankSigned == " 0");
    return;
  }
  // A float field is held as the single-precision rounding of its reading.
  const float held = single(*back);
  if (shortestDigits(x) <= 7) FUZZ_EXPECT(held == x);
  FUZZ_EXPECT(plainText(held) == plain);
  FUZZ_EXPECT(signedText(held) == blankSigned);
}

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') out += c;
  return out;
}

}  // namespace
}  // namespace ostrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::fuzz;
  const std::string_view text = bytesOf(data, size);

  const auto reading = readNumber(text);
  const double value = val(text);
  if (reading) {
    FUZZ_EXPECT(isFiniteNumber(*reading));
    FUZZ_EXPECT(sameBits(value, *reading));
    checkDoubleTexts(*reading);
    checkFloatTexts(single(*reading));
  } else {
    FUZZ_EXPECT(value == 0.0);
  }
  FUZZ_EXPECT(sameReading(readNumber(withoutBlanks(text)), reading));

  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    checkDoubleTexts(x);
  }
  if (size >= sizeof(float)) {
    float x;
    std::memcpy(&x, data, sizeof x);
    checkFloatTexts(x);
  }

  // The first byte as a character position (0..255).
  const size_t index = size > 0 ? data[0] : 0;
  const size_t offset = characterOffset(text, index);
  if (offset != std::string_view::npos) {
    FUZZ_EXPECT(offset < text.size());
    FUZZ_EXPECT((static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80);
  }
  const std::string_view rest = fromCharacter(text, index);
  if (offset == std::string_view::npos)
    FUZZ_EXPECT(rest.empty());
  else
    FUZZ_EXPECT(rest == text.substr(offset));
  return 0;
}
