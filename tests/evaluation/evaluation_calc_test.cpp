// Two-way interpolation: the worked example, the range and consistency checks with their messages
// and focus, the equal-argument shift, the hundredths rounding with X2i held in single, and the state
// record written and read back.
#include "evaluation/evaluation_calc.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel::evaluation {
namespace {

// A1 1, A2 2, Ai 1.5; B1 10, B2 20, Bj 15; X11 100, X12 200, X21 300, X22 400.
Inputs workedExample() { return {1, 2, 1.5, 10, 20, 15, 100, 200, 300, 400}; }

// The five result texts in label order: X1i, Xj1, X2i, Xj2, Xji.
struct Texts {
  const char* x1i;
  const char* xj1;
  const char* x2i;
  const char* xj2;
  const char* xji;
};

// heldA2 and heldB2 are the values the outcome holds after any equal-argument shift; the shown
// fields keep what was typed.
struct SuccessCase {
  const char* name;
  Inputs in;
  Texts expected;
  double heldA2;
  double heldB2;
};

class Interpolates : public testing::TestWithParam<SuccessCase> {};

// A success is both ok and computed, with no message at all.
TEST_P(Interpolates, WritesEveryResultText) {
  const SuccessCase& c = GetParam();
  const Outcome<Interpolation> o = interpolate(c.in);
  ASSERT_TRUE(o.ok());
  ASSERT_TRUE(o.result.computed);
  EXPECT_TRUE(o.messages.empty());
  EXPECT_EQ(o.result.x1iText, c.expected.x1i);
  EXPECT_EQ(o.result.xj1Text, c.expected.xj1);
  EXPECT_EQ(o.result.x2iText, c.expected.x2i);
  EXPECT_EQ(o.result.xj2Text, c.expected.xj2);
  EXPECT_EQ(o.result.xjiText, c.expected.xji);
  EXPECT_EQ(o.result.held.a2, c.heldA2);
  EXPECT_EQ(o.result.held.b2, c.heldB2);
}

// Takes the inputs by value, applies the change and returns the copy, so each row is the worked
// example plus a few edits; the lambdas capture nothing and so convert to the function pointer.
Inputs with(Inputs in, void (*change)(Inputs&)) {
  change(in);
  return in;
}

const SuccessCase kSuccessCases[] = {
    {"WorkedExample", workedExample(), {"150", "200", "350", "300", "250"}, 2, 20},
    // The order of the two known arguments does not matter.
    {"DescendingA",
     with(workedExample(),
          [](Inputs& i) {
            // A1 and A2 swap and their columns swap with them, so Xj1 is now read along the A1 = 2
            // column: 200 + 0.5*(400-200) = 300, and Xj2 is 100 + 0.5*(300-100) = 200.
            i.a1 = 2;
            i.a2 = 1;
            i.x11 = 200;
            i.x12 = 100;
            i.x21 = 400;
            i.x22 = 300;
          }),
     {"150", "300", "350", "200", "250"},
     1,
     20},
    {"DescendingB",
     with(workedExample(),
          [](Inputs& i) {
            // B1 and B2 swap while every X keeps its cell, so all five results come out as in the
            // worked example; only the held B2 changes to 10.
            i.b1 = 20;
            i.b2 = 10;
          }),
     {"150", "200", "350", "300", "250"},
     2,
     10},
    // Bounds included: Ai on A1 gives the column A1 itself.
    {"AiOnA1", with(workedExample(), [](Inputs& i) { i.ai = 1; }), {"100", "200", "300", "300", "200"}, 2, 20},
    {"BjOnB2", with(workedExample(), [](Inputs& i) { i.bj = 20; }), {"150", "300", "350", "400", "350"}, 2, 20},
    // A1 = A2 with equal columns: the cell is widened to A2 + 0.0001 and the held A2 keeps it.
    {"EqualArgumentsA",
     with(workedExample(),
          [](Inputs& i) {
            // A1 = A2 = Ai = 3 with equal columns: the A ratio is 0, so X1i is X11 100, X2i is X21
            // 300, and Xj1, Xj2 and Xji are all 100 + 0.5*200 = 200.
            i.a1 = 3;
            i.a2 = 3;
            i.ai = 3;
            i.x12 = 100;
            i.x22 = 300;
          }),
     {"100", "200", "300", "200", "200"},
     3.0001,
     20},
    {"EqualArgumentsB",
     with(workedExample(),
          [](Inputs& i) {
            // B1 = B2 = Bj = 10 with equal rows: the B ratio is 0, so Xj1 is X11 100 and Xj2 is
            // X12 200, while X1i 150 and X2i 100 + 0.5*100 = 150 give Xji 150.
            i.b2 = 10;
            i.bj = 10;
            i.x21 = 100;
            i.x22 = 200;
          }),
     {"150", "100", "150", "200", "150"},
     2,
     10.0001},
    // X22 is held in single: 0.3 typed in both columns is the same value, not an inconsistent table.
    {"EqualArgumentsSingleX22",
     with(workedExample(),
          [](Inputs& i) {
            // A1 = A2 = Ai = 1 gives an A ratio of 0: X1i is X11 0.1, X2i is X21 0.3, and Bj
            // halfway gives Xj1 = Xj2 = Xji = 0.2.
            i.a2 = 1;
            i.ai = 1;
            i.x11 = 0.1;
            i.x12 = 0.1;
            i.x21 = 0.3;
            i.x22 = 0.3f;
          }),
     {"0.1", "0.2", "0.3", "0.2", "0.2"},
     1.0001,
     20},
    // Hundredths by adding 0.005 and truncating: 1.234 -> 1.23, 1.235 -> 1.24, -1.234 -> -1.22.
    {"RoundsHalfUp",
     with(workedExample(),
          [](Inputs& i) {
            // With Ai on A1 and Bj on B1 both ratios are 0, so X1i, Xj1 and Xji are X11 itself,
            // X2i is X21, and Xj2 is X12.
            i.ai = 1;
            i.bj = 10;
            i.x11 = 1.234;
            i.x21 = 1.235;
            i.x12 = -1.234;
          }),
     {"1.23", "1.23", "1.24", "-1.22", "1.23"},
     2,
     20},
    // -0.015 rounds to a negative zero, shown as "0".
    {"NegativeZero",
     with(workedExample(),
          [](Inputs& i) {
            // Both ratios 0 again: X11 -0.015 feeds X1i, Xj1 and Xji, while X2i shows X21 300 and
            // Xj2 shows X12 200.
            i.ai = 1;
            i.bj = 10;
            i.x11 = -0.015;
          }),
     {"0", "0", "300", "200", "0"},
     2,
     20},
    // 2.675 held in single is 2.67499995: X2i rounds to 2.67 where the same value in double gives 2.68.
    {"X2iHeldInSingle",
     with(workedExample(),
          [](Inputs& i) {
            // X11 and X21 hold the same typed value, and only X2i passes through single.
            i.ai = 1;
            i.bj = 10;
            i.x11 = 2.675;
            i.x21 = 2.675;
          }),
     {"2.68", "2.68", "2.67", "200", "2.68"},
     2,
     20},
    // 2^24 + 1 has no single: X22 holds 16777216, and X2i shows seven digits.
    {"LargeSingleValues",
     with(workedExample(),
          [](Inputs& i) {
            // Ai halfway: X2i = 16777217 + 0.5*(16777216 - 16777217) = 16777216.5, held in single
            // as 16777216; Xj1 = 0.5*16777217 = 8388608.5, Xj2 = 0.5*16777216 = 8388608, and Xji =
            // 0 + 0.5*16777216 = 8388608.
            i.x11 = 0;
            i.x12 = 0;
            i.x21 = 16777217;
            i.x22 = 16777217.0f;
          }),
     {"0", "8388608.5", "1.677722E+07", "8388608", "8388608"},
     2,
     20},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, Interpolates, testing::ValuesIn(kSuccessCases),
                         [](const auto& i) { return std::string(i.param.name); });

// The numeric results run X1i, Xj1, Xji, Xj2, X2i, the order the state record stores; with no
// shift the held inputs equal those given.
TEST(EvaluationInterpolation, WorkedExampleValues) {
  const Outcome<Interpolation> o = interpolate(workedExample());
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.results, (Results{150, 200, 250, 300, 350}));
  EXPECT_EQ(o.result.held, workedExample());
}

