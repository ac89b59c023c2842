/*
 * Tests how steel sections are sized. sizingCandidates(family) turns the picker's catalogue rows
 * and the size tables into candidate rows whose columns stay as text. sizeSections runs a caller's
 * check function on every candidate and returns three lists. all holds every candidate in weight
 * order, passing holds those whose checks all hold, and closest holds the nearest misses when
 * nothing passes. The helpers find and modulusAtLeast let the tests pick a row by its exact
 * designation and build a check with a single line.
 */
#include "section/section_sizing_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/section_calc.h"
#include "section/sizetable_data.h"

namespace ostrel::section {
namespace {

// Scans the family's candidates in order and returns a pointer to the first whose designation
// matches the text exactly, or nullptr, so callers ASSERT_NE before they dereference it.
const SizingCandidate* find(SizingFamily family, const std::string& designation) {
  for (const auto& c : sizingCandidates(family))
    if (c.designation == designation) return &c;
  return nullptr;
}

// A check of one number: the section modulus must carry `demand` cm3.
SizingCheckFunction modulusAtLeast(double demand) {
  // The lambda captures demand by value and dereferences readNumber(c.Wx) unguarded, so every
  // candidate's Wx text must parse. The line fails only when demand > Wx, and the tests below
  // expect its ratio to be demand / Wx.
  return [demand](const SizingCandidate& c) {
    const double Wx = *readNumber(c.Wx);
    SizingCheck k;
    k.checked = true;
    k.lines = {checkLine("Wx", demand, Wx, "cm3", demand > Wx, demand > Wx ? "false" : "ok")};
    return k;
  };
}

// Rolled rows must reach the candidates with their texts unchanged, and each family must have
// exactly one candidate per catalogue row.
TEST(SizingCandidates, RolledRowsAreHandedOverAsThePickerShowsThem) {
  // The picker's I-beam tab writes blank-signed texts, its channel tab plain ones.
  const SizingCandidate* i20a = find(SizingFamily::IBeam, "工字钢：I20a");
  ASSERT_NE(i20a, nullptr);
  EXPECT_EQ(i20a->kind, "工字钢");
  EXPECT_EQ(i20a->picture, 3);
  // The comparison is character for character, so " 7" with its leading blank is not "7". Any
  // trimming in the conversion would fail here.
  EXPECT_EQ(
      (std::vector<std::string>{i20a->webThickness, i20a->flangeThickness, i20a->Ix, i20a->Wx, i20a->Sx, i20a->G}),
      (std::vector<std::string>{" 7", " 11.4", " 2370", " 237", " 136.1", " 27.9"}));
  const SizingCandidate* u20a = find(SizingFamily::Channel, "槽钢： [ 20a ");
  ASSERT_NE(u20a, nullptr);
  EXPECT_EQ(u20a->picture, 4);
  EXPECT_EQ(
      (std::vector<std::string>{u20a->webThickness, u20a->flangeThickness, u20a->Ix, u20a->Wx, u20a->Sx, u20a->G}),
      (std::vector<std::string>{"7", "11", "1780", "178", "104.7", "22.6"}));
  // The counts match, so no I-beam or channel row is dropped or merged.
  EXPECT_EQ(sizingCandidates(SizingFamily::IBeam).size(),
            static_cast<size_t>(SectionCatalogue::rowCount(SectionFamily::ISteel)));
  EXPECT_EQ(sizingCandidates(SizingFamily::Channel).size(),
            static_cast<size_t>(SectionCatalogue::rowCount(SectionFamily::USteel)));
}

// The H and tube rows are built from the size tables, and their properties are computed rather
// than copied from a printed column.
TEST(SizingCandidates, HSectionsAndTubesCarryTheComputedProperties) {
  // The beam window's default section is the welded H 350*200*6*8 of the size table.
  const SizingCandidate* h = find(SizingFamily::HSection, "H型钢：350*200*6*8");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->kind, "对称H型钢");
  EXPECT_EQ(h->picture, 1);
  EXPECT_EQ((std::vector<std::string>{h->webThickness, h->flangeThickness, h->Ix, h->Wx, h->Sx, h->G}),
            (std::vector<std::string>{"6", "8", "11221.81", "641.24", "357.26", "40.85"}));
  // A hot-rolled H with a web of 6.5 mm: the designation carries the dimensions as they would be typed.
  EXPECT_NE(find(SizingFamily::HSection, "H型钢：125*125*6.5*9"), nullptr);

