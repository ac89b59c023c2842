/*
 * Tests the number text routines used for fields: val reads the leading number of any text and
 * falls back to 0, and readNumber instead gives an empty result when there is no number. plainText
 * and signedText write doubles with 15 significant digits and floats with 7, the signed form with
 * a leading blank for non-negative values and no leading zero. The tests check awkward inputs,
 * exponent thresholds, non-finite values, round trips at the extremes of the ranges, and
 * independence from the C locale.
 */
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace ostrel {
namespace {

struct ReadCase {
  const char* name;
  const char* text;
  double expected;
};

class ValTest : public ::testing::TestWithParam<ReadCase> {};

// Blanks, tabs and line feeds inside the number are skipped, while a carriage return, second
// point, comma, slash or letter ends it.
TEST_P(ValTest, ReadsLeadingNumber) {
  const auto& c = GetParam();
  EXPECT_EQ(val(c.text), c.expected) << "text: [" << c.text << "]";
}

// D serves as an exponent letter like E, an exponent without digits is ignored, and results beyond
// the double range in either direction read as 0.
INSTANTIATE_TEST_SUITE_P(
    AwkwardInputs, ValTest,
    ::testing::Values(
        ReadCase{"empty", "", 0.0}, ReadCase{"plain", "215", 215.0}, ReadCase{"blanksInside", " 1 2 .5 ", 12.5},
        ReadCase{"tabsAndLineFeeds", "\t1\n0", 10.0}, ReadCase{"carriageReturnStops", "1\r2", 1.0},
        ReadCase{"dExponent", "1D3", 1000.0}, ReadCase{"lowerExponent", "2e-1", 0.2},
        ReadCase{"exponentWithoutDigits", "1E", 1.0}, ReadCase{"exponentSignOnly", "1E-", 1.0},
        ReadCase{"noLeadingZero", "-.5", -0.5}, ReadCase{"pointAlone", ".", 0.0}, ReadCase{"signAlone", "-", 0.0},
        ReadCase{"blankAfterSign", "- 3", -3.0}, ReadCase{"plusSign", "+4", 4.0},
        ReadCase{"secondPointStops", "1.2.3", 1.2}, ReadCase{"letterStops", "12kN", 12.0},
        ReadCase{"noNumber", "abc", 0.0}, ReadCase{"doubleSign", "--5", 0.0}, ReadCase{"commaIsNotAPoint", "1,5", 1.0},
        ReadCase{"slashStops", "1/250", 1.0}, ReadCase{"afterSlash", "250", 250.0}, ReadCase{"huge", "1e300", 1e300},
        ReadCase{"overflowReadsZero", "1e400", 0.0}, ReadCase{"hugeExponentReadsZero", "1e99999999999", 0.0},
        ReadCase{"underflowReadsZero", "1e-400", 0.0}, ReadCase{"tiny", "1E-05", 1e-5},
        ReadCase{"exponentBlanks", "1 E + 2", 100.0},
        ReadCase{"manyDigits", "0.1000000000000000055511151231257827", 0.1}),
    [](const ::testing::TestParamInfo<ReadCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct TextCase {
  const char* name;
  double value;
  const char* plain;
  const char* signedForm;
};

class DoubleTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DoubleTextTest, WritesBothTexts) {
  const auto& c = GetParam();
  EXPECT_EQ(plainText(c.value), c.plain);
  EXPECT_EQ(signedText(c.value), c.signedForm);
}

// Plain notation covers 0.0001 up to below 1e15 and exponent form with at least two exponent
// digits is used outside it; negative zero writes as 0, and 999999999999999.9 rounds into 1E+15.
INSTANTIATE_TEST_SUITE_P(
    Doubles, DoubleTextTest,
    ::testing::Values(
        TextCase{"whole", 215.0, "215", " 215"}, TextCase{"half", 0.5, "0.5", " .5"},
        TextCase{"negativeQuarter", -0.25, "-0.25", "-.25"}, TextCase{"zero", 0.0, "0", " 0"},
        TextCase{"negativeZero", -0.0, "0", " 0"}, TextCase{"truncated", 131.59, "131.59", " 131.59"},
        TextCase{"fifteenDigits", 0.1 + 0.2, "0.3", " .3"},
        TextCase{"third", 1.0 / 3.0, "0.333333333333333", " .333333333333333"},
        TextCase{"smallestPlain", 0.0001, "0.0001", " .0001"}, TextCase{"belowPlain", 0.00001, "1E-05", " 1E-05"},
        TextCase{"tinyNegative", -0.000012345, "-1.2345E-05", "-1.2345E-05"},
        TextCase{"largestPlain", 999999999999999.0, "999999999999999", " 999999999999999"},
        TextCase{"exponentBoundary", 1e15, "1E+15", " 1E+15"}, TextCase{"large", 1.5e15, "1.5E+15", " 1.5E+15"},
        TextCase{"roundsUpIntoExponent", 999999999999999.9, "1E+15", " 1E+15"},
        TextCase{"huge", 1e300, "1E+300", " 1E+300"}, TextCase{"tenThousandth", 1e-4 * 3, "0.0003", " .0003"}),
    [](const ::testing::TestParamInfo<TextCase>& caseInfo) { return std::string(caseInfo.param.name); });

// What a check field refuses rather than read as 0, and what it takes.
TEST(ReadNumber, TextsWithoutANumberOrBeyondRangeHoldNone) {
  // Texts with no digits, fullwidth digits, a bare exponent or a value beyond range hold no
  // number, although val reads them as 0.
  for (const char* t : {"", "   ", "abc", "-", ".", "+.", "１２", "e5", "1e400", "-1e400", "1D999999999"})
    EXPECT_FALSE(readNumber(t).has_value()) << t;
  const std::pair<const char*, double> numbers[] = {{"12", 12}, {" -.5", -0.5}, {"3kg", 3},     {"1E3", 1000},
                                                    {"0", 0},   {"1e-400", 0},  {"1.5 D2", 150}};
  for (const auto& [t, x] : numbers) {
    ASSERT_TRUE(readNumber(t).has_value()) << t;
    EXPECT_EQ(*readNumber(t), x) << t;
    EXPECT_EQ(val(t), x) << t;  // the same number the leading-number reading gives
  }
  // The leading-number reading still turns an out-of-range value into 0.
  EXPECT_EQ(val("1e400"), 0.0);
}

// Floats are written with 7 digits, so 12345678 rounds to 1.234568E+07.
TEST(FloatText, SevenDigitsAndShortestRoundTrip) {
  EXPECT_EQ(plainText(0.7f), "0.7");  // not 0.699999988
  EXPECT_EQ(signedText(0.7f), " .7");
  EXPECT_EQ(plainText(59.07f), "59.07");
  EXPECT_EQ(plainText(9e9f), "9E+09");  // not 8.999999E+09
  EXPECT_EQ(plainText(1234567.0f), "1234567");
  EXPECT_EQ(plainText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(plainText(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(signedText(-0.0f), " 0");
  EXPECT_EQ(plainText(0.00001f), "1E-05");
  // The same value held as double shows all its digits.
  EXPECT_EQ(plainText(static_cast<double>(0.7f)), "0.699999988079071");
}

// Infinity and NaN never appear as text; both forms show zero.
TEST(NumberText, NonFiniteNeverShows) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double x : {inf, -inf, nan}) {
    EXPECT_EQ(plainText(x), "0");
    EXPECT_EQ(signedText(x), " 0");
    EXPECT_EQ(plainText(static_cast<float>(x)), "0");
  }
}

// Each written form, signed or plain, reads back as exactly the value written.
TEST(NumberText, TextsReadBackAsTheirValue) {
  for (double x : {215.0, 0.5, -0.25, 1e-5, 1.5e15, 131.59, 6.99, -1234.5678}) {
    EXPECT_EQ(val(plainText(x)), x) << plainText(x);
    EXPECT_EQ(val(signedText(x)), x) << signedText(x);
  }
}

// Found by fuzzing: rounded to 15 (7) digits, the largest values were written above the largest
// double (float), so their texts read back as no number (in single precision, as infinity shown "0").
// Their digits are cut instead.
TEST(NumberText, LargestValuesReadBackAsNumbers) {
  const double maxDouble = std::numeric_limits<double>::max();
  const float maxFloat = std::numeric_limits<float>::max();
  struct Case {
    double value;
    const char* plain;
  };
  const Case doubles[] = {{maxDouble, "1.79769313486231E+308"},
                          {-maxDouble, "-1.79769313486231E+308"},
                          {1.797693134862315e308, "1.79769313486231E+308"},
                          {1.797693134862314e308, "1.79769313486231E+308"},
                          {1.7976931348623e308, "1.7976931348623E+308"},
                          {9.99999999999999999e307, "1E+308"}};
  for (const Case& c : doubles) {
    EXPECT_EQ(plainText(c.value), c.plain);
    const auto back = readNumber(plainText(c.value));
    ASSERT_TRUE(back.has_value()) << c.plain;
    EXPECT_EQ(plainText(*back), c.plain);
    // Cutting rather than rounding loses at most a unit of the fifteenth digit, well within 1e-14
    // relative.
    EXPECT_NEAR(*back / c.value, 1.0, 1e-14) << c.plain;
    // The signed form reads back to the same value as the plain one.
    EXPECT_EQ(readNumber(signedText(c.value)), back) << signedText(c.value);
  }
  EXPECT_EQ(signedText(maxDouble), " 1.79769313486231E+308");
  EXPECT_EQ(plainText(maxFloat), "3.402823E+38");
  EXPECT_EQ(signedText(-maxFloat), "-3.402823E+38");
  // The text is read as a double and narrowed to float; 3.402823E+38 lies below the largest float,
  // so the result stays finite.
  const float heldBack = static_cast<float>(val(plainText(maxFloat)));
  EXPECT_TRUE(std::isfinite(heldBack));
  EXPECT_EQ(plainText(heldBack), "3.402823E+38");
  // One step below the largest float still rounds up to the nearest 7-digit text within range.
  EXPECT_EQ(plainText(std::nextafter(maxFloat, 0.0f)), "3.402823E+38");
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Qt sets the C locale from the environment; a comma-decimal locale must not change how numbers
// are read or written.
TEST(NumberText, IndependentOfTheCLocale) {
  // The name is copied because the next setlocale call may overwrite the buffer the returned
  // pointer refers to.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  bool switched = false;
  // The first installed comma-decimal locale is used; if none is installed the checks still run in
  // the current locale.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      switched = true;
      break;
    }
  }
  EXPECT_EQ(val("12.5"), 12.5);
  EXPECT_EQ(plainText(131.59), "131.59");
  EXPECT_EQ(signedText(0.5f), " .5");
  EXPECT_EQ(plainText(1.5e15), "1.5E+15");
  // The saved locale is restored before any skip, so later tests see the locale they started with.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!switched) GTEST_SKIP() << "no comma-decimal locale installed here";
}

}  // namespace
}  // namespace ostrel