// Xji is formed from X1i and the single X2i before either is rounded to hundredths.
TEST(EvaluationInterpolation, XjiFromUnroundedValues) {
  Inputs in = workedExample();
  in.x11 = 0;
  in.x12 = 0.01;  // X1i 0.005 unrounded, 0.01 rounded
  in.x21 = 0;
  in.x22 = 0;
  in.bj = 11;  // rb 0.1
  const Outcome<Interpolation> o = interpolate(in);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.result.x1iText, "0.01");
  // 0.005 + 0.1 * (0 - 0.005) = 0.0045 -> 0; from the rounded 0.01 it would be 0.009 -> 0.01.
  EXPECT_EQ(o.result.xjiText, "0");
}

// One refusal: the inputs, the exact message text, and the field the window should focus.
struct RefusalCase {
  const char* name;
  Inputs in;
  const char* message;
  Focus focus;
};

class Refuses : public testing::TestWithParam<RefusalCase> {};

// A refusal is still ok: it is a normal outcome with one message and computed left false, unlike
// an input error.
TEST_P(Refuses, ShowsItsMessageAndFocus) {
  const RefusalCase& c = GetParam();
  const Outcome<Interpolation> o = interpolate(c.in);
  ASSERT_TRUE(o.ok());
  EXPECT_FALSE(o.result.computed);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{c.message, "注意", MessageIcon::Exclamation}));
  EXPECT_EQ(o.result.focus, c.focus);
  // Nothing is shifted by a refused calculation.
  EXPECT_EQ(o.result.held, c.in);
}