  // The expected Ix and Sx come from computeRectTube on the same 150, 100, 6 dimensions, so the
  // candidate must carry that function's own texts.
  const auto tube = computeRectTube({150, 100, 6});
  ASSERT_TRUE(tube.ok());
  const SizingCandidate* t = find(SizingFamily::RectTube, "矩形管：□150*100*6");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, "不等边矩形管");
  EXPECT_EQ(t->picture, 6);
  EXPECT_EQ(t->webThickness, "6");
  EXPECT_EQ(t->flangeThickness, "6");
  EXPECT_EQ(t->Ix, tube.result.text.Ix);
  EXPECT_EQ(t->Sx, tube.result.text.Sx);
  // Equal sides change both the kind text and the picture, which is 5 here and 6 for the unequal
  // 150*100 tube.
  const SizingCandidate* square = find(SizingFamily::RectTube, "矩形管：□100*100*4");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->kind, "等边矩形管");
  EXPECT_EQ(square->picture, 5);
}

// Every family must have more than twenty rows, no repeated designation, a weight equal to its G
// text, and positive properties.
TEST(SizingCandidates, EveryFamilyHasUniqueDesignationsAndAWeightRead) {
  for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube}) {
    const auto& all = sizingCandidates(f);
    EXPECT_GT(all.size(), 20u);
    std::set<std::string> names;
    for (const auto& c : all) {
      EXPECT_TRUE(names.insert(c.designation).second) << c.designation;
      // Equality is exact, so the weight used for ordering must be the parsed G text itself.
      EXPECT_EQ(c.weight, *readNumber(c.G)) << c.designation;
      // value_or(0) turns an unparsable text into a failed > 0 check rather than a crash.
      for (const std::string* s : {&c.Ix, &c.Wx, &c.Sx, &c.webThickness, &c.flangeThickness})
        EXPECT_GT(readNumber(*s).value_or(0), 0) << c.designation;
    }
  }
  // Sizes that appear in both H tables are offered once.
  const size_t tables = size_tables::weldedH().size() + size_tables::hotRolledH().size();
  // EXPECT_LE is used rather than EQ because a size found in both H tables becomes one candidate,
  // so the count can fall below the sum.
  EXPECT_LE(sizingCandidates(SizingFamily::HSection).size(), tables);
}

// Only the four family texts map to a family; "自定义" yields nullopt.
TEST(SizingCandidates, FamilyOfTheSectionTypeText) {
  EXPECT_EQ(sizingFamilyFromText("H型钢"), SizingFamily::HSection);
  EXPECT_EQ(sizingFamilyFromText("工字钢"), SizingFamily::IBeam);
  EXPECT_EQ(sizingFamilyFromText("槽钢"), SizingFamily::Channel);
  EXPECT_EQ(sizingFamilyFromText("矩形管"), SizingFamily::RectTube);
  EXPECT_EQ(sizingFamilyFromText("自定义"), std::nullopt);
}

