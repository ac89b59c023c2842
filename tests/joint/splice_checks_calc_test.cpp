// Utilisations of the splice checks and the bolt sizing search.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>

#include "common/records.h"
#include "joint/bolt_sizing_calc.h"
#include "joint/joint_record_calc.h"
#include "joint/splice_calc.h"

namespace ostrel::joint {
namespace {

const CheckLine& check(const SpliceResult& r, const char* name) {
  const CheckLine* c = findCheck(r, name);
  if (!c) throw std::runtime_error(std::string("no check ") + name);
  return *c;
}

TEST(JointSpliceChecks, WorkedExampleComparesTheVerdictsNumbers) {
  const SpliceResult r = CheckSplice(SpliceInput{}).result;
  ASSERT_EQ(r.checks.size(), 4u);
  // Nt 79.28 of 0.8·P = 124, Nv 1.87 of Nvb 17.6, τ 112.5 of fv 125, σw 169.4 of f 215.
  const CheckLine& tension = check(r, kTensionCheck);
  EXPECT_EQ(tension.value, "79.28");
  EXPECT_EQ(tension.limit, "124");
  EXPECT_EQ(ratioText(tension.ratio), "0.64");
  EXPECT_EQ(tension.verdict, " OK！");
  EXPECT_EQ(ratioText(check(r, kShearCheck).ratio), "0.11");
  EXPECT_EQ(check(r, kShearCheck).limit, "17.6");
  EXPECT_EQ(ratioText(check(r, kPanelCheck).ratio), "0.90");
  EXPECT_EQ(ratioText(check(r, kWebCheck).ratio), "0.79");
  EXPECT_EQ(check(r, kWebCheck).limit, "215");
  EXPECT_EQ(governing(r.checks)->name, kPanelCheck);
}

TEST(JointSpliceChecks, EdgesOfTheRatio) {
  // Nt exactly 0.8·P (two rows, M = 39.68): ratio 1, "1.00", passes.
  SpliceInput equal;
  equal.n = 2;
  equal.ef = {0, 0, 0, 50, 50, 60, 0, 0, 0, 0, 0, 0, 0, 0};
  equal.M = 39.68f;
  const SpliceResult e = CheckSplice(equal).result;
  EXPECT_FALSE(check(e, kTensionCheck).failed);
  EXPECT_EQ(check(e, kTensionCheck).ratio, 1.0);
  EXPECT_EQ(ratioText(check(e, kTensionCheck).ratio), "1.00");
  // The same joint has Nvb = 0: the shear fails against no capacity.
  EXPECT_TRUE(check(e, kShearCheck).failed);
  EXPECT_EQ(ratioText(check(e, kShearCheck).ratio), ">99.99");

  // No moment: no bolt tension, ratio 0.
  SpliceInput none;
  none.M = 0;
  EXPECT_EQ(check(CheckSplice(none).result, kTensionCheck).ratio, 0.0);

  // Beam-to-beam: no panel-zone check.
  SpliceInput beam;
  beam.kind = JointKind::BeamToBeam;
  const SpliceResult b = CheckSplice(beam).result;
  EXPECT_EQ(findCheck(b, kPanelCheck), nullptr);
  EXPECT_EQ(b.checks.size(), 3u);

  // A thin web: the web advice is the failed verdict of the web check.
  SpliceInput thin;
  thin.tw = 3;
  const SpliceResult w = CheckSplice(thin).result;
  EXPECT_TRUE(check(w, kWebCheck).failed);
  EXPECT_EQ(check(w, kWebCheck).verdict, kWebAdvice);
  EXPECT_GT(check(w, kWebCheck).ratio, 1.0);
}

SpliceInput randomInput(std::mt19937& g) {
  auto u = [&g](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); };
  auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  SpliceInput in;
  in.kind = pick(0, 1) ? JointKind::BeamToColumn : JointKind::BeamToBeam;
  in.n = static_cast<float>(pick(kMinRows, kMaxRows));
  for (int k = 3; k <= 12; ++k) in.ef[static_cast<size_t>(k)] = pick(0, 4) ? std::round(u(0, 250)) : 0;
  in.ef13 = static_cast<float>(std::round(u(0, 250)));
  in.b = std::round(u(100, 400));
  in.bs = static_cast<float>(std::round(u(0, 200)));
  in.ew = std::round(u(30, 90));
  in.efFlange = std::round(u(30, 90));
  in.db = std::round(u(200, 900));
  in.dc = std::round(u(200, 900));
  in.tc = static_cast<float>(pick(3, 45));
  in.tw = static_cast<float>(pick(3, 30));
  in.a = pick(0, 1) ? 0 : std::round(u(40, 160));
  in.boltSize = pick(-1, 5);
  in.grade = pick(0, 1) ? BoltGrade::G10_9 : BoltGrade::G8_8;
  in.mu = static_cast<float>(u(0.2, 0.5));
  in.steel = pick(0, 1) ? JointSteel::Q235 : JointSteel::Q345;
  // Moments and shears from none to far beyond any bolt, with round values that meet limits exactly.
  in.M = static_cast<float>(pick(0, 3) ? std::round(u(0, 400) * 4) / 4 : u(0, 5000));
  in.V = pick(0, 3) ? std::round(u(0, 600)) : u(0, 20000);
  return in;
}

TEST(JointSpliceChecks, RatioAndVerdictAgreeOverRandomJoints) {
  std::mt19937 g(20261214);
  int failedSeen = 0, passedSeen = 0;
  for (int i = 0; i < 20000; ++i) {
    const SpliceInput in = randomInput(g);
    const Outcome<SpliceResult> o = CheckSplice(in);
    if (!o.ok()) continue;
    const SpliceResult& r = o.result;
    ASSERT_EQ(r.checks.size(), in.kind == JointKind::BeamToColumn ? 4u : 3u);
    // The flags of the checks are the verdicts the message gives.
    EXPECT_EQ(check(r, kTensionCheck).failed, r.tension.failed);
    EXPECT_EQ(check(r, kShearCheck).failed, r.shear.failed);
    if (in.kind == JointKind::BeamToColumn) {
      EXPECT_EQ(check(r, kPanelCheck).failed, r.panel.failed);
    }
    EXPECT_EQ(check(r, kWebCheck).failed, !r.webAdvice.empty());
    for (const CheckLine& c : r.checks) {
      SCOPED_TRACE(c.name + " " + c.value + " / " + c.limit);
      ASSERT_TRUE(std::isfinite(c.ratio));
      EXPECT_GE(c.ratio, 0.0);
      EXPECT_EQ(c.failed, c.ratio > 1.0);
      // As shown: a failed check never reads "1.00" or less, a passed one never above it.
      const std::string shown = ratioText(c.ratio);
      EXPECT_EQ(c.failed, shown == ">99.99" || std::stod(shown) > 1.0) << shown;
      (c.failed ? failedSeen : passedSeen)++;
    }
  }
  EXPECT_GT(failedSeen, 1000);
  EXPECT_GT(passedSeen, 1000);
}

TEST(JointBoltSizing, CandidatesAreTheSmallestPassingBoltOfEachGrade) {
  std::mt19937 g(7);
  int withCandidates = 0;
  for (int i = 0; i < 3000; ++i) {
    const SpliceInput in = randomInput(g);
    const std::vector<SpliceBoltCandidate> list = smallestSpliceBolts(in);
    if (!CheckSplice(in).ok()) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    for (BoltGrade grade : {BoltGrade::G8_8, BoltGrade::G10_9}) {
      // The first passing size of the grade by a plain walk down the list.
      int first = -1;
      for (int s = 0; s < 6 && first < 0; ++s)
        if (CheckSplice(withBolt(in, s, grade)).result.tensionShearPassed) first = s;
      int inList = -1;
      for (const SpliceBoltCandidate& c : list)
        if (c.grade == grade) inList = c.boltSize;
      EXPECT_EQ(inList, first);
    }
    for (size_t k = 0; k < list.size(); ++k) {
      const SpliceBoltCandidate& c = list[k];
      if (k > 0) {
        EXPECT_LE(list[k - 1].boltSize, c.boltSize);
      }
      // Reproducible: the candidate is the check of the input with its bolt.
      const SpliceResult again = CheckSplice(withBolt(in, c.boltSize, c.grade)).result;
      EXPECT_EQ(again.checks, c.result.checks);
      EXPECT_EQ(again.message, c.result.message);
      EXPECT_LE(c.ratio, 1.0);
      EXPECT_EQ(c.ratio, std::max(check(again, kTensionCheck).ratio, check(again, kShearCheck).ratio));
    }
    withCandidates += !list.empty();
  }
  EXPECT_GT(withCandidates, 300);
}

TEST(JointBoltSizing, EndsOfTheList) {
  // A small moment: the first listed size passes in both grades.
  SpliceInput light;
  light.M = 10;
  const auto first = smallestSpliceBolts(light);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].boltSize, 0);
  EXPECT_EQ(first[0].grade, BoltGrade::G8_8);
  EXPECT_EQ(first[1].boltSize, 0);
  EXPECT_EQ(first[1].grade, BoltGrade::G10_9);

  // A moment beyond the largest bolt: nothing passes.
  SpliceInput heavy;
  heavy.M = 400;
  ASSERT_FALSE(CheckSplice(withBolt(heavy, 5, BoltGrade::G10_9)).result.tensionShearPassed);
  EXPECT_TRUE(smallestSpliceBolts(heavy).empty());

  // Only the largest 10.9 bolt passes: the list holds it alone.
  SpliceInput last;
  last.M = 280;  // Nt = 246.67: above 0.8·P of M30 8.8 (224), below that of M30 10.9 (284)
  const auto only = smallestSpliceBolts(last);
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].boltSize, 5);
  EXPECT_EQ(only[0].grade, BoltGrade::G10_9);

  // No result for the input: no candidate.
  SpliceInput bad;
  bad.M = -1;
  EXPECT_TRUE(smallestSpliceBolts(bad).empty());
}

