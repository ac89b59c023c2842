// The exact elastic line against closed-form values and against a second, numerical method
// (elastic_beam.h: force method with trapezoid integration).
#include "singlebeam/elastic_curve_calc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "elastic_beam.h"
#include "singlebeam/beamcases_calc.h"
#include "singlebeam/diagram_calc.h"
#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {
namespace {

double fEI(const char* key, CaseLengths g, double P = 1, double q = 1, double M = 1) {
  CaseDeflection d;
  EXPECT_EQ(Core_Check_f_EI(key, g, P, q, M, d), CaseStatus::Evaluated) << key;
  return static_cast<double>(d.fEI);
}

// The cases without a closed formula, at lengths where they reduce to a case that has one.
struct ClosedFormRow {
  const char* name;
  const char* key;
  CaseLengths g;
  double expected;  // fmax·E·I for unit loads
};

const double kRoot5 = std::sqrt(5.0);
const double kRoot3 = std::sqrt(3.0);

const ClosedFormRow kClosedForms[] = {
    // A patch over the whole span is the full uniform load.
    {"ss_1_8_patch_over_span", "1-8", {6, 0, 6, 0}, 5 * std::pow(6, 4) / 384},
    {"prop_2_7_patch_over_span", "2-7", {6, 6, 0, 0}, (39 + 55 * std::sqrt(33.0)) / 65536 * std::pow(6, 4)},
    {"fixed_3_7_patch_over_span", "3-7", {6, 6, 0, 0}, std::pow(6, 4) / 384},
    // A moment at the pinned end: M·L²/(9·√3) simply supported, M·L²/27 propped.
    {"ss_1_15_moment_at_A", "1-15", {6, 0, 6, 0}, 36 / (9 * kRoot3)},
    {"prop_2_13_moment_at_A", "2-13", {6, 0, 6, 0}, 36.0 / 27},
    // One force in the middle of a propped span: P·L³/(48·√5).
    {"prop_2_2_force_at_mid", "2-2", {6, 3, 3, 0}, 216 / (48 * kRoot5)},
    {"prop_2_4_two_parts", "2-4", {6, 0, 0, 3}, 216 / (48 * kRoot5)},
    {"prop_2_5_one_part", "2-5", {6, 0, 0, 6}, 216 / (48 * kRoot5)},
};

class ClosedForm : public ::testing::TestWithParam<ClosedFormRow> {};

TEST_P(ClosedForm, ElasticCurveGivesTheKnownMaximum) {
  const ClosedFormRow& row = GetParam();
  // fEI is held as single: seven digits.
  EXPECT_NEAR(fEI(row.key, row.g), row.expected, 2e-6 * row.expected) << row.key;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedForm, ::testing::ValuesIn(kClosedForms),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ElasticLine, ProppedUniformLoadHasItsTextbookMaximumAndReactions) {
  // q·L⁴/185 is rounded; the exact maximum is (39 + 55·√33)/65536 · q·L⁴ at x = (1 + √33)/16 · L
  // from the pinned end.
  SpanLoads loads;
  loads.distributed.push_back({0, 2, 5, 2});
  const ElasticLine line = solveElastic(SupportKind::Propped, 5, loads);
  ASSERT_TRUE(line.ok);
  const double r33 = std::sqrt(33.0);
  EXPECT_NEAR(line.maxDeflection.value, (39 + 55 * r33) / 65536 * 2 * 625, 1e-12);
  EXPECT_NEAR(line.maxDeflection.x, (1 + r33) / 16 * 5, 1e-9);
  EXPECT_NEAR(line.RA, 3.0 / 8 * 10, 1e-12);
  EXPECT_NEAR(line.RB, 5.0 / 8 * 10, 1e-12);
  EXPECT_NEAR(line.MB, -2 * 25 / 8.0, 1e-12);
  EXPECT_NEAR(line.maxMoment.value, -2 * 25 / 8.0, 1e-12);
  EXPECT_NEAR(line.shearAt(0), 3.75, 1e-12);
  EXPECT_NEAR(line.momentAt(3.0 / 8 * 5), 9.0 / 128 * 2 * 25, 1e-12);
}

TEST(ElasticLine, FixedEndsAndCantileverUnderAForce) {
  SpanLoads loads;
  loads.forces.push_back({2, 10});
  // Fixed at both ends, force at a = 2 of L = 6 (b = 4): MA = -P·a·b²/L², MB = -P·a²·b/L².
  const ElasticLine fixed = solveElastic(SupportKind::FixedBothEnds, 6, loads);
  ASSERT_TRUE(fixed.ok);
  EXPECT_NEAR(fixed.MA, -10 * 2 * 16 / 36.0, 1e-12);
  EXPECT_NEAR(fixed.MB, -10 * 4 * 4 / 36.0, 1e-12);
  EXPECT_NEAR(fixed.RA, 10 * 16 * (6 + 4) / 216.0, 1e-12);
  // Largest deflection 2·P·b³·a²/(3·(3b + a)²) with b the longer part.
  EXPECT_NEAR(fixed.maxDeflection.value, 2 * 10 * 64.0 * 4 / (3 * 196), 1e-11);
  // A cantilever free at A with the force 2 m from the free end: tip deflection P·b²·(3L − b)/6
  // with b = 4 the arm to the fixed end.
  const ElasticLine cant = solveElastic(SupportKind::Cantilever, 6, loads);
  ASSERT_TRUE(cant.ok);
  EXPECT_NEAR(cant.maxDeflection.value, 10 * 16 * (18 - 4) / 6.0, 1e-10);
  EXPECT_NEAR(cant.maxDeflection.x, 0, 1e-12);
  EXPECT_NEAR(cant.MB, -40, 1e-12);
  EXPECT_NEAR(cant.RB, 10, 1e-12);
}

// The formerly unfinished cases and 1-4 with its forces in the other order, at a few geometries,
// against the numerical second method.
struct GeometryRow {
  const char* name;
  const char* key;
  CaseLengths g;
};

const GeometryRow kElasticGeometries[] = {
    {"ss_1_8", "1-8", {6, 2.5, 3.5, 0}},
    {"ss_1_8_short_patch", "1-8", {7, 6, 1, 0}},
    {"ss_1_15", "1-15", {6, 2, 4, 0}},
    {"ss_1_15_near_B", "1-15", {5, 4.5, 0.5, 0}},
    {"prop_2_2", "2-2", {6, 1.5, 4.5, 0}},
    {"prop_2_2_near_B", "2-2", {6, 5, 1, 0}},
    {"prop_2_3", "2-3", {6, 1.2, 0, 0}},
    {"prop_2_3_wide", "2-3", {8, 3.9, 0, 0}},
    {"prop_2_4", "2-4", {6, 0, 0, 1.5}},
    {"prop_2_4_odd", "2-4", {6, 0, 0, 2}},
    {"prop_2_5", "2-5", {6, 0, 0, 1.5}},
    {"prop_2_5_odd", "2-5", {6, 0, 0, 2}},
    {"prop_2_7", "2-7", {6, 2, 4, 0}},
    {"prop_2_8", "2-8", {6, 2, 4, 0}},
    {"prop_2_9", "2-9", {6, 3, 3, 2}},
    {"prop_2_9_off_centre", "2-9", {9, 3, 6, 4}},
    {"prop_2_13", "2-13", {6, 2, 4, 0}},
    {"prop_2_13_near_B", "2-13", {6, 5, 1, 0}},
    {"fixed_3_7", "3-7", {6, 2, 4, 0}},
    {"fixed_3_8", "3-8", {6, 2, 4, 2}},
    {"fixed_3_14", "3-14", {6, 2, 4, 0}},
    {"fixed_3_14_mid", "3-14", {6, 3, 3, 0}},
    {"ss_1_4_forces_swapped", "1-4", {6, 5, 0, 4}},
    {"ss_1_4_forces_swapped_far", "1-4", {10, 9, 0, 8.5}},
};

class SecondMethod : public ::testing::TestWithParam<GeometryRow> {};

TEST_P(SecondMethod, ElasticCurveAgreesWithTheNumericalSolution) {
  const GeometryRow& row = GetParam();
  const BeamCase* bc = findBeamCase(row.key);
  ASSERT_NE(bc, nullptr);
  // Fine steps: a moment's jump inside a step costs the trapezoid rule accuracy of the order of a step.
  const double numeric = testing::ElasticBeam(*bc, row.g).solve(384000).maxAbsDeflection;
  const double exact = fEI(row.key, row.g);
  ASSERT_GT(numeric, 0.0);
  EXPECT_NEAR(exact, numeric, 2e-5 * numeric) << row.key;
  CaseDeflection d;
  Core_Check_f_EI(row.key, row.g, 1, 1, 1, d);
  EXPECT_EQ(d.text, "fmax 由弹性曲线求得");
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondMethod, ::testing::ValuesIn(kElasticGeometries),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ElasticLine, TwoForcesInTheOtherOrderGiveTheTrueMaximumNotTheValueUnderAForce) {
  // a + c > L: the forces stand at 5 and 2; the old value under a force was far short.
  const double exact = fEI("1-4", {6, 5, 0, 4}, 10);
  SpanLoads loads;
  loads.forces = {{2, 10}, {5, 10}};
  EXPECT_NEAR(exact, solveElastic(SupportKind::SimplySupported, 6, loads).maxDeflection.value, 1e-4);
  EXPECT_GT(exact, 0.0);
}

TEST(ElasticLine, UnusableInputGivesNoLineAndTheCheckAnInputError) {
  SpanLoads loads;
  loads.forces.push_back({1, 1});
  EXPECT_FALSE(solveElastic(SupportKind::SimplySupported, 0, loads).ok);
  EXPECT_FALSE(solveElastic(SupportKind::SimplySupported, -3, loads).ok);
  EXPECT_FALSE(solveElastic(SupportKind::SimplySupported, std::nan(""), loads).ok);
  loads.forces.push_back({2, 1e308});
  EXPECT_FALSE(solveElastic(SupportKind::FixedBothEnds, 6, loads).ok);
  // A load beyond the span stands on the nearer support and bends nothing.
  SpanLoads outside;
  outside.forces.push_back({9, 5});
  const ElasticLine line = solveElastic(SupportKind::SimplySupported, 6, outside);
  ASSERT_TRUE(line.ok);
  EXPECT_EQ(line.maxDeflection.value, 0.0);
  EXPECT_NEAR(line.RB, 5, 1e-12);
}

// A row of equal forces counts at most 1000 forces. A spacing typed as 0 is held as 0.0001 m: 60000
// forces on a 6 m span, which once took half a second to check and more to draw, for a beam no one
// means. Such a row is now an input error at once (before, this test asked for a finite deflection
// of those 60000 forces); up to 1000 forces the line is formed, exact and quick.
BeamInput rowInput(const char* key, double c) {
  BeamInput in;
  in.key = key;
  in.kind = key[0] - '0';
  in.lengths = {6, 0.0001, 0.0001, c};
  in.loads = {36, 36, 1.2, 1.4, 6, 6, 1.2, 1.4, 108, 108, 1.2, 1.4f};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  return in;
}

TEST(ElasticLine, ARowOfMoreThanAThousandForcesIsAnInputError) {
  for (const double c : {0.0001, 0.0059}) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(std::isfinite(fEI("2-4", {6, 0, 0, c}, 1)));
    for (const char* key : {"2-4", "2-5"}) {
      BeamInput in = rowInput(key, c);
      const auto start = std::chrono::steady_clock::now();
      EXPECT_FALSE(Calculate(in, {}).ok()) << key;
      EXPECT_FALSE(buildDiagrams(in).ok) << key;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << key;
    }
  }
}