// With A1 2 and A2 1 the range is 1..2, so 2.5 is refused whatever the order; 0.999 and 20.5 fall
// just outside; with Ai and Bj both out only the Ai message is given.
const RefusalCase kRefusalCases[] = {
    {"AiAboveDescendingA",
     with(workedExample(),
          [](Inputs& i) {
            i.a1 = 2;
            i.a2 = 1;
            i.ai = 2.5;
          }),
     "插入的数值 Ai 未介于A1、A2两原值之间", Focus::Ai},
    {"AiBelowA1", with(workedExample(), [](Inputs& i) { i.ai = 0.999; }), "插入的数值 Ai 未介于A1、A2两原值之间",
     Focus::Ai},
    {"BjAboveB2", with(workedExample(), [](Inputs& i) { i.bj = 20.5; }), "插入的数值 Bj 未介于B1、B2两原值之间",
     Focus::Bj},
    {"AiCheckedBeforeBj",
     with(workedExample(),
          [](Inputs& i) {
            i.ai = 5;
            i.bj = 50;
          }),
     "插入的数值 Ai 未介于A1、A2两原值之间", Focus::Ai},
    {"EqualAWithDifferentRowB1",
     with(workedExample(),
          [](Inputs& i) {
            // A1 = A2 = Ai = 1 needs X11 = X12 and X21 = X22; X12 100.5 against X11 100 breaks the
            // first pair.
            i.a2 = 1;
            i.ai = 1;
            i.x12 = 100.5;
            i.x22 = 300;
          }),
     "   输入的数据有误！  ", Focus::None},
    {"EqualAWithDifferentRowB2",
     with(workedExample(),
          [](Inputs& i) {
            // X12 matches X11, but X22 400 still differs from X21 300, so the second pair breaks.
            i.a2 = 1;
            i.ai = 1;
            i.x12 = 100;
          }),
     "   输入的数据有误！  ", Focus::None},
    {"EqualBWithDifferentColumnA1",
     with(workedExample(),
          [](Inputs& i) {
            // B1 = B2 = Bj = 10 needs X11 = X21 and X12 = X22; X22 200 matches X12, but X21 300
            // differs from X11 100.
            i.b2 = 10;
            i.bj = 10;
            i.x22 = 200;
          }),
     "   输入的数据有误！  ", Focus::None},
    {"EqualBWithDifferentColumnA2",
     with(workedExample(),
          [](Inputs& i) {
            // X21 now matches X11, but X22 400 differs from X12 200.
            i.b2 = 10;
            i.bj = 10;
            i.x21 = 100;
          }),
     "   输入的数据有误！  ", Focus::None},
    // A range failure comes before the consistency check.
    {"RangeBeforeConsistency",
     with(workedExample(),
          [](Inputs& i) {
            // Ai 2 is outside the empty range 1..1 and X12 5 breaks the equal-A table; the range
            // message wins.
            i.a2 = 1;
            i.ai = 2;
            i.x12 = 5;
          }),
     "插入的数值 Ai 未介于A1、A2两原值之间", Focus::Ai},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, Refuses, testing::ValuesIn(kRefusalCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Inputs for which interpolation cannot produce a result.
struct InputErrorCase {
  const char* name;
  Inputs in;
};

class GivesNoResult : public testing::TestWithParam<InputErrorCase> {};

// An input error is neither ok nor carries a message; the window then shows its own input-error
// text.
TEST_P(GivesNoResult, IsAnInputError) {
  const Outcome<Interpolation> o = interpolate(GetParam().in);
  EXPECT_FALSE(o.ok());
  EXPECT_TRUE(o.messages.empty());
}

const InputErrorCase kInputErrorCases[] = {
    // 1E20 + 0.0001 is 1E20: the widened cell still has no width.
    {"CellTooNarrowToWiden", with(workedExample(),
                                  [](Inputs& i) {
                                    i.a1 = 1e20;
                                    i.a2 = 1e20;
                                    i.ai = 1e20;
                                    i.x12 = 100;
                                    i.x22 = 300;
                                  })},
    {"DifferenceBeyondRange", with(workedExample(),
                                   [](Inputs& i) {
                                     // X12 - X11 is -2E308, beyond the double range.
                                     i.x11 = 1e308;
                                     i.x12 = -1e308;
                                   })},
    {"RoundingBeyondRange", with(workedExample(),
                                 [](Inputs& i) {
                                   // With the A ratio 0, X1i is X11 itself, 1e307, which the
                                   // hundredths rounding cannot carry.
                                   i.ai = 1;
                                   i.x11 = 1e307;
                                 })},
    {"X2iBeyondSingle", with(workedExample(),
                             [](Inputs& i) {
                               // With the A ratio 0, X2i is X21, 1e39, larger than any finite
                               // single value.
                               i.ai = 1;
                               i.x21 = 1e39;
                             })},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, GivesNoResult, testing::ValuesIn(kInputErrorCases),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The state record -------------------------------------------------------------------------

TEST(EvaluationStateRecord, WorkedExampleAfterCalculation) {
  // The record is built from the held inputs and the numeric results, so a shifted A2 or B2 is
  // what gets written.
  const Outcome<Interpolation> o = interpolate(workedExample());
  EXPECT_EQ(buildStateRecord(o.result.held, o.result.results),
            " 1\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01"
            " 150\x01 200\x01 250\x01 300\x01 350\x01\x01");
}

TEST(EvaluationStateRecord, BlankSignedTextsAndShiftedArgument) {
  // A1 = A2 = Ai = 0.5 shifts A2 to .5001; the B ratio (0 + 0.25)/1.25 = 0.2 gives Xj1, Xji and
  // Xj2 of 7 + 0.2*2 = 7.4, with X1i 7 and X2i 9; numbers lose their leading zero, and a minus
  // sign takes the blank's place.
  Inputs in{0.5, 0.5, 0.5, -0.25, 1, 0, 7, 7, 9, 9};
  const Outcome<Interpolation> o = interpolate(in);
  ASSERT_TRUE(o.ok() && o.result.computed);
  EXPECT_EQ(buildStateRecord(o.result.held, o.result.results),
            " .5\x01 .5001\x01 .5\x01-.25\x01 1\x01 0\x01 7\x01 7\x01 9\x01 9\x01"
            " 7\x01 7.4\x01 7.4\x01 7.4\x01 9\x01\x01");
}

TEST(EvaluationStateRecord, ReadsBackWhatItWrote) {
  const Outcome<Interpolation> o = interpolate(workedExample());
  // Reading gives the fifteen numbers back, and stateTexts turns them into the texts the fields
  // show.
  const auto values = readStateRecord(buildStateRecord(o.result.held, o.result.results));
  ASSERT_TRUE(values);
  const StateValues expected{1, 2, 1.5, 10, 20, 15, 100, 200, 300, 400, 150, 200, 250, 300, 350};
  EXPECT_EQ(*values, expected);
  const auto texts = stateTexts(*values);
  EXPECT_EQ(texts[2], "1.5");
  EXPECT_EQ(texts[14], "350");
}

// On reading, A2 (B2) is put back to A1 (B1) only where the two read-back numbers differ by exactly
// 0.0001; a shift that the record's digits do not give back exactly stays in the field.
struct ShiftCase {
  const char* name;
  double a;
  double b;
  const char* a2Text;  // what Text2 shows after reading
  const char* b2Text;  // what Text6 shows after reading
};

class ReadsShiftedArguments : public testing::TestWithParam<ShiftCase> {};

TEST_P(ReadsShiftedArguments, UndoesOnlyAnExactShift) {
  const ShiftCase& c = GetParam();
  // All four X values are equal, so both equal-argument pairs are consistent and both A2 and B2
  // are shifted.
  Inputs in{c.a, c.a, c.a, c.b, c.b, c.b, 5, 5, 5, 5};
  const Outcome<Interpolation> o = interpolate(in);
  ASSERT_TRUE(o.ok() && o.result.computed);
  // Guards that a shift really happened, so the read-back checks test something.
  ASSERT_NE(o.result.held.a2, c.a);
  const auto values = readStateRecord(buildStateRecord(o.result.held, o.result.results));
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[0], c.a);
  EXPECT_EQ((*values)[3], c.b);
  const auto texts = stateTexts(*values);
  EXPECT_EQ(texts[1], c.a2Text);
  EXPECT_EQ(texts[4], c.b2Text);
}

// -2.5 + 0.0001 and -0.3 + 0.0001 read back differ from A1 and B1 by other than exactly 0.0001, so
// the shifted values stay.
const ShiftCase kShiftCases[] = {
    {"Zero", 0, 0, "0", "0"},                   // 0.0001 - 0 is exactly 0.0001
    {"OneAndTen", 1, 10, "1.0001", "10.0001"},  // 1.0001 - 1 is 0.00009999999999998899
    {"ZeroAndOne", 0, 1, "0", "1.0001"},
    {"Negative", -2.5, -0.3, "-2.4999", "-0.2999"},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, ReadsShiftedArguments, testing::ValuesIn(kShiftCases),
                         [](const auto& i) { return std::string(i.param.name); });

// A typed pair that differs by exactly 0.0001 reads back as equal arguments.
TEST(EvaluationStateRecord, ExactTenThousandthReadsAsEqual) {
  // A2 .0001 against A1 0 is put back to 0 by the read itself, while B2 1.0001 against B1 1 stays.
  const auto values = readStateRecord(
      " 0\x01 .0001\x01 0\x01 1\x01 1.0001\x01 1\x01 1\x01 2\x01 3\x01 4\x01"
      " 1\x01 3\x01 0\x01 0\x01 0\x01\x01");
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[1], 0);
  EXPECT_EQ((*values)[4], 1.0001);
}

TEST(EvaluationStateRecord, IgnoresWhatFollowsField15) {
  // An older, longer record left behind the final separators.
  const std::string text =
      " 1\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01 250\x01 300\x01"
      " 350\x01\x01"
      "00\x01 9999\x01\x01garbage";
  const auto values = readStateRecord(text);
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[14], 350);
}

