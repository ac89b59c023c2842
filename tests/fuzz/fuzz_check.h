#pragma once
// What the fuzz targets share: an expectation that ends the run as a finding, and opening a project
// file's bytes the way every window with a project file opens one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/encoding.h"
#include "common/records.h"

// A failed expectation aborts: libFuzzer then keeps the input as a crash artifact and prints its
// stack, and the reason stands in the log above it.
#define FUZZ_EXPECT(condition)                                              \
  do {                                                                      \
    if (!(condition)) ::ostrel::fuzz::fail(#condition, __FILE__, __LINE__); \
  } while (false)

namespace ostrel::fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, what);
  std::abort();
}

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// How a project file ends when a window opens it.
enum class Opened {
  Unreadable,   // not GBK text, no separator, a NUL, or too many fields: "文件已损坏或不是工程文件"
  OtherModule,  // a whole record this module does not identify: "与本子程序不匹配"
  Record,       // the module's own record, split into numbered fields
};

struct OpenedFile {
  Opened how = Opened::Unreadable;
  std::vector<std::string> fields;  // split fields (index 0 unused) when how is Record
};

// The open step of the windows: the file is GBK (GB18030) text; a record holds at least one separator
// and never a NUL; it is split with the module's field limit (a record of another module with more
// fields than this module keeps is that module's, not a damaged file) and identified by the module.
inline OpenedFile openProjectBytes(std::string_view bytes, int maxFields,
                                   const std::function<bool(const std::vector<std::string>&)>& identify) {
  OpenedFile out;
  const auto text = gbkToUtf8(bytes);
  const bool record =
      text && text->find(kRecordSeparator) != std::string::npos && text->find('\0') == std::string::npos;
  auto fields = record ? splitRecord(*text, maxFields) : std::nullopt;
  const bool otherModule = record && !fields && maxFields < kMaxRecordFields && splitRecord(*text, kMaxRecordFields);
  if (!fields && !otherModule) return out;
  if (otherModule || !identify(*fields)) {
    out.how = Opened::OtherModule;
    return out;
  }
  out.how = Opened::Record;
  out.fields = std::move(*fields);
  return out;
}

// Fields 1..count of a split record, as a window's field table puts them back into its controls.
inline std::vector<std::string> numberedFields(const std::vector<std::string>& split, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(recordField(split, i));
  return out;
}

// The bytes a window saves for the given record text: an opened record can always be saved again.
inline std::string savedBytes(const std::string& record) {
  const auto bytes = utf8ToGbk(record);
  FUZZ_EXPECT(bytes.has_value());
  return *bytes;
}

}  // namespace ostrel::fuzz