// A pick from the μ list takes the listed value of its position; a position off the list keeps what
// was typed.
TEST(JointSpliceLeftFields, ListedMuByPosition) {
  const int last = static_cast<int>(std::size(kListedMu)) - 1;
  for (int p = 0; p <= last; ++p) EXPECT_EQ(listedMu(p, 0.77f), kListedMu[p]) << p;
  for (int p : {-1, last + 1, 99}) EXPECT_EQ(listedMu(p, 0.77f), 0.77f) << p;
}

struct LeftValue {
  double value;
  bool warned;
};

// Leaving b or ew warns of a value not above 0 and keeps it; leaving ef, db, dc or tc at 0 warns and
// puts the guard in its place, so the computation that follows stays finite.
TEST(JointSpliceLeftFields, WarningsAndGuardOnLeaving) {
  const LeftValue cases[] = {{-3, true}, {0, true}, {0.00001, false}, {220, false}};
  for (const LeftValue& c : cases) {
    EXPECT_EQ(widthLeftWarning(c.value) != nullptr, c.warned) << c.value;
    EXPECT_EQ(ewLeftWarning(c.value) != nullptr, c.warned) << c.value;
    if (c.warned) {
      EXPECT_STREQ(widthLeftWarning(c.value), kWidthNotPositive);
      EXPECT_STREQ(ewLeftWarning(c.value), kEwNotPositive);
    }
    EXPECT_EQ(calculationWarning(c.value) != nullptr, c.value == 0) << c.value;
  }
  EXPECT_STREQ(calculationWarning(0), kWidthZero);
  EXPECT_EQ(widthLeftWarning(std::nan("")) != nullptr, true);

  double db = 0;
  EXPECT_STREQ(guardZeroOnLeaving(db), kNotPositive);
  EXPECT_EQ(db, kZeroGuard);
  float tc = 0;
  EXPECT_STREQ(guardZeroOnLeaving(tc), kNotPositive);
  EXPECT_EQ(tc, static_cast<float>(kZeroGuard));
  for (double kept : {-2.0, 0.5, 400.0}) {
    double v = kept;
    EXPECT_EQ(guardZeroOnLeaving(v), nullptr) << kept;
    EXPECT_EQ(v, kept);
  }
  // A guarded value is no longer 0: leaving again does not warn twice.
  EXPECT_EQ(guardZeroOnLeaving(db), nullptr);
}

// The saved record closes the window's 33 fields with the tag as field 34, where opening looks for it,
// and keeps every field as given.
TEST(JointSpliceRecordTag, SavedRecordIsTaggedAsField34) {
  std::vector<std::string> fields;
  for (int i = 1; i <= 33; ++i) fields.push_back(" " + std::to_string(i));
  const std::vector<std::string> record = taggedJointRecord(fields);
  const std::optional<std::vector<std::string>> split = splitRecord(buildRecord(record), kMaxRecordFields);
  ASSERT_TRUE(split.has_value());
  EXPECT_TRUE(recordHasTag(*split, kJointRecordTagIndex, kJointRecordTag));
  for (int i = 1; i <= 33; ++i) EXPECT_EQ(recordField(*split, i), fields[static_cast<size_t>(i - 1)]) << i;
  // A record one field short has no tag where it belongs.
  fields.pop_back();
  const auto shortSplit = splitRecord(buildRecord(taggedJointRecord(fields)), kMaxRecordFields);
  ASSERT_TRUE(shortSplit.has_value());
  EXPECT_FALSE(recordHasTag(*shortSplit, kJointRecordTagIndex, kJointRecordTag));
}

}  // namespace
}  // namespace ostrel::joint