TEST(EvaluationStateRecord, AcceptsHandWrittenNumbers) {
  // No leading blank, a plus sign, a trailing blank, E and D exponents, a signed lowercase
  // exponent, and a leading or trailing point are all read; this record also lacks the closing
  // extra \x01 and is still accepted.
  const auto values = readStateRecord(
      "1\x01+2\x01 1.5 \x01 1E1\x01 2D1\x01 1.5e+1\x01 -.5\x01 5.\x01 0\x01 0\x01"
      "0\x01 0\x01 0\x01 0\x01 0\x01");
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[1], 2);
  EXPECT_EQ((*values)[3], 10);
  EXPECT_EQ((*values)[4], 20);
  EXPECT_EQ((*values)[5], 15);
  EXPECT_EQ((*values)[6], -0.5);
  EXPECT_EQ((*values)[7], 5);
}

struct DamagedCase {
  const char* name;
  std::string text;
};

class RefusesDamagedRecord : public testing::TestWithParam<DamagedCase> {};

TEST_P(RefusesDamagedRecord, GivesNothing) { EXPECT_FALSE(readStateRecord(GetParam().text)); }

// 990 zeros precede the first 1, and fifteen two-byte fields follow, so the record's end lies at
// byte 1020.
std::string longRecord() {
  std::string text(990, '0');
  for (int k = 0; k < kStateFields; ++k) text += "1\x01";
  return text;
}

