// Sizing the single-span beam: every section of a family through the window's check, the passing
// ones lightest first.
#include "singlebeam/singlebeam_sizing_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/numtext.h"
#include "data/strength.h"

namespace ostrel::singlebeam {
namespace {

using section::SizedSection;
using section::SizingCandidate;
using section::sizingCandidates;
using section::SizingFamily;

constexpr SizingFamily kFamilies[] = {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel,
                                      SizingFamily::RectTube};

// The window's starting inputs: case 1-1 on 6 m, Pg = Pq = 36 kN (Pd 93.6, Pk 72), Q235, γx 1.05, L/250.
BeamInput sizingStart() {
  BeamInput in;
  in.lengths = {6, storedLength(""), storedLength(""), storedLength("")};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  in.n = 250.0f;
  return in;
}

BeamInput withForce(double Pg, double Pq) {
  BeamInput in = sizingStart();
  in.loads.Pg = Pg;
  in.loads.Pq = static_cast<float>(Pq);
  in.totals = Total_Load(in.loads);
  return in;
}

// A tube's two walls carry the shear, and the strengths follow the thicknesses of the section.
TEST(Sizing, ASectionEntersTheCheckAsTheWindowReadsIt) {
  const BeamInput in = sizingStart();
  for (SizingFamily family : kFamilies) {
    for (const SizingCandidate& s : sizingCandidates(family)) {
      const BeamInput got = withSection(in, s);
      const double wall = readNumber(s.webThickness).value_or(0);
      ASSERT_EQ(got.tw, family == SizingFamily::RectTube ? 2 * wall : wall) << s.designation;
      ASSERT_EQ(got.Ix, readNumber(s.Ix).value_or(0)) << s.designation;
      ASSERT_EQ(got.fv, Material_ShearStress("Q235", got.tw).value) << s.designation;
      ASSERT_EQ(got.f, Material_PullStress("Q235", got.tf).value) << s.designation;
      ASSERT_EQ(got.lengths, in.lengths);
      ASSERT_EQ(got.totals, in.totals);
    }
  }
}

// Mmax = 93.6 × 6 / 4 = 140.4 kN·m needs Wx ≥ 140.4e3 / (1.05 × 215) = 622 cm³. I28b (47.9 kg/m,
// Wx 534) falls short; I32a (52.7 kg/m, Wx 693, flange 15 mm so f = 215) gives 193 N/mm², and its
// deflection 72 × 6³ / 48 / (E × 11080 cm⁴) = 14.2 mm is L/423, inside L/250: the lightest I-beam.
TEST(Sizing, TheLightestIBeamIsTheOneWorkedByHand) {
  const auto sized = sizeBeam(sizingStart(), SizingFamily::IBeam);
  ASSERT_TRUE(sized);
  const section::SizingResult& r = *sized;
  ASSERT_FALSE(r.passing.empty());
  EXPECT_TRUE(r.closest.empty());
  EXPECT_EQ(r.passing.front().candidate.designation, "工字钢：I32a");
  EXPECT_EQ(r.passing.front().governing.name, "弯曲正应力");
  EXPECT_EQ(ratioText(r.passing.front().governing.ratio), "0.90");  // 192.95 / 215
}

// Doubling the force doubles the moment (280.8 kN·m: Wx ≥ 1244 cm³ at f = 215, 1306 cm³ at 205 for a
// flange over 16 mm); I45a (Wx 1433, 80.4 kg/m) is the first I-beam that reaches it, and its
// deflection under Pk = 144 kN (9.8 mm, L/615) passes.
TEST(Sizing, TwiceTheForceNeedsTheWxWorkedByHand) {
  const auto r = sizeBeam(withForce(72, 72), SizingFamily::IBeam);
  ASSERT_TRUE(r);
  ASSERT_FALSE(r->passing.empty());
  EXPECT_EQ(r->passing.front().candidate.designation, "工字钢：I45a");
}

TEST(Sizing, PassingSectionsAreListedLightestFirstAndAreExactlyThoseThatPass) {
  for (SizingFamily family : kFamilies) {
    for (const char* key : {"1-1", "2-6", "3-8", "4-2"}) {
      SCOPED_TRACE(std::string(key) + " family " + std::to_string(static_cast<int>(family)));
      BeamInput in = withForce(20, 20);
      in.key = key;
      in.kind = key[0] - '0';
      in.lengths = {6, 2, 3, 1};
      in.totals.qd = 30;
      in.totals.qk = 22;
      const auto sized = sizeBeam(in, family);
      ASSERT_TRUE(sized);
      const section::SizingResult& r = *sized;
      size_t passing = 0;
      for (const SizingCandidate& s : sizingCandidates(family)) {
        BeamInput one = withSection(in, s);
        passing += Calculate(one, {}).result.passed ? 1 : 0;
      }
      ASSERT_EQ(r.passing.size(), passing);
      for (size_t i = 0; i < r.passing.size(); ++i) {
        const SizedSection& c = r.passing[i];
        EXPECT_TRUE(c.passed);
        EXPECT_LE(c.governing.ratio, 1.0);
        for (const CheckLine& line : c.lines) EXPECT_LE(line.ratio, c.governing.ratio);
        if (i > 0) {
          EXPECT_LE(r.passing[i - 1].candidate.weight, c.candidate.weight);
        }
      }
    }
  }
}

// 10000 kN at midspan of 6 m is beyond every channel: nothing passes, and the three sections listed
// are those of the smallest governing utilisation, smallest first.
TEST(Sizing, WhenNothingPassesTheThreeClosestAreShown) {
  const BeamInput in = withForce(5000, 5000);
  const auto sized = sizeBeam(in, SizingFamily::Channel);
  ASSERT_TRUE(sized);
  const section::SizingResult& r = *sized;
  EXPECT_TRUE(r.passing.empty());
  ASSERT_EQ(r.closest.size(), 3u);
  double smallestOfTheRest = 1e300;
  std::set<std::string> shown;
  for (const SizedSection& c : r.closest) shown.insert(c.candidate.designation);
  for (const SizingCandidate& s : sizingCandidates(SizingFamily::Channel)) {
    if (shown.count(s.designation)) continue;
    BeamInput one = withSection(in, s);
    const BeamCheckResult checked = Calculate(one, {}).result;
    smallestOfTheRest = std::min(smallestOfTheRest, governing(checked.checks)->ratio);
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(r.closest[i].passed);
    EXPECT_GT(r.closest[i].governing.ratio, 1.0);
    EXPECT_LE(r.closest[i].governing.ratio, smallestOfTheRest);
    if (i > 0) {
      EXPECT_LE(r.closest[i - 1].governing.ratio, r.closest[i].governing.ratio);
    }
  }
}

// Inputs that give no check (a span of 0 or less) give no sizing either, nor a key outside the library.
TEST(Sizing, InputsWithoutACheckGiveNoList) {
  BeamInput in = sizingStart();
  in.lengths.L = -6;
  EXPECT_FALSE(sizeBeam(in, SizingFamily::HSection));
  // A key being typed ("1-") names no case: there is nothing to size for.
  in = sizingStart();
  in.key = "1-";
  EXPECT_FALSE(sizeBeam(in, SizingFamily::IBeam));
}

TEST(Sizing, FamilyOfTheSectionType) {
  EXPECT_EQ(sizingFamilyOfSection("对称H型钢"), SizingFamily::HSection);
  EXPECT_EQ(sizingFamilyOfSection("H型钢"), SizingFamily::HSection);
  EXPECT_EQ(sizingFamilyOfSection("不等边矩形管"), SizingFamily::RectTube);
  EXPECT_EQ(sizingFamilyOfSection("槽钢"), SizingFamily::Channel);
  EXPECT_EQ(sizingFamilyOfSection("工字钢"), SizingFamily::IBeam);
  EXPECT_FALSE(sizingFamilyOfSection("自定义截面"));
  EXPECT_FALSE(sizingFamilyOfSection(""));
}

// Uplift: an upward relative deflection at or below -n fails the whole check while every verdict
// shows " ok! ". Such a section is not listed as passing, since "计算" would then say it fails.
TEST(Sizing, ASectionWhoseWholeCheckFailsIsNotPassing) {
  const BeamInput in = withForce(-5, -5);
  const auto sized = sizeBeam(in, SizingFamily::HSection);
  ASSERT_TRUE(sized);
  int wholeFailsWithoutAFailedLine = 0;
  for (const SizedSection& s : sized->all) {
    BeamInput one = withSection(in, s.candidate);
    const BeamCheckResult r = Calculate(one, {}).result;
    const bool noLineFailed =
        std::none_of(r.checks.begin(), r.checks.end(), [](const CheckLine& l) { return l.failed; });
    if (!r.passed && noLineFailed) ++wholeFailsWithoutAFailedLine;
    EXPECT_EQ(s.passed, r.passed) << s.candidate.designation;
  }
  ASSERT_GT(wholeFailsWithoutAFailedLine, 0);
  for (const SizedSection& s : sized->passing) {
    BeamInput one = withSection(in, s.candidate);
    EXPECT_TRUE(Calculate(one, {}).result.passed) << s.candidate.designation;
  }
}

}  // namespace
}  // namespace ostrel::singlebeam
