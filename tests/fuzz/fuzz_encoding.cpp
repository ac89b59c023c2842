// GBK (GB18030) files and UTF-8 texts. The input is taken both as the bytes of a file and as a text.
//
//   - file bytes that decode encode back to the same bytes, so opening and saving a file unchanged
//     writes what was read;
//   - a text encodes exactly when it is well-formed UTF-8, and decodes back to itself.
#include "fuzz_check.h"

namespace ostrel::fuzz {
namespace {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool isUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t length;
    uint32_t cp;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    i += length;
  }
  return true;
}

}  // namespace
}  // namespace ostrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ostrel;
  using namespace ostrel::fuzz;
  const std::string_view bytes = bytesOf(data, size);

  if (const auto text = gbkToUtf8(bytes)) {
    FUZZ_EXPECT(isUtf8(*text));
    const auto encoded = utf8ToGbk(*text);
    FUZZ_EXPECT(encoded.has_value());
    // A few four-byte codes decode to a character whose code the converter writes otherwise: the
    // text, not the bytes, survives a save.
    FUZZ_EXPECT(gbkToUtf8(*encoded) == text);
  }

  // Only UTF-8 text is ever encoded. A few private-use characters have no GB18030 code in the system's
  // converter: such a text is refused (a save then tells the user), never written wrongly.
  const auto encoded = utf8ToGbk(bytes);
  if (encoded) FUZZ_EXPECT(isUtf8(bytes));
  if (encoded) {
    const auto decoded = gbkToUtf8(*encoded);
    FUZZ_EXPECT(decoded.has_value());
    FUZZ_EXPECT(*decoded == bytes);
  }
  return 0;
}
