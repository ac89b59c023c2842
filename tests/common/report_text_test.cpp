#include "common/report_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ostrel::report {
namespace {

TEST(ReportBlanks, AreSpacesOnlyAndNoneForNoCount) {
  for (const int n : {0, 1, 10, 70}) {
    const std::string b = blanks(n);
    EXPECT_EQ(b.size(), static_cast<size_t>(n));
    EXPECT_EQ(b.find_first_not_of(' '), std::string::npos) << n;
  }
  EXPECT_TRUE(blanks(-3).empty());
}

struct RuleCase {
  const char* piece;
  int count;
};

class ReportRule : public ::testing::TestWithParam<RuleCase> {};

// A rule is its piece, whole, the asked number of times: a full-width dash (three bytes in UTF-8) is
// never cut.
TEST_P(ReportRule, RepeatsTheWholePiece) {
  const RuleCase& c = GetParam();
  const std::string piece = c.piece;
  const std::string rule = repeated(piece, c.count);
  ASSERT_EQ(rule.size(), piece.size() * static_cast<size_t>(std::max(c.count, 0)));
  for (size_t at = 0; at < rule.size(); at += piece.size()) EXPECT_EQ(rule.compare(at, piece.size(), piece), 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReportRule,
                         ::testing::Values(RuleCase{"-", 75}, RuleCase{"－", 35}, RuleCase{"〓", 5}, RuleCase{"-", 0},
                                           RuleCase{"－", -2}));

// Lines are separated by a carriage return alone; the last line has none after it, and an empty line
// stays a line of its own.
TEST(ReportLines, JoinedByCarriageReturnsBetweenThem) {
  EXPECT_EQ(joinLines({}), "");
  EXPECT_EQ(joinLines({"一"}), "一");
  const std::vector<std::string> lines = {"简支梁", "", blanks(5) + "验算通过！"};
  const std::string text = joinLines(lines);
  EXPECT_EQ(text, lines[0] + "\r" + lines[1] + "\r" + lines[2]);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace ostrel::report