TEST(SizeSections, LightestPassingFirstAndOrderedByWeight) {
  // I-beams needing Wx of 237 cm3: I20a (Wx 237, 27.9 kg/m) carries it exactly; every lighter row of
  // the catalogue (I10 .. I18) has a smaller Wx, so I20a is the lightest that passes.
  const SizingResult r = sizeSections(sizingCandidates(SizingFamily::IBeam), modulusAtLeast(237));
  ASSERT_FALSE(r.passing.empty());
  EXPECT_EQ(r.passing.front().candidate.designation, "工字钢：I20a");
  // Wx equals the demand here, so the ratio is exactly 1.0 and the row still passes, because
  // failure needs demand > Wx.
  EXPECT_EQ(r.passing.front().governing.ratio, 1.0);
  // closest stays empty whenever at least one candidate passes.
  EXPECT_TRUE(r.closest.empty());
  EXPECT_EQ(r.all.size(), sizingCandidates(SizingFamily::IBeam).size());
  // all is in non-decreasing weight order, including the failing rows.
  for (size_t k = 1; k < r.all.size(); ++k) EXPECT_LE(r.all[k - 1].candidate.weight, r.all[k].candidate.weight);
  for (size_t k = 1; k < r.passing.size(); ++k)
    EXPECT_LE(r.passing[k - 1].candidate.weight, r.passing[k].candidate.weight);
  for (const auto& s : r.passing) EXPECT_GE(*readNumber(s.candidate.Wx), 237);
  // With Wx 237 on the boundary, a row fails only if its Wx is below 237, so the check alone
  // decides pass or fail.
  for (const auto& s : r.all)
    if (!s.passed) {
      EXPECT_LT(*readNumber(s.candidate.Wx), 237) << s.candidate.designation;
    }
}

TEST(SizeSections, NothingPassesGivesTheThreeClosest) {
  // No I-beam of the catalogue has a Wx of 10000 cm3: the three largest moduli come closest.
  const auto& all = sizingCandidates(SizingFamily::IBeam);
  const SizingResult r = sizeSections(all, modulusAtLeast(10000));
  EXPECT_TRUE(r.passing.empty());
  ASSERT_EQ(r.closest.size(), 3u);
  std::vector<double> moduli;
  for (const auto& c : all) moduli.push_back(*readNumber(c.Wx));
  // Reverse iterators sort the moduli in descending order. The largest Wx gives the smallest ratio
  // 10000 / Wx, so closest must run from the smallest ratio upward.
  std::sort(moduli.rbegin(), moduli.rend());
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(*readNumber(r.closest[k].candidate.Wx), moduli[k]);
    EXPECT_DOUBLE_EQ(r.closest[k].governing.ratio, 10000 / moduli[k]);
    EXPECT_TRUE(r.closest[k].governing.failed);
  }
}

TEST(SizeSections, TheGoverningLineIsTheLargestRatioAndUncheckedSectionsNeverPass) {
  // The last field is the weight: a 30, b 10, c 20, so the weight order is b, c, a. The other
  // texts stay blank because this check never reads them.
  std::vector<SizingCandidate> three = {
      {"a", "", 0, "", "", "", "", "", "", 30},
      {"b", "", 0, "", "", "", "", "", "", 10},
      {"c", "", 0, "", "", "", "", "", "", 20},
  };
  const SizingResult r = sizeSections(three, [](const SizingCandidate& c) {
    SizingCheck k;
    // checked keeps its default value, so b must appear unchecked and not passed even though it is
    // the lightest.
    if (c.designation == "b") return k;  // no result for this section
    k.checked = true;
    const double second = c.designation == "a" ? 0.9 : 1.2;
    // Line "one" always has ratio 0.5, and line "two" has 0.9 for a and 1.2 for c. The larger
    // ratio governs, so c fails on "two" and a passes with 0.9.
    k.lines = {checkLine("one", 0.5, 1, "", false, "ok"), checkLine("two", second, 1, "", second > 1, "")};
    return k;
  });
  ASSERT_EQ(r.all.size(), 3u);
  EXPECT_EQ(r.all[0].candidate.designation, "b");
  EXPECT_FALSE(r.all[0].checked);
  EXPECT_FALSE(r.all[0].passed);
  EXPECT_EQ(r.all[1].candidate.designation, "c");
  EXPECT_EQ(r.all[1].governing.name, "two");
  EXPECT_FALSE(r.all[1].passed);
  // Only a passes: b was never checked and c is governed by a failing line.
  ASSERT_EQ(r.passing.size(), 1u);
  EXPECT_EQ(r.passing[0].candidate.designation, "a");
  EXPECT_DOUBLE_EQ(r.passing[0].governing.ratio, 0.9);
}

}  // namespace
}  // namespace ostrel::section
