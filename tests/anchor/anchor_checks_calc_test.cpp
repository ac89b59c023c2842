// Utilisations of the anchor-bolt and base-concrete checks and the anchor-bolt sizing search.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>

#include "anchor/anchor_calc.h"
#include "anchor/anchor_sizing_calc.h"

namespace ostrel::anchor {
namespace {

TEST(AnchorChecks, WorkedExampleComparesTheVerdictsNumbers) {
  const AnchorResult r = CheckAnchorBolts(AnchorInput{}).result;
  // Nt 57.96 of n·Ntk = 2 · 49.4 = 98.8.
  EXPECT_EQ(r.check.name, kBoltCheck);
  EXPECT_EQ(r.check.value, "57.96");
  EXPECT_EQ(r.check.limit, "98.8");
  EXPECT_EQ(ratioText(r.check.ratio), "0.59");
  EXPECT_EQ(r.check.verdict, kPassWord);
  EXPECT_FALSE(r.check.failed);
  // σmax 2.51 of fcc 12.5 (C25).
  const ConcreteResult c = CheckBaseConcrete(AnchorInput{}).result;
  EXPECT_EQ(c.check.name, kConcreteCheck);
  EXPECT_EQ(c.check.value, "2.51");
  EXPECT_EQ(c.check.limit, "12.5");
  EXPECT_EQ(ratioText(c.check.ratio), "0.20");
}

TEST(AnchorChecks, EdgesOfTheRatio) {
  // A large axial force: the bolt group takes no tension (Nt < 0 passes) and shows 0.
  AnchorInput pressed;
  pressed.N = 2000;
  const AnchorResult p = CheckAnchorBolts(pressed).result;
  ASSERT_LT(p.Nt, 0);
  EXPECT_TRUE(p.passed);
  EXPECT_EQ(p.check.ratio, 0.0);
  // M = 200: Nt = 336.75 of 98.8 fails, 3.41.
  AnchorInput heavy;
  heavy.M = 200;
  const AnchorResult h = CheckAnchorBolts(heavy).result;
  EXPECT_TRUE(h.check.failed);
  EXPECT_EQ(ratioText(h.check.ratio), "3.41");
  EXPECT_EQ(h.check.verdict, kFailWord);
  // σmax exactly fcc passes with ratio 1: N = 0, M = 50, L = 400, B = 150 gives 6·50e6/(150·400²) = 12.5.
  AnchorInput edge;
  edge.N = 0;
  edge.L = 400;
  edge.B = 150;
  const ConcreteResult c = CheckBaseConcrete(edge).result;
  ASSERT_EQ(c.sigmaMax, 12.5);
  EXPECT_TRUE(c.passed);
  EXPECT_EQ(c.check.ratio, 1.0);
  EXPECT_EQ(ratioText(c.check.ratio), "1.00");
}

AnchorInput randomInput(std::mt19937& g) {
  auto u = [&g](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); };
  auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  AnchorInput in;
  in.M = pick(0, 5) ? std::round(u(0, 400)) : u(0, 2000);
  in.N = pick(0, 5) ? std::round(u(0, 1500)) : u(0, 5000);
  in.L = std::round(u(200, 1200));
  in.B = std::round(u(150, 800));
  in.d = in.L - std::round(u(20, 120));
  in.concreteClass = kConcreteClasses[pick(0, 5)];
  in.boltSize = kBoltSizes[pick(0, 5)];
  in.boltsPerSide = pick(0, 3) ? kBoltCounts[pick(0, 2)] : kStartBoltCount;
  in.steel = pick(0, 1) ? kSteelQ235 : kSteelQ345;
  return in;
}

void expectAgreement(const CheckLine& c, bool passed) {
  SCOPED_TRACE(c.name + " " + c.value + " / " + c.limit);
  ASSERT_TRUE(std::isfinite(c.ratio));
  EXPECT_GE(c.ratio, 0.0);
  EXPECT_EQ(c.failed, !passed);
  EXPECT_EQ(c.failed, c.ratio > 1.0);
  const std::string shown = ratioText(c.ratio);
  EXPECT_EQ(c.failed, shown == ">99.99" || std::stod(shown) > 1.0) << shown;
}

TEST(AnchorChecks, RatioAndVerdictAgreeOverRandomBases) {
  std::mt19937 g(20261214);
  int failed = 0, passed = 0;
  for (int i = 0; i < 20000; ++i) {
    const AnchorInput in = randomInput(g);
    const Outcome<AnchorResult> bolts = CheckAnchorBolts(in);
    ASSERT_TRUE(bolts.ok());
    expectAgreement(bolts.result.check, bolts.result.passed);
    const Outcome<ConcreteResult> concrete = CheckBaseConcrete(in);
    ASSERT_TRUE(concrete.ok());
    expectAgreement(concrete.result.check, concrete.result.passed);
    (bolts.result.passed ? passed : failed)++;
    (concrete.result.passed ? passed : failed)++;
  }
  EXPECT_GT(failed, 2000);
  EXPECT_GT(passed, 2000);
}

TEST(AnchorSizing, CandidatesAreTheFirstPassingEntries) {
  std::mt19937 g(11);
  int found = 0;
  for (int i = 0; i < 3000; ++i) {
    const AnchorInput in = randomInput(g);
    // By a plain walk down each list.
    std::optional<std::string> size;
    for (const char* s : kBoltSizes) {
      AnchorInput t = in;
      t.boltSize = s;
      if (!size && CheckAnchorBolts(t).result.passed) size = s;
    }
    std::optional<std::string> count;
    for (const char* c : kBoltCounts) {
      AnchorInput t = in;
      t.boltsPerSide = c;
      if (!count && CheckAnchorBolts(t).result.passed) count = c;
    }
    const auto bySize = smallestBoltSize(in);
    const auto byCount = smallestBoltCount(in);
    ASSERT_EQ(bySize.has_value(), size.has_value());
    ASSERT_EQ(byCount.has_value(), count.has_value());
    if (bySize) {
      EXPECT_EQ(bySize->boltSize, *size);
      EXPECT_EQ(bySize->boltsPerSide, in.boltsPerSide);
    }
    if (byCount) {
      EXPECT_EQ(byCount->boltsPerSide, *count);
      EXPECT_EQ(byCount->boltSize, in.boltSize);
    }
    // Reproducible: each candidate is the check of the input with its size and count.
    for (const AnchorCandidate& c : anchorCandidates(in)) {
      AnchorInput t = in;
      t.boltSize = c.boltSize;
      t.boltsPerSide = c.boltsPerSide;
      const AnchorResult again = CheckAnchorBolts(t).result;
      EXPECT_TRUE(again.passed);
      EXPECT_EQ(again.check, c.result.check);
      EXPECT_EQ(again.message, c.result.message);
      ++found;
    }
  }
  EXPECT_GT(found, 1000);
}

TEST(AnchorSizing, EndsOfTheLists) {
  // A light base with the first size typed: the first size and the first count pass, the same two
  // bolts, listed once.
  AnchorInput light;
  light.M = 20;
  light.boltSize = "M20";
  ASSERT_EQ(smallestBoltSize(light)->boltSize, "M20");
  ASSERT_EQ(smallestBoltCount(light)->boltsPerSide, kBoltCounts[0]);
  const auto once = anchorCandidates(light);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].boltSize, "M20");

  // M = 200 (Nt 336.75): two M24 fail; M48 is the smallest pair size (2 · 206.2), and no count of
  // M24 is enough (4 · 49.4 = 197.6).
  AnchorInput heavy;
  heavy.M = 200;
  EXPECT_EQ(smallestBoltSize(heavy)->boltSize, "M48");
  EXPECT_FALSE(smallestBoltCount(heavy).has_value());
  ASSERT_EQ(anchorCandidates(heavy).size(), 1u);

  // Beyond the largest bolts: nothing passes.
  AnchorInput beyond;
  beyond.M = 800;
  beyond.boltsPerSide = kBoltCounts[2];
  beyond.steel = kSteelQ345;
  beyond.boltSize = "M48";
  ASSERT_FALSE(CheckAnchorBolts(beyond).result.passed);
  EXPECT_FALSE(smallestBoltSize(beyond).has_value());
  EXPECT_FALSE(smallestBoltCount(beyond).has_value());
  EXPECT_TRUE(anchorCandidates(beyond).empty());
}

}  // namespace
}  // namespace ostrel::anchor
