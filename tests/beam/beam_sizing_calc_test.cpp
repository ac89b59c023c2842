#include "beam/beam_sizing_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "common/numtext.h"

namespace ostrel::beam {
namespace {

using section::SizingFamily;

SimpleBeamInput loads(double L, float B, double g, double q, double n) {
  SimpleBeamInput in;
  in.L = L;
  in.B = B;
  in.g = g;
  in.q = q;
  in.gammaG = 1.2;
  in.gammaQ = 1.4;
  in.n = n;
  in.gammaX = 1.05f;
  return in;
}

TEST(BeamSizing, LightestIBeamForABendingLoadKnownByHand) {
  // Span 6 m, 1 m of floor with 7.5 kN/m² live load: qdl = 1.4·7.5 = 10.5 kN/m. With the self weight
  // of an I20a (27.9 kg/m, ×1.2) M = 36/8·(10.5 + 0.33) = 48.75 kN·m, and bending needs
  // Wx ≥ 48750/(1.05·215) = 216 cm³. I18 (Wx 185) fails, I20a (Wx 237) gives σ 195.9; its shear is
  // small and its deflection 1/223 is within 1/200. So I20a is the lightest that passes.
  const auto r = sizeBeam(loads(6, 1, 0, 7.5, 200), "Q235", SizingFamily::IBeam);
  ASSERT_FALSE(r.passing.empty());
  const auto& best = r.passing.front();
  EXPECT_EQ(best.candidate.designation, "工字钢：I20a");
  EXPECT_EQ(best.governing.name, "弯曲正应力");
  EXPECT_NEAR(best.governing.ratio, 195.9 / 215, 0.001);
  // With the limit 1/250 the same I20a deflects too much (1/223): the deflection decides instead.
  const auto stiff = sizeBeam(loads(6, 1, 0, 7.5, 250), "Q235", SizingFamily::IBeam);
  ASSERT_FALSE(stiff.passing.empty());
  EXPECT_NE(stiff.passing.front().candidate.designation, "工字钢：I20a");
  EXPECT_EQ(stiff.passing.front().governing.name, "跨中挠度");
  for (const auto& s : stiff.all)
    if (s.candidate.designation == "工字钢：I20a") {
      EXPECT_EQ(s.governing.name, "跨中挠度");
    }
}

TEST(BeamSizing, PassingListIsSortedByWeightAndEveryEntryPasses) {
  for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube}) {
    const auto r = sizeBeam(loads(6, 3, 3, 2, 250), "Q235", f);
    ASSERT_FALSE(r.passing.empty());
    for (size_t k = 1; k < r.passing.size(); ++k)
      EXPECT_LE(r.passing[k - 1].candidate.weight, r.passing[k].candidate.weight);
    for (const auto& s : r.passing) {
      EXPECT_LE(s.governing.ratio, 1.0);
      for (const auto& line : s.lines) EXPECT_FALSE(line.failed);
    }
    // Nothing lighter than the first passing section passes.
    for (const auto& s : r.all) {
      if (s.candidate.weight < r.passing.front().candidate.weight) {
        EXPECT_FALSE(s.passed) << s.candidate.designation;
      }
    }
  }
}

TEST(BeamSizing, NothingPassesUnderAnImpossibleLoad) {
  // 20 m span under 50 kN/m² over 8 m: no section of any family carries it. The three closest are
  // those with the smallest governing ratio, each above 1.
  for (SizingFamily f : {SizingFamily::HSection, SizingFamily::IBeam, SizingFamily::Channel, SizingFamily::RectTube}) {
    const auto r = sizeBeam(loads(20, 8, 50, 50, 250), "Q235", f);
    EXPECT_TRUE(r.passing.empty());
    ASSERT_EQ(r.closest.size(), 3u);
    EXPECT_LE(r.closest[0].governing.ratio, r.closest[1].governing.ratio);
    EXPECT_LE(r.closest[1].governing.ratio, r.closest[2].governing.ratio);
    int closer = 0;  // checked sections closer than the third of the three
    for (const auto& s : r.all)
      if (s.checked && s.governing.ratio < r.closest[2].governing.ratio) ++closer;
    EXPECT_LE(closer, 2);
    for (const auto& s : r.closest) EXPECT_GT(s.governing.ratio, 1);
  }
}

TEST(BeamSizing, CandidateTakesTheStrengthsOfItsThicknesses) {
  // The hot-rolled H 300*300*10*15 in Q345: its 15 mm flange and 10 mm web both lie in the first
  // thickness group (t ≤ 16): f 310, fv 180, as the window derives them when the thicknesses change.
  SimpleBeamInput in;
  const auto& hs = section::sizingCandidates(SizingFamily::HSection);
  const section::SizingCandidate* c = nullptr;
  for (const auto& h : hs)
    if (h.designation == "H型钢：300*300*10*15") c = &h;
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(candidateInput(loads(6, 3, 3, 2, 250), "Q345", *c, in));
  EXPECT_EQ(in.f, 310);
  EXPECT_EQ(in.fv, 180);
  EXPECT_EQ(in.tf, 15.0f);
  EXPECT_EQ(in.tw, 10.0);
  EXPECT_EQ(in.Ix, *readNumber(c->Ix));
  EXPECT_EQ(in.Sx, static_cast<float>(*readNumber(c->Sx)));
  EXPECT_EQ(in.L, 6);
}

}  // namespace
}  // namespace ostrel::beam
