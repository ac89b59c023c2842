#pragma once
// Two-way linear interpolation in a table cell, and the window's state record.
//
//          A1    Ai    A2
//    B1   X11   X1i   X12
//    Bj   Xj1   Xji   Xj2
//    B2   X21   X2i   X22
//
//   interpolate(held) -> Outcome<Interpolation>: a range or consistency message with the field that
//                        takes the focus, or the five results (hundredths) with their texts and the
//                        held inputs as the calculation leaves them (A2, B2 shifted by 0.0001 when
//                        they equal A1, B1)
//   buildStateRecord(held, results) -> the 15-field record the window keeps between uses
//   readStateRecord(text)           -> its values, or nothing for a text that is no such record
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/outcome.h"

namespace ostrel::evaluation {

inline constexpr const char* kWarningTitle = "注意";
inline constexpr const char* kAiOutsideText = "插入的数值 Ai 未介于A1、A2两原值之间";
inline constexpr const char* kBjOutsideText = "插入的数值 Bj 未介于B1、B2两原值之间";
inline constexpr const char* kInconsistentText = "   输入的数据有误！  ";
// The step added to an argument that equals the other one, so the cell has a width.
inline constexpr double kEqualArgumentShift = 0.0001;

// The values the window holds, each the leading-number reading of its field; X22 in single.
struct Inputs {
  double a1 = 0, a2 = 0, ai = 0;
  double b1 = 0, b2 = 0, bj = 0;
  double x11 = 0, x12 = 0, x21 = 0;
  float x22 = 0;
  bool operator==(const Inputs&) const = default;
};

// The five results, rounded to hundredths; X2i in single.
struct Results {
  double x1i = 0, xj1 = 0, xji = 0, xj2 = 0;
  float x2i = 0;
  bool operator==(const Results&) const = default;
};

// The field a failed range check sends the user back to.
enum class Focus { None, Ai, Bj };

struct Interpolation {
  bool computed = false;  // false: a check failed; its message is in the outcome
  Focus focus = Focus::None;
  Inputs held;  // the held inputs after the calculation
  Results results;
  std::string x1iText, xj1Text, x2iText, xj2Text, xjiText;  // plain number texts
};

Outcome<Interpolation> interpolate(const Inputs& held);

// Record fields in their order: A1, A2, Ai, B1, B2, Bj, X11, X12, X21, X22, X1i, Xj1, Xji, Xj2, X2i.
inline constexpr int kStateFields = 15;
std::string buildStateRecord(const Inputs& held, const Results& results);

// The values of a state record in record order; A2 (B2) is put back to A1 (B1) where the two
// read-back numbers differ by exactly 0.0001, undoing a calculation's shift.
using StateValues = std::array<double, kStateFields>;
// Nothing when the text is not a state record: fewer than 15 fields in its first 1000 bytes, or a
// field that is not a number text. Fields after the fifteenth are ignored.
std::optional<StateValues> readStateRecord(std::string_view text);
// What the fields and labels show for the stored values, in record order.
std::array<std::string, kStateFields> stateTexts(const StateValues& values);

}  // namespace ostrel::evaluation