TEST(ElasticLine, AThousandForcesAreExactAndQuick) {
  for (const char* key : {"2-4", "2-5"}) {
    SCOPED_TRACE(key);
    const CaseLengths g{6, 0, 0, 0.006};
    // N = 1000: the reactions of the closed formulas and the deflection of the second method.
    CaseForces f;
    Core_Cal(key, g, 1, 1, 1, f);
    const testing::ElasticResult reference = testing::ElasticBeam(*findBeamCase(key), g).solve(96000);
    EXPECT_NEAR(f.RA, reference.RA, 1e-4 * std::fabs(reference.RA));
    EXPECT_NEAR(fEI(key, g), reference.maxAbsDeflection, 2e-4 * reference.maxAbsDeflection);

    // Check and diagrams together, the best of three runs, well within 100 ms.
    BeamInput in = rowInput(key, 0.006);
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const Outcome<BeamCheckResult> c = Calculate(in, {});
      const BeamDiagrams d = buildDiagrams(in);
      best = std::min(best, std::chrono::steady_clock::now() - start);
      ASSERT_TRUE(c.ok());
      ASSERT_TRUE(d.ok);
    }
    EXPECT_LT(best, std::chrono::milliseconds(100));
  }
}

}  // namespace
}  // namespace ostrel::singlebeam
