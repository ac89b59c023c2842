#pragma once
// The pieces every calculation report is written with. Reports are plain text whose lines end in a
// carriage return alone ('\r', as the saved reports and the report window expect), indented with
// blanks and ruled with repeated dashes.
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::report {

// The end of a report line.
inline constexpr char CR = '\r';

// n blanks (none for n <= 0).
inline std::string blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// piece written count times (a rule of "-" or of the full-width "－").
inline std::string repeated(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// The lines joined by CR, without one after the last.
inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += CR;
    text += lines[i];
  }
  return text;
}

}  // namespace ostrel::report
