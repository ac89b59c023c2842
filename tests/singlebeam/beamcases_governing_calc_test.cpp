// Results that would otherwise pass beams that fail: the support moments of fixed ends, the moment
// of the partly loaded cantilever 4-6, and the deflections of 1-4, 1-11 and 2-10.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "elastic_beam.h"
#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam {
namespace {

using std::pow;

// The governing moment in closed form (hogging negative), with the text the case must show.
struct Governing {
  const char* name;
  const char* key;
  CaseLengths g;
  // Returns the governing moment per unit load; the test multiplies it by the load, so a lambda
  // may ignore lengths it does not need.
  std::function<double(double L, double a, double b, double c)> moment;  // per unit load
  const char* text;
};

class GoverningMoment : public ::testing::TestWithParam<Governing> {};

// The same 12.5 goes in as P, q and M, so whichever load the case uses scales the moment by 12.5;
// e.g. 2-1 with L = 6 expects 12.5 × (−3·6/16) = −14.0625.
TEST_P(GoverningMoment, TakesTheLargerOfSpanAndSupportMoment) {
  const Governing& t = GetParam();
  const double load = 12.5;
  CaseForces f;
  ASSERT_EQ(Core_Cal(t.key, t.g, load, load, load, f), CaseStatus::Evaluated);
  // Coefficients in N are held in single precision: agreement to 1e-7.
  const double expected = load * t.moment(t.g.L, t.g.a, t.g.b, t.g.c);
  EXPECT_NEAR(f.Mmax, expected, 1e-7 * std::fabs(expected));
  // The text is compared exactly, so the choice between the span form and the support form is
  // checked along with the value.
  EXPECT_EQ(f.mmaxText, t.text);
}

// Rows of one case differ only in lengths chosen on either side of the switch between forms. For
// 2-5 with L = 6 and c = 2, N = 3, which gives −(2·9 + 1)·6/48 = −2.375.
INSTANTIATE_TEST_SUITE_P(GoverningValues, GoverningMoment,
                         ::testing::
                             Values(Governing{"P2_1_support",
                                              "2-1",
                                              {6, 1, 1, 1},
                                              [](double L, double, double, double) { return -3 * L / 16; },
                                              "Mmax = -3 * Pd * L / 16"},
                                    Governing{"P2_2_span",
                                              "2-2",
                                              {6, 2, 4, 1},
                                              [](double L, double a, double b, double) {
                                                // L = 6, a = 2, b = 4: 2·16/72·(3 − 2/3) ≈ 1.037,
                                                // which is larger than the support size 2·4·8/72 ≈
                                                // 0.889, so the span form governs.
                                                return a * b * b / (2 * L * L) * (3 - b / L);
                                              },
                                              "Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L)"},
                                    Governing{"P2_2_support",
                                              "2-2",
                                              {6, 4, 2, 1},
                                              [](double L, double a, double b, double) {
                                                // a = 4, b = 2: −4·2·10/72 ≈ −1.111, against the
                                                // span value 4·4/72·(3 − 1/3) ≈ 0.593, so the
                                                // support form governs.
                                                return -a * b * (L + a) / (2 * L * L);
                                              },
                                              "Mmax = -Pd * a * b * (L + a) / (2 * L * L)"},
                                    Governing{
                                        "P2_3_support",
                                        "2-3",
                                        {6, 2, 1, 1},
                                        [](double L, double a, double, double) { return -3 * a * (L - a) / (2 * L); },
                                        "Mmax = -3 * Pd * a * (L - a) / (2 * L)"},
                                    Governing{
                                        "P2_5_was_unfinished",
                                        "2-5",
                                        {6, 1, 1, 2},
                                        [](double L, double, double, double) { return -(2 * 9.0 + 1) * L / (16 * 3); },
                                        "Mmax = -(2 * N * N + 1) / (16 * N) * Pd * L(其中N=L\\c)"},
                                    Governing{"P2_7_support",
                                              "2-7",
                                              {6, 4, 2, 1},
                                              [](double L, double a, double, double) {
                                                // α = 4/6: −16·(2 − 4/9)/8 ≈ −3.111.
                                                return -a * a * (2 - pow(a / L, 2)) / 8;
                                              },
                                              "Mmax = -qd * a * a / 8 * (2 - α * α)(其中α = a / L)"},
                                    Governing{"P2_8_support",
                                              "2-8",
                                              {6, 2, 4, 1},
                                              [](double L, double, double b, double) {
                                                // b = 4, β = 2/3: −16·(4/3)²/8 ≈ −3.556.
                                                return -b * b * pow(2 - b / L, 2) / 8;
                                              },
                                              "Mmax = -qd * b * b / 8 * (2 - β) ^ 2(其中β = b / L)"},
                                    Governing{"P2_9_support",
                                              "2-9",
                                              {6, 4, 2, 1.5},
                                              [](double L, double a, double b, double c) {
                                                // L = 6, a = 4, b = 2, c = 1.5: RA = 1.5/1728·(288 −
                                                // 32 + 9) ≈ 0.2300.
                                                const double RA =
                                                    c / (8 * pow(L, 3)) * (12 * b * b * L - 4 * pow(b, 3) + a * c * c);
                                                // Moments about the far end: RA acts at lever L and
                                                // the patch resultant c at lever b, giving 1.380 − 3
                                                // ≈ −1.620.
                                                return RA * L - c * b;
                                              },
                                              "Mmax = RA * L - qd * c * b"},
                                    Governing{"P2_10_was_unfinished",
                                              "2-10",
                                              {6, 1.5, 1, 1},
                                              [](double L, double a, double, double) {
                                                const double al = a / L;
                                                // a = 1.5, α = 0.25: 1 − 0.125 + 0.015625 =
                                                // 0.890625, and −36·0.890625/8 ≈ −4.008.
                                                return -L * L * (1 - 2 * al * al + al * al * al) / 8;
                                              },
                                              "Mmax = -qd * L * L / 8 * (1 - 2 * α * α + α ^ 3)(其中α = a / L)"},
                                    Governing{"P2_12_support",
                                              "2-12",
                                              {6, 1, 1, 1},
                                              [](double L, double, double, double) { return -7 * L * L / 120; },
                                              "Mmax = -7 * qd * L * L / 120"},
                                    Governing{"P2_13_beside_the_moment",
                                              "2-13",
                                              {6, 3.6, 2.4, 1},
                                              [](double L, double a, double, double) {
                                                const double al = a / L;
                                                // α = 0.6: −1.5·0.6·0.64 = −0.576 per unit moment,
                                                // the form beside the applied moment.
                                                return -1.5 * al * (1 - al * al);
                                              },
                                              "Mmax = -3 / 2 * Md * (α - α ^ 3)(其中α = a / L)"},
                                    Governing{"P2_13_span",
                                              "2-13",
                                              {6, 1.2, 4.8, 1},
                                              [](double L, double a, double, double) {
                                                const double al = a / L;
                                                // α = 0.2: 1 − 1.5·0.2·0.96 = 0.712, so the span
                                                // form governs here.
                                                return 1 - 1.5 * al * (1 - al * al);
                                              },
                                              "Mmax = Md - 3 / 2 * Md * (α - α ^ 3)(其中α = a / L)"},
                                    Governing{"F3_2_end_A",
                                              "3-2",
                                              {6, 2, 4, 1},
                                              [](double L, double a, double b, double) { return -a * b * b / (L * L); },
                                              "Mmax = -Pd * a * b * b / L ^ 2"},
                                    Governing{"F3_2_end_B",
                                              "3-2",
                                              {6, 4, 2, 1},
                                              [](double L, double a, double b, double) { return -a * a * b / (L * L); },
                                              "Mmax = -Pd * a * a * b / L ^ 2"},
                                    Governing{"F3_3_support",
                                              "3-3",
                                              {6, 2, 1, 1},
                                              [](double L, double a, double, double) { return -a * (L - a) / L; },
                                              "Mmax = -Pd * a * (L - a) / L"},
                                    Governing{"F3_7_support",
                                              "3-7",
                                              {6, 2, 4, 1},
                                              [](double L, double a, double, double) {
                                                const double al = a / L;
                                                // α = 1/3: −4·(6 − 8/3 + 1/3)/12 ≈ −1.222.
                                                return -a * a * (6 - 8 * al + 3 * al * al) / 12;
                                              },
                                              "Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α)(其中α = a / L)"},
                                    Governing{"F3_8_end_A",
                                              "3-8",
                                              {6, 2, 4, 1},
                                              [](double L, double a, double b, double c) {
                                                // a = 2, b = 4, c = 1: −(384 − 12 + 6)/432 = −0.875.
                                                return -c * (12 * a * b * b - 3 * b * c * c + c * c * L) / (12 * L * L);
                                              },
                                              "Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 "
                                              "* L)"},
                                    Governing{
                                        "F3_8_end_B",
                                        "3-8",
                                        {6, 4.5, 1.5, 1},
                                        [](double L, double a, double b, double c) {
                                          // a = 4.5, b = 1.5: the roles of a and b are swapped
                                          // against the end-A form, giving −(364.5 − 13.5 + 6)/432
                                          // ≈ −0.826.
                                          return -c * (12 * a * a * b - 3 * a * c * c + c * c * L) / (12 * L * L);
                                        },
                                        "Mmax = -qd * c / (12 * L ^ 2) * (12 * a ^ 2 * b - 3 * a * c ^ 2 + c ^ 2 * L)"},
                                    // 14 times the span moment the library wrote for it.
                                    Governing{"F3_9_support",
                                              "3-9",
                                              {6, 0.5, 1, 1},
                                              [](double L, double a, double, double) {
                                                // a = 0.5: −0.25·17/36 ≈ −0.118.
                                                return -a * a * (3 * L - 2 * a) / (6 * L);
                                              },
                                              "Mmax = -qd * a * a * (3 * L - 2 * a) / (6 * L)"},
                                    Governing{"F3_13_support",
                                              "3-13",
                                              {6, 1, 1, 1},
                                              [](double L, double, double, double) { return -L * L / 32; },
                                              "Mmax = -qd * L * L / 32"},
                                    Governing{"F3_14_beside_the_moment",
                                              "3-14",
                                              {6, 1.2, 4.8, 1},
                                              [](double L, double a, double, double) {
                                                const double al = a / L;
                                                // At α = 0.5 this form gives −0.5·(1 − 1.5 + 1.5) =
                                                // −0.5, the same size as 0.5·(4 − 4.5 + 1.5) = 0.5
                                                // from the library text, which is why the tie row
                                                // keeps that text.
                                                return -(1 - al) * (1 - 3 * al + 6 * al * al);
                                              },
                                              "Mmax = -Md * (1 - α) * (1 - 3 * α + 6 * α ^ 2)(其中α = a / L)"},
                                    // Equal both sides of a central moment: the library's own text stays.
                                    Governing{"F3_14_central_tie",
                                              "3-14",
                                              {6, 3, 3, 1},
                                              [](double, double, double, double) { return 0.5; },
                                              "Mmax = Md * a / L * (4 - 9 * α + 6 * α ^ 2)(其中α = a / L)"},
                                    Governing{"C4_6_moment_of_the_load",
                                              "4-6",
                                              {6, 2, 4, 1},
                                              [](double, double a, double b, double) { return -a * (b + a / 2); },
                                              "Mmax = -qd * a * (b + a / 2)"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// For these keys the support moment must be hogging, and the text must not contain the phrase
// searched for.
TEST(GoverningValues, FixedEndMomentsOf2_4_2_5_2_10AreWorkedOutWithoutNotice) {
  for (const char* key : {"2-4", "2-5", "2-10"}) {
    SCOPED_TRACE(key);
    CaseForces f;
    // a + b = 6 closes the span, and c = 1.5 makes L / c a whole 4.
    EXPECT_EQ(Core_Cal(key, {6, 1.5, 4.5, 1.5}, 10, 10, 10, f), CaseStatus::Evaluated);
    EXPECT_LT(f.Mmax, 0.0);
    EXPECT_EQ(f.mmaxText.find("尚未完成"), std::string::npos);
  }
}

// ---- 1-4: the maximum of the elastic curve ---------------------------------------------------

double midspanTwoForces(double L, double a, double c) {
  // P/48·Σ dᵢ(3L² − 4dᵢ²), dᵢ the distance of force i to its nearer support.
  double sum = 0;
  // The forces stand at a from A and at L − c, which is c from B.
  for (double x : {a, L - c}) {
    // Folding each force onto its nearer support lets the single-force midspan formula serve a
    // force on either half.
    const double d = std::min(x, L - x);
    sum += d * (3 * L * L - 4 * d * d);
  }
  // L = 6, a = c = 2: each term is 2·(108 − 16) = 184, so 368/48 ≈ 7.667 per unit force.
  return sum / 48;
}

struct TwoForces {
  const char* name;
  double a, b, c;
  int text;  // 0 between the forces, 1 before the first, 2 after the second
};

class TwoForceDeflection : public ::testing::TestWithParam<TwoForces> {};

TEST_P(TwoForceDeflection, IsTheMaximumOfTheCurve) {
  const TwoForces& t = GetParam();
  // L is formed as a + b + c, so every row closes the span.
  const CaseLengths g{t.a + t.b + t.c, t.a, t.b, t.c};
  const BeamCase& bc = *findBeamCase("1-4");
  CaseDeflection d;
  ASSERT_EQ(Core_Check_f_EI("1-4", g, 10, 0, 0, d), CaseStatus::Evaluated);
  const double exact = 10 * testing::ElasticBeam(bc, g).solve(60000).maxAbsDeflection;
  // fEI must agree with the reference maximum to 0.02%.
  EXPECT_NEAR(d.fEI, exact, 2e-4 * exact);
  const double midspan = 10 * midspanTwoForces(g.L, g.a, g.c);
  // Never below the midspan value, and above it by no more than a single force at a support gives.
  EXPECT_GE(d.fEI, static_cast<float>(midspan * (1 - 1e-7)));
  // 16/(9√3) ≈ 1.026, so fEI may exceed the midspan value by at most about 2.6%.
  EXPECT_LE(d.fEI, midspan * 16 / (9 * std::sqrt(3.0)));
  EXPECT_EQ(d.text, bc.texts.fmax[static_cast<size_t>(t.text)]);
}

// In One_point b = 0, so both forces stand at 2.5 and act as one; the Close rows mirror each other
// and pick texts 2 and 1.
INSTANTIATE_TEST_SUITE_P(GoverningValues, TwoForceDeflection,
                         ::testing::Values(TwoForces{"Symmetric", 2, 2, 2, 0}, TwoForces{"Apart", 1, 4, 1.5, 0},
                                           TwoForces{"Both_left_of_middle", 0.5, 2, 3.5, 2},
                                           TwoForces{"Close_near_A", 1, 0.1, 4.9, 2},
                                           TwoForces{"Close_near_B", 4.9, 0.1, 1, 1},
                                           TwoForces{"One_point", 2.5, 0, 3.5, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GoverningValues, TwoForcesOutOfOrderTakeTheMaximumOfTheElasticCurve) {
  // a + c > L: the forces stand at 2 and 4 in the other order; the warning has been given, and
  // the deflection is the largest of the curve: P/(6L)·(… ) at mid-span by symmetry,
  // P·a·(3L² − 4a²)/24 with a = 2.
  const BeamCase& bc = *findBeamCase("1-4");
  CaseDeflection d;
  // a = 4 and c = 4 put the forces at 4 and at 6 − 4 = 2, which is the reverse order; b is 0.0001.
  Core_Check_f_EI("1-4", {6, 4, 0.0001, 4}, 10, 0, 0, d);
  // 10·2·(108 − 16)/24 = 1840/24 ≈ 76.667.
  EXPECT_FLOAT_EQ(d.fEI, static_cast<float>(10 * 2 * (3 * 36 - 4 * 4) / 24.0));
  EXPECT_EQ(d.text, bc.texts.fmax[5]);
}

// ---- Reactions and moments of the loads as they stand ---------------------------------------------
// 1-4 with b not closing the span, 1-9 with its patch away from midspan and 1-15: the values of the
// loads as the picture places them, checked against the independent elastic beam.

struct AsTheyStand {
  const char* name;
  const char* key;
  CaseLengths g;
  const char* mmaxText;  // the text of the governing moment
};

class LoadsAsTheyStand : public ::testing::TestWithParam<AsTheyStand> {};

// 93.6 goes in as P, q and M, and the per-unit reference is scaled by it; reactions are held to
// 1e-9 × load, while the moment gets 2e-4.
TEST_P(LoadsAsTheyStand, ReactionsAndMomentAreThoseOfTheElasticBeam) {
  const AsTheyStand& t = GetParam();
  const BeamCase& bc = *findBeamCase(t.key);
  const double load = 93.6;
  CaseForces f;
  ASSERT_EQ(Core_Cal(t.key, t.g, load, load, load, f), CaseStatus::Evaluated);
  const testing::ElasticResult exact = testing::ElasticBeam(bc, t.g).solve(60000);
  // Compared by size: the reference does not fix the turning sense of a moment (its sign is the
  // diagrams' business, tested with the window).
  EXPECT_NEAR(std::fabs(f.RA), load * std::fabs(exact.RA), 1e-9 * load);
  EXPECT_NEAR(std::fabs(f.RB), load * std::fabs(exact.RB), 1e-9 * load);
  EXPECT_NEAR(std::fabs(f.Mmax), load * exact.maxAbsMoment,
              2e-4 * load * exact.maxAbsMoment);  // the reference samples a grid
  EXPECT_EQ(f.mmaxText, t.mmaxText);
}

// In P1_4_in_order_b_too_long, a + b + c = 7 exceeds L while the forces still stand at 1 and 3;
// the 1-15 rows set c = 0.
INSTANTIATE_TEST_SUITE_P(
    Exact, LoadsAsTheyStand,
    ::testing::Values(
        // a + c > L: the forces stand at 2 and 4 the other way round; RA + RB = 2P, not 2.67P.
        AsTheyStand{"P1_4_swapped", "1-4", {6, 4, 2, 4}, "Mmax = Pd * (L - c) / L * (L - a + c)"},
        AsTheyStand{"P1_4_swapped_far_apart", "1-4", {6, 5, 1, 5.5}, "Mmax = Pd * (L - a) / L * (L + a - c)"},
        AsTheyStand{"P1_4_in_order_b_too_long", "1-4", {6, 1, 3, 3}, "Mmax = Pd * c / L * (L + a - c)"},
        AsTheyStand{"P1_4_in_order_b_short", "1-4", {6, 2.5, 0.0001, 1}, "Mmax = Pd * a / L * (L - a + c)"},
        AsTheyStand{"P1_15_moment_near_A", "1-15", {6, 2, 4, 0}, "Mmax = Md * (L - a) / L"},
        AsTheyStand{"P1_15_moment_near_B", "1-15", {6, 4.5, 1.5, 0}, "Mmax = -Md * a / L"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The texts of b-closing geometry stay those of the library.
TEST(LoadsAsPlaced, TwoForcesWithBClosingTheSpanKeepTheLibraryTexts) {
  const BeamCase& bc = *findBeamCase("1-4");
  CaseForces f;
  // a + b + c = 6 closes the span, so RA = 10/6·(6 − 2 + 3) = 70/6 under the library text.
  Core_Cal("1-4", {6, 2, 1, 3}, 10, 0, 0, f);
  EXPECT_EQ(f.raText, bc.texts.ra);
  EXPECT_EQ(f.rbText, bc.texts.rb);
  EXPECT_DOUBLE_EQ(f.RA, 10.0 / 6 * 7);
  // a + c = 8 > 6 switches to the placed-load texts, and the reactions must still sum to the two
  // forces, 20.
  Core_Cal("1-4", {6, 4, 2, 4}, 10, 0, 0, f);
  EXPECT_EQ(f.raText, "RA = Pd / L * (L - a + c)");
  EXPECT_EQ(f.rbText, "RB = Pd / L * (L + a - c)");
  EXPECT_DOUBLE_EQ(f.RA + f.RB, 20.0);
}

// The moment turns the beam so that A is pulled down: RA is -Md / L, as for 1-14.
TEST(LoadsAsPlaced, MomentAtAPointPullsADown) {
  CaseForces f;
  // Only M is non-zero, so the P and q parts add nothing.
  Core_Cal("1-15", {6, 2, 4, 0}, 0, 0, 280.8, f);
  EXPECT_DOUBLE_EQ(f.RA, -280.8 / 6);
  EXPECT_DOUBLE_EQ(f.RB, 280.8 / 6);
  EXPECT_EQ(f.raText, "RA = -Md / L");
  // 280.8·(6 − 2)/6 = 187.2, the moment just beside the applied moment on its longer side.
  EXPECT_NEAR(f.Mmax, 187.2, 1e-9);
}

// A patch at midspan keeps its formula (exact there); elsewhere the elastic curve gives the maximum.
TEST(LoadsAsPlaced, PatchDeflectionIsTheMaximumOfTheCurveWherever) {
  const BeamCase& bc = *findBeamCase("1-9");
  for (const CaseLengths g :
       {CaseLengths{6, 3, 3, 1}, CaseLengths{6, 2, 4, 1}, CaseLengths{6, 1, 5, 2}, CaseLengths{8, 5, 3, 4}}) {
    SCOPED_TRACE(g.a);
    CaseDeflection d;
    Core_Check_f_EI("1-9", g, 0, 10, 0, d);
    const double exact = 10 * testing::ElasticBeam(bc, g).solve(60000).maxAbsDeflection;
    // The tolerance is 2e-6, far tighter than for the formula checks, because both values come
    // from the curve itself.
    EXPECT_NEAR(d.fEI, exact, 2e-6 * exact);
    // Text 0 only where 2a equals L, i.e. the patch centred on the span: a = 3 on L = 6.
    EXPECT_EQ(d.text, bc.texts.fmax[2 * g.a == g.L ? 0 : 1]);
  }
}

// ---- 1-11 and 2-10 -----------------------------------------------------------------------------

TEST(GoverningValues, TwoPatchDeflectionDoesNotReadTheDisabledLengthB) {
  CaseDeflection withB, otherB;
  Core_Check_f_EI("1-11", {6, 1, 4, 1.5}, 0, 10, 0, withB);
  // b = 123 lies far beyond the span; equal results show that b is never read.
  Core_Check_f_EI("1-11", {6, 1, 123, 1.5}, 0, 10, 0, otherB);
  EXPECT_EQ(withB.fEI, otherB.fEI);
  // e = a + c/2 = 1.75; the expected value is 13.125·(9 − 1.0208 − 0.1875) ≈ 102.27.
  const double e = 1 + 0.5 * 1.5;
  EXPECT_FLOAT_EQ(withB.fEI, static_cast<float>(10 * 1.5 * e / 2 * (36.0 / 4 - e * e / 3 - 1.5 * 1.5 / 12)));
}

// The fit starts from the tabulated qL⁴/185 of the uniform load, itself 0.2% under the exact value.
TEST(GoverningValues, ProppedTrapezoidDeflectionWithinAFifthOfAPercent) {
  const BeamCase& bc = *findBeamCase("2-10");
  for (double alpha : {0.0001, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5}) {
    SCOPED_TRACE(alpha);
    // a runs from 0.0001 to half the span, while b and c stay at 0.0001.
    const CaseLengths g{6, alpha * 6, 0.0001, 0.0001};
    CaseDeflection d;
    Core_Check_f_EI("2-10", g, 0, 1, 0, d);
    const double exact = testing::ElasticBeam(bc, g).solve().maxAbsDeflection;
    // 2.1e-3 sits just above the 0.2% the tabulated start already carries.
    EXPECT_NEAR(d.fEI, exact, 2.1e-3 * exact);
  }
}

}  // namespace
}  // namespace ostrel::singlebeam
