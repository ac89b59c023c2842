#pragma once
// The one shape every check of every module returns to its window:
//
//   Outcome<SpliceResult> o = CheckSplice(input);
//   o.status    Ok, or InputError when the check defines no result for the input (a vanishing
//               divisor that no guard covers, a non-finite value); the window then says
//               "输入数据有误！" and keeps the results it shows
//   o.result    every value and text the window writes into its labels
//   o.messages  the message boxes to show after the results are written, in order, each with its
//               text (carriage-return line breaks), title and icon
//
// A verdict is a flag in the result (failed or not), never a comparison of displayed texts.
#include <string>
#include <vector>

namespace ostrel {

enum class MessageIcon { None, Information, Exclamation, Stop, Question };

struct Message {
  std::string text;
  std::string title;  // empty: the application's title
  MessageIcon icon = MessageIcon::None;
  bool operator==(const Message&) const = default;
};

enum class CheckStatus { Ok, InputError };

template <class Result>
struct Outcome {
  CheckStatus status = CheckStatus::InputError;
  Result result{};
  std::vector<Message> messages;
  bool ok() const { return status == CheckStatus::Ok; }
};

// A passed or failed check as the window shows it: the word and the colour flag.
struct Verdict {
  std::string word;
  bool failed = false;
  bool operator==(const Verdict&) const = default;
};

inline constexpr const char* kInputErrorText = "输入数据有误！";
inline constexpr const char* kInputErrorTitle = "注意";

}  // namespace ostrel
