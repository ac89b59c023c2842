/*
 * Checks the section catalogue three ways: a few rows quoted value by value, the list texts with
 * their positions and text look-ups, and every row of every family against the geometric relations
 * between its columns. columnsOf flattens a record of any family into columns in printed order and
 * marks the single-precision ones. The relation tests index those columns through the per-family
 * enums, and angle rows also get legs and thickness parsed from their list texts by
 * angleDimensions. Tolerances come from halfUnit, so a relation is checked only as finely as the
 * tables print it, and rows listed in kPrintedExceptions are skipped.
 */
#include "data/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/numtext.h"

namespace ostrel {
namespace {

using SectionCatalogue::findRow;
using SectionCatalogue::listTexts;
using SectionCatalogue::recordAt;
using SectionCatalogue::rowCount;

// One column value as the catalogue holds it; single-precision columns keep their float so that
// their text (and so their printed precision) is the float's own.
struct Column {
  // Held as a double even for float columns; widening a float to double is exact, so the value can
  // still be compared exactly with the float nearest the printed value.
  double value;
  // True for float columns; halfUnit then formats the float rather than its double widening, so
  // the decimals it counts are the float's own.
  bool single;
};

// Column order must match the enums below (ib, ch, lc, lz, la, lu) and the value lists of the
// telling rows; reordering an entry here shifts every index that refers to it. The last branch
// takes every alternative not named above and reads zx, zy and Iy, as the unequal-angle record
// does.
std::vector<Column> columnsOf(const SectionRecord& record) {
  return std::visit(
      [](const auto& r) -> std::vector<Column> {
        using R = std::decay_t<decltype(r)>;
        // d marks a double column and f a float one; f takes a float so a float member goes in
        // unconverted.
        auto d = [](double v) { return Column{v, false}; };
        auto f = [](float v) { return Column{v, true}; };
        if constexpr (std::is_same_v<R, IBeamRecord>)
          return {d(r.h),  d(r.b),  d(r.d),    d(r.t),  d(r.R),  d(r.A),  d(r.G), d(r.Ix),
                  d(r.Wx), d(r.ix), d(r.IxSx), d(r.Sx), d(r.Iy), d(r.Wy), f(r.iy)};
        else if constexpr (std::is_same_v<R, ChannelRecord>)
          return {d(r.h),  d(r.b),  d(r.d),  d(r.t),  d(r.R),  d(r.A),  d(r.G),   d(r.Ix),
                  d(r.Wx), d(r.Sx), d(r.ix), d(r.Iy), d(r.Wy), d(r.iy), d(r.Iy1), f(r.z0)};
        else if constexpr (std::is_same_v<R, LippedChannelRecord>)
          return {d(r.h),  d(r.b),  d(r.c),  d(r.t),  d(r.A),  d(r.G),     d(r.x0),
                  d(r.Ix), d(r.ix), d(r.Wx), d(r.Iy), d(r.iy), d(r.Wymin), d(r.Wymax)};
        else if constexpr (std::is_same_v<R, LippedZRecord>)
          return {d(r.h),   d(r.b),   d(r.c),      d(r.t),   d(r.A),   d(r.G),      d(r.theta),
                  d(r.Ix1), d(r.ix1), d(r.Wx1_x1), d(r.Iy1), d(r.iy1), d(r.Wy1_y1), d(r.Ix),
                  d(r.ix),  d(r.Wx1), d(r.Wx2),    d(r.Iy),  d(r.iy),  d(r.Wy1),    f(r.Wy2)};
        else if constexpr (std::is_same_v<R, EqualAngleRecord>)
          return {d(r.R), d(r.z0), d(r.A), d(r.G), d(r.Ix), d(r.Wxmax), d(r.Wxmin), d(r.ix), d(r.ix0), f(r.iy0)};
        else
          return {d(r.R), d(r.zx), d(r.zy), d(r.A), d(r.G), d(r.Ix), f(r.Iy), d(r.ix), d(r.iy), f(r.iy0)};
      },
      record);
}

// ---- the rows quoted as telling rows, value by value ----------------------------------------

struct TellingRow {
  // Used only as the gtest case name, so it must be unique and made of identifier characters,
  // hence x and _ in place of * and the dot.
  const char* name;
  SectionFamily family;
  // Zero-based index into both the family's list texts and its records.
  int position;
  // The list text exactly as held, leading and trailing blanks included.
  const char* text;
  // Printed values in columnsOf order; the test rounds the ones at float columns to float before
  // comparing.
  std::vector<double> values;
};

class TellingRowTest : public ::testing::TestWithParam<TellingRow> {};

// The text at the position, the position found for the text and the record's columns must all
// agree. findRow returns the first row with a matching text, so an angle row can only be listed
// here if its text is unique.
TEST_P(TellingRowTest, HoldsThePrintedValuesAtItsPosition) {
  const auto& c = GetParam();
  EXPECT_EQ(listTexts(c.family).at(static_cast<std::size_t>(c.position)), c.text);
  EXPECT_EQ(findRow(c.family, c.text), c.position);
  const auto record = recordAt(c.family, c.position);
  ASSERT_TRUE(record.has_value());
  const auto columns = columnsOf(*record);
  // A count mismatch means a different family or a changed columnsOf; stopping here keeps the loop
  // from indexing past either vector.
  ASSERT_EQ(columns.size(), c.values.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // A single-precision column holds the float nearest the printed value, nothing else.
    const double expected = columns[i].single ? static_cast<double>(static_cast<float>(c.values[i])) : c.values[i];
    // Exact equality: for a float column, the float nearest 1.52, widened to double, differs from
    // the double 1.52, which is why expected is rounded through float first.
    EXPECT_EQ(columns[i].value, expected) << "column " << i;
  }
}

using enum SectionFamily;

// For each family the cases take the first row, an inner row and the last row, plus the angle rows
// noted below; the lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, TellingRowTest,
    ::testing::Values(
        TellingRow{
            "I10", ISteel, 0, "I10", {100, 68, 4.5, 7.6, 6.5, 14.3, 11.2, 245, 49, 4.14, 8.59, 28.2, 33, 9.7, 1.52}},
        TellingRow{"I20a",
                   ISteel,
                   5,
                   "I20a",
                   {200, 100, 7, 11.4, 9, 35.5, 27.9, 2370, 237, 8.15, 17.2, 136.1, 158, 31.5, 2.12}},
        TellingRow{"I63c",
                   ISteel,
                   33,
                   "I63c",
                   {630, 180, 17, 22, 15, 180, 141, 102250, 3298, 23.8, 52.9, 1945.9, 1925, 214, 3.27}},
        TellingRow{
            "U5", USteel, 0, " [ 5 ", {50, 37, 4.5, 7, 7, 6.9, 5.4, 26, 10.4, 6.4, 1.94, 8.3, 3.55, 1.1, 20.9, 1.35}},
        TellingRow{"U20a",
                   USteel,
                   11,
                   " [ 20a ",
                   {200, 73, 7, 11, 11, 28.8, 22.6, 1780, 178, 104.7, 7.86, 128, 24.2, 2.11, 244, 2.01}},
        TellingRow{"U40c",
                   USteel,
                   29,
                   " [ 40c ",
                   {400, 104, 14.5, 18, 18, 91, 71.5, 19710, 986, 604.4, 14.7, 688, 86.2, 2.75, 1221, 2.42}},
        TellingRow{"C120x3_0",
                   CSteel,
                   0,
                   " C120*50*20*3.0",
                   {120, 50, 20, 3, 7.1, 5.57, 1.71, 152.11, 4.63, 25.35, 24.39, 1.85, 7.4, 14.31}},
        TellingRow{"C160x2_5",
                   CSteel,
                   5,
                   " C160*60*20*2.5",
                   {160, 60, 20, 2.5, 7.48, 5.87, 1.85, 288.13, 6.21, 36.02, 35.96, 2.19, 8.66, 19.47}},
        TellingRow{"C250x2_5",
                   CSteel,
                   21,
                   " C250*75*20*2.5",
                   {250, 75, 20, 2.5, 10.48, 8.23, 1.93, 952.33, 9.53, 76.19, 71.31, 2.69, 12.81, 36.86}},
        TellingRow{"Z160x2_5", ZSteel, 5, " Z160*60*20*2.5", {160,    60,     20,     2.5,    7.676, 6.025,  22.128,
                                                              303.09, 6.284,  37.886, 73.935, 3.104, 10.143, 348.487,
                                                              6.738,  50.132, 36.445, 28.537, 1.928, 9.834,  11.775}},
        TellingRow{
            "Z250x2_5", ZSteel, 17, " Z250*75*20*2.5", {250,     75,     20,     2.5,     10.676, 8.38,   15.385,
                                                        986.898, 9.615,  78.952, 127.447, 3.455,  14.5,   1057.3,
                                                        9.952,   89.108, 76.584, 57.044,  2.312,  18.014, 16.169}},
        TellingRow{"L20x3", LSteelEqual, 0, " L 20*3 ", {3.5, 6.0, 1.13, 0.89, 0.4, 0.67, 0.29, 0.59, 0.75, 0.39}},
        TellingRow{"L100x6", LSteelEqual, 49, " L 100*6 ", {12, 26.7, 11.9, 9.37, 115, 43.1, 15.7, 3.1, 3.9, 2.0}},
        // Its list text is shared with no other row, but angle rows are picked by position.
        TellingRow{"L200x24", LSteelEqual, 81, "       24 ", {18, 58.7, 90.7, 71.2, 3338, 570, 236, 6.07, 7.64, 3.9}},
        TellingRow{
            "L25x16x3", LSteelUnequal, 0, " L 25*16*3", {3.5, 4.2, 8.6, 1.16, 0.91, 0.22, 0.7, 0.44, 0.78, 0.34}},
        TellingRow{"L200x125x18",
                   LSteelUnequal,
                   64,
                   "           18",
                   {14, 30.6, 67.8, 55.5, 43.6, 677, 2238, 3.49, 6.35, 2.7}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- list texts, positions and look-ups -----------------------------------------------------

TEST(CatalogueListTest, FamiliesHaveTheirRowCounts) {
  // The last valid position is one less than the count, e.g. 64 for the 65 unequal angles.
  const std::pair<SectionFamily, int> counts[] = {{ISteel, 34}, {USteel, 30},      {CSteel, 22},
                                                  {ZSteel, 18}, {LSteelEqual, 82}, {LSteelUnequal, 65}};
  for (const auto& [family, n] : counts) {
    EXPECT_EQ(rowCount(family), n);
    EXPECT_EQ(listTexts(family).size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(recordAt(family, n - 1).has_value());
    // recordAt checks both ends and returns an empty optional for n and for -1.
    EXPECT_FALSE(recordAt(family, n).has_value());
    EXPECT_FALSE(recordAt(family, -1).has_value());
  }
}

// Lists are compared whole and in order, so a changed blank, a reordering or a missing entry fails
// here.
TEST(CatalogueListTest, RolledAndColdFormedListsReadExactly) {
  const std::vector<std::string> iBeams = {"I10",  "I12.6", "I14",  "I16",  "I18",  "I20a", "I20b", "I22a", "I22b",
                                           "I25a", "I25b",  "I28a", "I28b", "I32a", "I32b", "I32c", "I36a", "I36b",
                                           "I36c", "I40a",  "I40b", "I40c", "I45a", "I45b", "I45c", "I50a", "I50b",
                                           "I50c", "I56a",  "I56b", "I56c", "I63a", "I63b", "I63c"};
  // " [ 25b" at position 16 has no trailing blank, unlike its neighbours; findRow, which compares
  // texts whole, must be given it exactly so.
  const std::vector<std::string> channels = {
      " [ 5 ",   " [ 6.3 ", " [ 8 ",   " [ 10 ",  " [ 12.6 ", " [ 14a ", " [ 14b ", " [ 16a ", " [ 16b ", " [ 18a ",
      " [ 18b ", " [ 20a ", " [ 20b ", " [ 22a ", " [ 22b ",  " [ 25a ", " [ 25b",  " [ 25c ", " [ 28a ", " [ 28b ",
      " [ 28c ", " [ 32a ", " [ 32b ", " [ 32c ", " [ 36a ",  " [ 36b ", " [ 36c ", " [ 40a ", " [ 40b ", " [ 40c "};
  const std::vector<std::string> cs = {
      " C120*50*20*3.0", " C140*50*20*2.0", " C140*50*20*2.5", " C160*60*20*2.0", " C160*60*20*2.2", " C160*60*20*2.5",
      " C160*60*20*3.0", " C180*70*20*2.0", " C180*70*20*2.2", " C180*70*20*2.5", " C180*70*20*3.0", " C200*70*20*2.0",
      " C200*70*20*2.2", " C200*70*20*2.5", " C200*70*20*3.0", " C220*75*20*2.0", " C220*75*20*2.2", " C220*75*20*2.5",
      " C220*75*20*3.0", " C250*75*20*2.0", " C250*75*20*2.2", " C250*75*20*2.5"};
  const std::vector<std::string> zs = {
      " Z140*50*20*2.0", " Z140*50*20*2.2", " Z140*50*20*2.5", " Z160*60*20*2.0", " Z160*60*20*2.2", " Z160*60*20*2.5",
      " Z180*70*20*2.0", " Z180*70*20*2.2", " Z180*70*20*2.5", " Z200*70*20*2.0", " Z200*70*20*2.2", " Z200*70*20*2.5",
      " Z220*75*20*2.0", " Z220*75*20*2.2", " Z220*75*20*2.5", " Z250*75*20*2.0", " Z250*75*20*2.2", " Z250*75*20*2.5"};
  EXPECT_EQ(listTexts(ISteel), iBeams);
  EXPECT_EQ(listTexts(USteel), channels);
  EXPECT_EQ(listTexts(CSteel), cs);
  EXPECT_EQ(listTexts(ZSteel), zs);
}

struct AngleText {
  SectionFamily family;
  int position;
  const char* text;
};

// An angle list names the size only on the first row of each size; later rows show just the
// thickness, padded with blanks so the digits sit under the first row's thickness. E.g. " L 20*3 "
// has its 3 at index 6, and "      4 " puts its 4 there after six blanks.
TEST(CatalogueListTest, AngleTextsShowTheThicknessUnderTheFirstRowOfEachSize) {
  const AngleText cases[] = {{LSteelEqual, 0, " L 20*3 "},         {LSteelEqual, 1, "      4 "},
                             {LSteelEqual, 23, "      8 "},   // L 56*8, the last of its width
                             {LSteelEqual, 48, "      12 "},  // L 90*12: six blanks up to width 90
                             {LSteelEqual, 49, " L 100*6 "},       {LSteelEqual, 50, "       7 "},
                             {LSteelEqual, 77, " L 200*14 "},      {LSteelEqual, 81, "       24 "},
                             {LSteelUnequal, 0, " L 25*16*3"},     {LSteelUnequal, 1, "         4"},
                             {LSteelUnequal, 32, "         8"},  // L 90*56*8: nine blanks up to 90
                             {LSteelUnequal, 33, " L 100*63*6"},   {LSteelUnequal, 34, "          7"},
                             {LSteelUnequal, 52, "          14"},  // L 140*90*14: ten blanks up to 140
                             {LSteelUnequal, 53, " L 160*100*10"}, {LSteelUnequal, 54, "           12"},
                             {LSteelUnequal, 64, "           18"}};
  for (const auto& c : cases)
    EXPECT_EQ(listTexts(c.family).at(static_cast<std::size_t>(c.position)), c.text) << "position " << c.position;
}

// findRow compares the whole string: no trimming and no case folding, and a text from another
// family is not found.
TEST(CatalogueListTest, FindRowComparesTheWholeTextBlanksIncluded) {
  EXPECT_EQ(findRow(USteel, " [ 25b"), 16);
  EXPECT_EQ(findRow(USteel, " [ 25b "), std::nullopt);
  EXPECT_EQ(findRow(USteel, " [ 20a "), 11);
  EXPECT_EQ(findRow(USteel, "[ 20a"), std::nullopt);
  EXPECT_EQ(findRow(ISteel, "I20a"), 5);
  EXPECT_EQ(findRow(ISteel, "i20a"), std::nullopt);
  EXPECT_EQ(findRow(ISteel, " [ 20a "), std::nullopt);
  EXPECT_EQ(findRow(CSteel, "C160*60*20*2.5"), std::nullopt);
  EXPECT_EQ(findRow(ZSteel, ""), std::nullopt);
  // Many angle rows share a text; a look-up by text lands on the first of them.
  EXPECT_EQ(findRow(LSteelEqual, "      4 "), 1);
}

TEST(CatalogueListTest, LastUnequalAngleIsPosition64) {
  const auto last = recordAt(LSteelUnequal, 64);
  ASSERT_TRUE(last.has_value());
  // Position 64 is the final unequal angle; Iy is compared as a float literal because that column
  // is single-precision.
  const auto& angle = std::get<UnequalAngleRecord>(*last);
  EXPECT_EQ(angle.A, 55.5);
  EXPECT_EQ(angle.Iy, 2238.0f);
  EXPECT_FALSE(recordAt(LSteelUnequal, 65).has_value());
}

// ---- every row against the relations between its columns -----------------------------------
//
// The printed tables round each column on its own, so a relation holds only within the rounding
// of the columns it joins: the tolerance is half a unit in the target's last shown decimal plus
// what half a unit in each input's last shown decimal can move the derived value.

double halfUnit(const Column& c) {
  // Counts digits after the decimal point in plainText's rendering: 4.14 has two, so half a unit
  // is 0.005, while 245 has none and gives 0.5.
  const std::string text = c.single ? plainText(static_cast<float>(c.value)) : plainText(c.value);
  const auto dot = text.find('.');
  const auto decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  return 0.5 * std::pow(10.0, -decimals);
}

using Values = std::vector<double>;

struct Relation {
  const char* name;
  // Column index whose printed value the relation predicts.
  int target;
  // Indices whose rounding widens the tolerance; an index at or past the record's own column count
  // is an appended angle dimension and counts as exact.
  std::vector<int> inputs;
  std::function<double(const Values&)> derive;
};

constexpr double kSteel = 0.785;                      // kg/m per cm²
// A fillet of radius r fills the r-by-r corner square less a quarter circle of area pi r²/4.
const double kFilletArea = 1 - std::numbers::pi / 4;  // of a square corner, per r²

namespace ib {
// Each enum lists column positions in columnsOf order for one family; a change on either side must
// be mirrored on the other.
enum { h, b, d, t, R, A, G, Ix, Wx, ix, IxSx, Sx, Iy, Wy, iy };
}
namespace ch {
enum { h, b, d, t, R, A, G, Ix, Wx, Sx, ix, Iy, Wy, iy, Iy1, z0 };
}
namespace lc {
enum { h, b, c, t, A, G, x0, Ix, ix, Wx, Iy, iy, Wymin, Wymax };
}
namespace lz {
enum { h, b, c, t, A, G, theta, Ix1, ix1, Wx1_x1, Iy1, iy1, Wy1_y1, Ix, ix, Wx1, Wx2, Iy, iy, Wy1, Wy2 };
}
// Angles get their leg widths and thickness from the designation, appended after the columns.
namespace la {
// leg and d index the dimensions appended from the designation; leg also serves as the second leg
// because both legs are equal.
enum { R, z0, A, G, Ix, Wxmax, Wxmin, ix, ix0, iy0, leg, d };
}
namespace lu {
// longLeg, shortLeg and d are the three numbers of an unequal angle's designation, appended in
// that order.
enum { R, zx, zy, A, G, Ix, Iy, ix, iy, iy0, longLeg, shortLeg, d };
}

// E.g. I10: 0.785 × 14.3 = 11.23, against a printed G of 11.2.
Relation weight(int G, int A) {
  return {"G = 0.785 A", G, {A}, [=](const Values& v) { return kSteel * v[A]; }};
}
// sqrt(I/A); e.g. I10: sqrt(245 / 14.3) = 4.139, printed as 4.14.
Relation radius(const char* name, int i, int I, int A) {
  return {name, i, {I, A}, [=](const Values& v) { return std::sqrt(v[I] / v[A]); }};
}
Relation modulus(const char* name, int W, int I, std::vector<int> inputs,
                 std::function<double(const Values&)> distanceCm) {
  inputs.insert(inputs.begin(), I);
  return {name, W, inputs, [=](const Values& v) { return v[I] / distanceCm(v); }};
}

// Each family's list is built once as a function-local static; LSteelUnequal, and any value the
// switch does not list, ends at the final return.
const std::vector<Relation>& relationsOf(SectionFamily family) {
  static const std::vector<Relation> iBeam = {
      weight(ib::G, ib::A),
      radius("ix", ib::ix, ib::Ix, ib::A),
      radius("iy", ib::iy, ib::Iy, ib::A),
      modulus("Wx", ib::Wx, ib::Ix, {ib::h}, [](const Values& v) { return v[ib::h] / 20; }),
      modulus("Wy", ib::Wy, ib::Iy, {ib::b}, [](const Values& v) { return v[ib::b] / 20; }),
      {"Ix/Sx", ib::IxSx, {ib::Ix, ib::Sx}, [](const Values& v) { return v[ib::Ix] / v[ib::Sx]; }}};
  static const std::vector<Relation> channel = {
      weight(ch::G, ch::A),
      radius("ix", ch::ix, ch::Ix, ch::A),
      radius("iy", ch::iy, ch::Iy, ch::A),
      modulus("Wx", ch::Wx, ch::Ix, {ch::h}, [](const Values& v) { return v[ch::h] / 20; }),
      modulus("Wy", ch::Wy, ch::Iy, {ch::b, ch::z0}, [](const Values& v) { return v[ch::b] / 10 - v[ch::z0]; }),
      {"Iy1 = Iy + A z0^2", ch::Iy1, {ch::Iy, ch::A, ch::z0}, [](const Values& v) {
         // Parallel-axis shift of Iy by z0; e.g. U5: 8.3 + 6.9 × 1.35² = 20.88, printed as 20.9.
         return v[ch::Iy] + v[ch::A] * v[ch::z0] * v[ch::z0];
       }}};
  static const std::vector<Relation> lipped = {
      weight(lc::G, lc::A),
      radius("ix", lc::ix, lc::Ix, lc::A),
      radius("iy", lc::iy, lc::Iy, lc::A),
      modulus("Wx", lc::Wx, lc::Ix, {lc::h}, [](const Values& v) { return v[lc::h] / 20; }),
      modulus("Wymax", lc::Wymax, lc::Iy, {lc::x0}, [](const Values& v) { return v[lc::x0]; }),
      modulus("Wymin", lc::Wymin, lc::Iy, {lc::b, lc::x0}, [](const Values& v) { return v[lc::b] / 10 - v[lc::x0]; })};
  static const std::vector<Relation> zed = {
      weight(lz::G, lz::A),
      radius("ix1", lz::ix1, lz::Ix1, lz::A),
      radius("iy1", lz::iy1, lz::Iy1, lz::A),
      radius("ix", lz::ix, lz::Ix, lz::A),
      radius("iy", lz::iy, lz::Iy, lz::A),
      modulus("Wx1 about x1", lz::Wx1_x1, lz::Ix1, {lz::h}, [](const Values& v) { return v[lz::h] / 20; }),
      // The lip tips, 45 degrees out from the flange ends, are the farthest points from y1-y1.
      modulus("Wy1 about y1", lz::Wy1_y1, lz::Iy1, {lz::b, lz::t, lz::c},
              [](const Values& v) { return (v[lz::b] - v[lz::t] / 2 + v[lz::c] * std::numbers::sqrt2 / 2) / 10; }),
      {"Ix + Iy = Ix1 + Iy1",
       lz::Ix,
       {lz::Ix1, lz::Iy1, lz::Iy},
       [](const Values& v) { return v[lz::Ix1] + v[lz::Iy1] - v[lz::Iy]; }},
      {"Ix1 - Iy1 = (Ix - Iy) cos 2theta", lz::Ix1, {lz::Iy1, lz::Ix, lz::Iy, lz::theta}, [](const Values& v) {
         // theta is in degrees; e.g. Z160: 73.935 + 319.95 × cos 44.256° ≈ 303.1, against a
         // printed 303.09.
         return v[lz::Iy1] + (v[lz::Ix] - v[lz::Iy]) * std::cos(2 * v[lz::theta] * std::numbers::pi / 180);
       }}};
  // Area in cm² from dimensions in mm: two legs overlapping in a d-by-d square give d(l1 + l2 −
  // d), the root fillet R adds area, and the two toe roundings of radius d/3 remove some. E.g. L
  // 20*3: (111 + 0.2146 × (12.25 − 2)) / 100 = 1.13.
  auto angleArea = [](double longLeg, double shortLeg, double d, double R) {
    const double r1 = d / 3;
    return (d * (longLeg + shortLeg - d) + kFilletArea * (R * R - 2 * r1 * r1)) / 100;
  };
  static const std::vector<Relation> equal = {
      weight(la::G, la::A),
      radius("ix", la::ix, la::Ix, la::A),
      {"A from the legs",
       la::A,
       {la::leg, la::d, la::R},
       [=](const Values& v) { return angleArea(v[la::leg], v[la::leg], v[la::d], v[la::R]); }},
      modulus("Wxmax", la::Wxmax, la::Ix, {la::z0}, [](const Values& v) { return v[la::z0] / 10; }),
      modulus("Wxmin", la::Wxmin, la::Ix, {la::leg, la::z0},
              [](const Values& v) { return (v[la::leg] - v[la::z0]) / 10; }),
      // The principal moments of an equal angle add up to twice Ix.
      {"ix0^2 + iy0^2 = 2 ix^2", la::ix0, {la::ix, la::iy0}, [](const Values& v) {
         // E.g. L 20*3: sqrt(2 × 0.59² − 0.39²) = 0.738, against a printed 0.75; the rounding of
         // ix and iy0 widens the tolerance enough to cover this.
         return std::sqrt(2 * v[la::ix] * v[la::ix] - v[la::iy0] * v[la::iy0]);
       }}};
  static const std::vector<Relation> unequal = {
      weight(lu::G, lu::A),
      radius("ix", lu::ix, lu::Ix, lu::A),
      radius("iy", lu::iy, lu::Iy, lu::A),
      {"A from the legs", lu::A, {lu::longLeg, lu::shortLeg, lu::d, lu::R}, [=](const Values& v) {
         return angleArea(v[lu::longLeg], v[lu::shortLeg], v[lu::d], v[lu::R]);
       }}};
  switch (family) {
    case ISteel:
      return iBeam;
    case USteel:
      return channel;
    case CSteel:
      return lipped;
    case ZSteel:
      return zed;
    case LSteelEqual:
      return equal;
    case LSteelUnequal:
      break;
  }
  return unequal;
}

// Legs and thickness of every angle row, read from the list texts: a thickness-only text belongs
// to the size of the row above it.
std::vector<std::vector<double>> angleDimensions(SectionFamily family) {
  // E.g. " L 25*16*3" gives legs 25 and 16 with d 3, and the following "         4" reuses 25 and
  // 16 with d 4. The first text of a list must carry a designation, or its row gets no legs.
  std::vector<std::vector<double>> dims;
  std::vector<double> legs;
  for (const auto& text : listTexts(family)) {
    const auto l = text.find('L');
    // Thickness-only texts have no L and no star, so parts stays empty and legs keeps its value
    // from the rows above.
    std::string numbers = l == std::string::npos ? text : text.substr(l + 1);
    std::vector<double> parts;
    std::size_t start = 0;
    for (std::size_t star; (star = numbers.find('*', start)) != std::string::npos; start = star + 1)
      parts.push_back(val(numbers.substr(start, star - start)));
    const double d = val(numbers.substr(start));
    if (!parts.empty()) legs = parts;
    std::vector<double> row(legs.begin(), legs.end());
    row.push_back(d);
    dims.push_back(row);
  }
  return dims;
}

// Where the published tables disagree with themselves within a row; these rows stay as printed.
struct PrintedException {
  SectionFamily family;
  int row;
  std::string_view relation;
  // Orders by family, row and relation name so the set can hold these; string_view compares names
  // by content, so the lookup can use the char* name of a Relation.
  bool operator<(const PrintedException& o) const {
    return std::tie(family, row, relation) < std::tie(o.family, o.row, o.relation);
  }
};
// Matched by the exact Relation name string, so renaming a relation silently drops its exceptions.
const std::set<PrintedException> kPrintedExceptions = {
    // The I-beam Ix/Sx column and the Sx column come from different printings.
    {ISteel, 0, "Ix/Sx"},       {ISteel, 5, "Ix/Sx"}, {ISteel, 33, "Ix/Sx"},
    {ISteel, 5, "ix"},          {ISteel, 5, "iy"},  // I20a: radii from its unrounded Ix, Iy and A
    {ISteel, 33, "Wx"},                             // I63c: 3298 against Ix/(h/2) = 3246
    {CSteel, 21, "iy"},                             // C250*75*20*2.5: 2.69 against 2.61
    {LSteelEqual, 81, "Wxmax"},                     // L 200*24: 570 against Ix/z0 = 568.7
};

class CatalogueConsistencyTest : public ::testing::TestWithParam<SectionFamily> {};

TEST_P(CatalogueConsistencyTest, EveryRowHoldsTheRelationsBetweenItsColumnsWithinRounding) {
  const SectionFamily family = GetParam();
  const bool angle = family == LSteelEqual || family == LSteelUnequal;
  const auto dims = angle ? angleDimensions(family) : std::vector<std::vector<double>>{};
  const auto& texts = listTexts(family);
  for (int row = 0; row < rowCount(family); ++row) {
    // Angle rows get their parsed dimensions appended, so the la and lu indices past the record's
    // columns land on them.
    auto columns = columnsOf(*recordAt(family, row));
    if (angle)
      for (double x : dims[static_cast<std::size_t>(row)]) columns.push_back({x, false});
    Values v;
    for (const auto& c : columns) v.push_back(c.value);
    const std::string& text = texts[static_cast<std::size_t>(row)];
    for (const auto& rel : relationsOf(family)) {
      if (kPrintedExceptions.contains({family, row, rel.name})) continue;
      const double derived = rel.derive(v);
      // The 1e-9 absorbs floating error where printed and derived values agree exactly. E.g. I10
      // ix: 0.005 for the target, plus 0.0042 for Ix 245 ± 0.5 and 0.0072 for A 14.3 ± 0.05, gives
      // a total near 0.0165, against a difference of 0.0008.
      double tolerance = halfUnit(columns[static_cast<std::size_t>(rel.target)]) + 1e-9;
      for (int i : rel.inputs) {
        const auto k = static_cast<std::size_t>(i);
        // Dimensions are exact; the appended angle dimensions too.
        if (k >= columnsOf(*recordAt(family, row)).size()) continue;
        // One input is moved at a time and the larger of the two moves is kept, so the tolerance
        // sums each input's effect on its own.
        Values up = v, down = v;
        up[k] += halfUnit(columns[k]);
        down[k] -= halfUnit(columns[k]);
        tolerance += std::max(std::abs(rel.derive(up) - derived), std::abs(rel.derive(down) - derived));
      }
      EXPECT_NEAR(v[static_cast<std::size_t>(rel.target)], derived, tolerance)
          << "row " << row << " \"" << text << "\", " << rel.name;
    }
  }
}

std::string familyName(const ::testing::TestParamInfo<SectionFamily>& caseInfo) {
  static const char* const names[] = {"ISteel", "USteel", "CSteel", "ZSteel", "LSteelEqual", "LSteelUnequal"};
  // Indexes by the enum's underlying value, so the names must follow SectionFamily's declaration
  // order.
  return names[static_cast<int>(caseInfo.param)];
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueConsistencyTest,
                         ::testing::Values(ISteel, USteel, CSteel, ZSteel, LSteelEqual, LSteelUnequal), familyName);

// The designation carries the nominal dimensions that the record repeats.
TEST(CatalogueConsistencyTest, RecordDimensionsMatchTheDesignation) {
  for (int row = 0; row < rowCount(ISteel); ++row) {
    const auto r = std::get<IBeamRecord>(*recordAt(ISteel, row));
    // substr(1) drops the leading I; "I20a" must read as 20 for an h of 200 mm, so the trailing
    // letter is ignored.
    EXPECT_DOUBLE_EQ(r.h, 10 * val(listTexts(ISteel)[static_cast<std::size_t>(row)].substr(1))) << row;
  }
  for (int row = 0; row < rowCount(USteel); ++row) {
    const auto r = std::get<ChannelRecord>(*recordAt(USteel, row));
    // substr(3) drops the leading " [ " of a channel text.
    EXPECT_DOUBLE_EQ(r.h, 10 * val(listTexts(USteel)[static_cast<std::size_t>(row)].substr(3))) << row;
  }
  auto nominal = [](const std::string& text) {
    std::vector<double> parts;
    // Starting at 2 skips the leading blank and the C or Z; " C160*60*20*2.5" gives 160, 60, 20
    // and 2.5 for h, b, c and t.
    std::size_t start = 2;
    for (std::size_t star; (star = text.find('*', start)) != std::string::npos; start = star + 1)
      parts.push_back(val(text.substr(start, star - start)));
    parts.push_back(val(text.substr(start)));
    return parts;
  };
  for (int row = 0; row < rowCount(CSteel); ++row) {
    const auto r = std::get<LippedChannelRecord>(*recordAt(CSteel, row));
    EXPECT_EQ(nominal(listTexts(CSteel)[static_cast<std::size_t>(row)]), (std::vector<double>{r.h, r.b, r.c, r.t}));
  }
  for (int row = 0; row < rowCount(ZSteel); ++row) {
    const auto r = std::get<LippedZRecord>(*recordAt(ZSteel, row));
    EXPECT_EQ(nominal(listTexts(ZSteel)[static_cast<std::size_t>(row)]), (std::vector<double>{r.h, r.b, r.c, r.t}));
  }
}

}  // namespace
}  // namespace ostrel