// Thirteen fields; fifteen with the last one unterminated; an empty field; another layout;
// arbitrary bytes; a number followed by text, which a record field may not have; and an exponent
// letter with no digits.
const DamagedCase kDamagedCases[] = {
    {"Empty", ""},
    {"Truncated", " 1\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01 250\x01"},
    {"LastFieldUnterminated",
     " 1\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01 250\x01 300\x01 350"},
    {"EmptyField",
     " 1\x01\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01 250\x01"
     " 300\x01 350\x01\x01"},
    {"ForeignProject",
     "6\x01 3\x01 3\x01 2\x01 1.2\x01 1.4\x01 1/250\x01Q235\x01 1\x01 1\x01 1\x01 1\x01 1\x01 1\x01"
     " 1\x01 1\x01 1\x01 1\x01 1\x01SB\x01\x01"},
    {"Binary", std::string("\x00\xff\x01\x02\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01", 20)},
    {"NumberWithText",
     " 1kg\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01"
     " 250\x01 300\x01 350\x01\x01"},
    {"LoneExponent",
     " 1E\x01 2\x01 1.5\x01 10\x01 20\x01 15\x01 100\x01 200\x01 300\x01 400\x01 150\x01 200\x01"
     " 250\x01 300\x01 350\x01\x01"},
    // Only the first 1000 bytes are read.
    {"BeyondFirst1000Bytes", longRecord()},
};

INSTANTIATE_TEST_SUITE_P(Evaluation, RefusesDamagedRecord, testing::ValuesIn(kDamagedCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrel::evaluation
