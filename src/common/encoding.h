#pragma once
// Files are GBK, as programs on a Chinese Windows machine write them. We read and write
// GB18030, which is byte-identical to GBK for every GBK character and lossless for the rest.
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// UTF-8 -> GB18030 bytes; nothing when the text is not valid UTF-8.
std::optional<std::string> utf8ToGbk(std::string_view utf8);
// GB18030 bytes -> UTF-8; nothing when the bytes are not valid GB18030.
std::optional<std::string> gbkToUtf8(std::string_view gbk);

}  // namespace ostrel
