// The case formulas: worked examples, the choice of texts, the geometry rules, unknown keys, and
// every case against an elastic beam solved independently from the loads of its picture.
#include "singlebeam/beamcases_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elastic_beam.h"

namespace ostrel::singlebeam {
namespace {

struct Evaluated {
  CaseForces forces;
  CaseDeflection deflection;
  CaseStatus forceStatus = CaseStatus::UnknownKey;
  CaseStatus deflectionStatus = CaseStatus::UnknownKey;
};

Evaluated evaluate(const std::string& key, CaseLengths g, double P, double q, double M) {
  Evaluated e;
  e.forceStatus = Core_Cal(key, g, P, q, M, e.forces);
  e.deflectionStatus = Core_Check_f_EI(key, g, P, q, M, e.deflection);
  return e;
}

const BeamCase& caseOf(const std::string& key) {
  const BeamCase* bc = findBeamCase(key);
  EXPECT_NE(bc, nullptr) << key;
  return *bc;
}

// ---- Worked examples -------------------------------------------------------------------------

TEST(CaseFormulas, CentralForceOnSimpleSpan) {
  const Evaluated e = evaluate("1-1", {6, 0.0001, 0.0001, 0.0001}, 93.6, 0, 0);
  CaseDeflection d;
  Core_Check_f_EI("1-1", {6, 0.0001, 0.0001, 0.0001}, 72, 0, 0, d);
  EXPECT_DOUBLE_EQ(e.forces.RA, 46.8);
  EXPECT_DOUBLE_EQ(e.forces.RB, 46.8);
  EXPECT_DOUBLE_EQ(e.forces.Mmax, 140.4);
  EXPECT_EQ(d.fEI, 324.0f);
  EXPECT_EQ(e.forces.raText, "RA = RB");
  EXPECT_EQ(e.forces.rbText, "RB = Pd / 2");
  EXPECT_EQ(e.forces.mmaxText, "Mmax = Pd * L / 4");
  EXPECT_EQ(d.text, "fmax = Pk * L ^ 3 / 48");
}

// Equal forces at a spacing c: N is made whole for forces and moments (a fraction of 0.9 or more
// counts as one more), the parity picks the text, and the deflection takes the second text only
// for an even whole N.
struct SpacingCase {
  const char* name;
  const char* key;
  double c;
  double raPerPd;
  double rbPerPd;
  double mmaxPerPdL;
  int mmaxText;
  double fmaxPerPkL3;
  int fmaxText;
};

class EqualForces : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(EqualForces, WholeNAndParityPickValuesAndTexts) {
  const SpacingCase& t = GetParam();
  const double L = 6, Pd = 10, Pk = 7;
  const Evaluated e = evaluate(t.key, {L, 0.0001, 0.0001, t.c}, Pd, 0, 0);
  CaseDeflection d;
  Core_Check_f_EI(t.key, {L, 0.0001, 0.0001, t.c}, Pk, 0, 0, d);
  const BeamCase& bc = caseOf(t.key);
  EXPECT_DOUBLE_EQ(e.forces.RA, t.raPerPd * Pd);
  EXPECT_DOUBLE_EQ(e.forces.RB, t.rbPerPd * Pd);
  EXPECT_DOUBLE_EQ(e.forces.Mmax, t.mmaxPerPdL * Pd * L);
  EXPECT_EQ(e.forces.mmaxText, bc.texts.mmax[t.mmaxText]);
  EXPECT_FLOAT_EQ(d.fEI, static_cast<float>(t.fmaxPerPkL3 * Pk * L * L * L));
  EXPECT_EQ(d.text, bc.texts.fmax[t.fmaxText]);
}

const double kN155 = static_cast<float>(6 / 1.55);  // N for the deflection is not made whole

INSTANTIATE_TEST_SUITE_P(
    CaseFormulas, EqualForces,
    ::testing::Values(SpacingCase{"Simple_N4_even", "1-5", 1.5, 1.5, 1.5, 0.5, 1, 76.0 / 1536, 1},
                      SpacingCase{"Simple_N3_from_3_87", "1-5", 1.55, 1.0, 1.0, static_cast<float>(8.0f / 24.0f), 0,
                                  (5 * std::pow(kN155, 4) - 4 * kN155 * kN155 - 1) / (384 * std::pow(kN155, 3)), 0},
                      SpacingCase{"Simple_N4_from_3_95", "1-5", 1.52, 1.5, 1.5, 0.5, 1,
                                  [] {
                                    const double n = static_cast<float>(6 / 1.52);
                                    return (5 * std::pow(n, 4) - 4 * n * n - 1) / (384 * std::pow(n, 3));
                                  }(),
                                  0},
                      SpacingCase{"SimpleCentred_N3_odd", "1-6", 2, 1.5, 1.5, static_cast<float>(10.0f / 24.0f), 0,
                                  (5 * 81.0 + 2 * 9 + 1) / (384 * 27.0), 0},
                      SpacingCase{"Cantilever_N3", "4-3", 2, 0, 3, -2, 0, static_cast<float>(40.0f / 72.0f), 0},
                      // Deflection: the largest of the elastic curve, found independently by superposing three
                      // cantilever loads and the reaction at A on a fine grid.
                      SpacingCase{"Propped_N4_support_moment", "2-4", 1.5, 33.0 / 32, static_cast<float>(63.0f / 32.0f),
                                  static_cast<float>(-15.0f / 32.0f), 0, 0.0209024364116751, 0},
                      SpacingCase{"Fixed_N4_support_moment", "3-4", 1.5, 1.5, 1.5, static_cast<float>(-15.0f / 48.0f),
                                  2, 4.0 / 384, 1},
                      SpacingCase{"FixedCentred_N3_support_moment", "3-5", 2, 1.5, 1.5,
                                  static_cast<float>(-19.0f / 72.0f), 2, (81.0 + 1) / (384 * 27.0), 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CaseFormulas, TwoForcesTakeTheMomentUnderTheNearerForceToTheLongerEnd) {
  const BeamCase& bc = caseOf("1-4");
  EXPECT_EQ(evaluate("1-4", {6, 2, 2, 2}, 10, 0, 0).forces.mmaxText, bc.texts.mmax[0]);
  const Evaluated second = evaluate("1-4", {6, 2, 1, 3}, 10, 0, 0);
  EXPECT_EQ(second.forces.mmaxText, bc.texts.mmax[1]);
  EXPECT_DOUBLE_EQ(second.forces.Mmax, 10 * 3 / 6.0 * (2 * 2 + 1));
}

TEST(CaseFormulas, LongerAndShorterPartsGiveTheSameDeflectionEitherWayRound) {
  for (const char* key : {"1-2", "3-2"}) {
    SCOPED_TRACE(key);
    const Evaluated ab = evaluate(key, {6, 4, 2, 0.0001}, 10, 0, 0);
    const Evaluated ba = evaluate(key, {6, 2, 4, 0.0001}, 10, 0, 0);
    EXPECT_EQ(ab.deflection.fEI, ba.deflection.fEI);
    EXPECT_GT(ab.deflection.fEI, 0.0f);
    // Calculating again with the same lengths gives the same results.
    EXPECT_EQ(evaluate(key, {6, 4, 2, 0.0001}, 10, 0, 0).deflection.fEI, ab.deflection.fEI);
  }
  const Evaluated ab = evaluate("1-2", {6, 4, 2, 0.0001}, 10, 0, 0);
  const Evaluated ba = evaluate("1-2", {6, 2, 4, 0.0001}, 10, 0, 0);
  EXPECT_DOUBLE_EQ(ab.forces.RA, ba.forces.RB);
  EXPECT_DOUBLE_EQ(ab.forces.RB, ba.forces.RA);
}

TEST(CaseFormulas, EveryDeflectionIsWorkedOut) {
  // These have no closed formula: their maximum comes from the elastic curve, and says so.
  for (const char* key :
       {"1-8", "1-15", "2-2", "2-3", "2-4", "2-5", "2-7", "2-8", "2-9", "2-13", "3-7", "3-8", "3-14"}) {
    SCOPED_TRACE(key);
    const Evaluated e = evaluate(key, {6, 2, 4, 1}, 10, 10, 10);
    EXPECT_EQ(e.forceStatus, CaseStatus::Evaluated);
    EXPECT_EQ(e.deflectionStatus, CaseStatus::Evaluated);
    EXPECT_GT(e.deflection.fEI, 0.0f);
    EXPECT_EQ(e.deflection.text, "fmax 由弹性曲线求得");
  }
  for (const BeamCase& bc : beamCases()) {
    SCOPED_TRACE(bc.key);
    const Evaluated e = evaluate(bc.key, {6, 2, 4, 1.5}, 10, 10, 10);
    EXPECT_EQ(e.deflectionStatus, CaseStatus::Evaluated);
    EXPECT_NE(e.deflection.fEI, 0.0f);
  }
}

TEST(CaseFormulas, CasesThatDivideByTheLoadTakeATinyLoadForNone) {
  for (const char* key : {"2-4", "2-5", "2-7", "2-8", "2-9", "3-7", "3-8"}) {
    SCOPED_TRACE(key);
    const Evaluated e = evaluate(key, {6, 2, 4, 1.5}, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(e.forces.RA) && std::isfinite(e.forces.RB) && std::isfinite(e.forces.Mmax));
    EXPECT_NE(e.forces.RA, 0.0);  // formed from 0.0001
    EXPECT_LT(std::fabs(e.forces.Mmax), 0.001);
  }
}

TEST(CaseFormulas, UnknownKeyLeavesThePreviousResults) {
  CaseForces forces{1.5, 2.5, -3.5, "ra", "rb", "m"};
  CaseDeflection deflection{4.5f, "f"};
  for (const char* key : {"1-", "", "5-1"}) {
    EXPECT_EQ(Core_Cal(key, {6, 2, 4, 1}, 9, 9, 9, forces), CaseStatus::UnknownKey);
    EXPECT_EQ(Core_Check_f_EI(key, {6, 2, 4, 1}, 9, 9, 9, deflection), CaseStatus::UnknownKey);
  }
  EXPECT_EQ(forces.RA, 1.5);
  EXPECT_EQ(forces.RB, 2.5);
  EXPECT_EQ(forces.Mmax, -3.5);
  EXPECT_EQ(forces.mmaxText, "m");
  EXPECT_EQ(deflection.fEI, 4.5f);
  EXPECT_EQ(deflection.text, "f");
}

// ---- Geometry rules --------------------------------------------------------------------------

struct GeometryCase {
  const char* name;
  const char* key;
  CaseLengths g;
  LengthFields fields;
  int warnings;
};

constexpr LengthField kOn{true, false};
constexpr LengthField kOff{false, false};
constexpr LengthField kEmpty{true, true};
constexpr LengthField kEmptyOff{false, true};

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, WarnsOncePerFailingRule) {
  const GeometryCase& t = GetParam();
  const auto warnings = CheckGeometry(t.key, t.g, t.fields);
  EXPECT_EQ(static_cast<int>(warnings.size()), t.warnings);
  for (const auto& w : warnings) EXPECT_EQ(w, "输入数据有误！");
}

INSTANTIATE_TEST_SUITE_P(
    CaseFormulas, Geometry,
    ::testing::Values(
        GeometryCase{"Sum_short", "1-2", {6, 2, 3, 0.0001}, {kOn, kOn, kOn, kOff}, 1},
        GeometryCase{"Sum_exact", "1-2", {6, 2, 4, 0.0001}, {kOn, kOn, kOn, kOff}, 0},
        GeometryCase{"Sum_long", "4-7", {6, 3, 4, 0.0001}, {kOn, kOn, kOn, kOff}, 1},
        GeometryCase{"Sum_not_exact_in_binary", "1-2", {0.3, 0.1, 0.2, 0.0001}, {kOn, kOn, kOn, kOff}, 1},
        GeometryCase{"SumAndPatch_both_fail", "1-9", {6, 2, 3, 5}, {kOn, kOn, kOn, kOn}, 2},
        GeometryCase{"Patch_too_long_for_b", "3-8", {6, 5, 1, 2.5}, {kOn, kOn, kOn, kOn}, 1},
        GeometryCase{"Patch_fits", "2-9", {6, 5, 1, 2}, {kOn, kOn, kOn, kOn}, 0},
        GeometryCase{"HalfSpan_over", "1-10", {6, 3.5, 0.0001, 0.0001}, {kOn, kOn, kOff, kOff}, 1},
        GeometryCase{"HalfSpan_exactly_half", "3-9", {6, 3, 0.0001, 0.0001}, {kOn, kOn, kOff, kOff}, 0},
        GeometryCase{"ThreeParts_short", "1-4", {6, 1, 2, 2}, {kOn, kOn, kOn, kOn}, 1},
        GeometryCase{"ThreeParts_exact", "1-4", {6, 1, 2, 3}, {kOn, kOn, kOn, kOn}, 0},
        GeometryCase{"Spacing_fraction_0_87", "1-5", {6, 0.0001, 0.0001, 1.55}, {kOn, kOff, kOff, kOn}, 1},
        GeometryCase{"Spacing_fraction_0_95", "1-5", {6, 0.0001, 0.0001, 1.52}, {kOn, kOff, kOff, kOn}, 0},
        GeometryCase{"Spacing_fraction_0_07", "4-3", {6, 0.0001, 0.0001, 1.94}, {kOn, kOff, kOff, kOn}, 0},
        GeometryCase{"HalfSpanPatch_over", "1-11", {6, 2, 0.0001, 1.5}, {kOn, kOn, kOff, kOn}, 1},
        GeometryCase{"HalfSpanPatch_fits", "1-11", {6, 2, 0.0001, 1}, {kOn, kOn, kOff, kOn}, 0},
        GeometryCase{"NoRule", "1-7", {6, 9, 9, 9}, {kOn, kOff, kOff, kOff}, 0},
        GeometryCase{"Empty_a_checks_nothing", "1-3", {1, 5, 0.0001, 0.0001}, {kOn, kEmpty, kOff, kOff}, 0},
        GeometryCase{"Empty_L_checks_nothing", "1-2", {0.0001, 2, 3, 0.0001}, {kEmpty, kOn, kOn, kOff}, 0},
        GeometryCase{"Empty_disabled_b_is_ignored", "1-3", {6, 4, 0.0001, 0.0001}, {kOn, kOn, kEmptyOff, kOff}, 1},
        GeometryCase{"UnknownKey", "1-", {6, 2, 3, 5}, {kOn, kOn, kOn, kOn}, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Against an elastic beam -------------------------------------------------------------------
// Each case's loads, placed as its picture places them, on a beam solved numerically. Reactions
// must agree; the moment and deflection must agree or, where the library is known to be on the safe
// side, not fall short.

struct Span {
  const char* name;
  double L;
  double a;        // b = L - a; cases restricted to half the span use min(a, L - a)
  double patch;    // c of the patch cases
  double spacing;  // c of the equal-force cases; divides L
};

class AgainstElasticBeam : public ::testing::TestWithParam<Span> {};

CaseLengths lengthsFor(const BeamCase& bc, const Span& s) {
  CaseLengths g{s.L, s.a, s.L - s.a, s.patch};
  switch (bc.rule) {
    case GeometryRule::HalfSpan:
      g.a = std::min(s.a, s.L - s.a);
      break;
    case GeometryRule::Spacing:
      g.c = s.spacing;
      break;
    case GeometryRule::ThreePartSum:
      g.c = 0.3 * (s.L - s.a);
      g.b = s.L - s.a - g.c;
      break;
    case GeometryRule::HalfSpanPatch:
      g.a = std::min(s.a, s.L - s.a) / 2;
      g.c = s.L / 2 - g.a - 0.1;
      break;
    default:
      break;
  }
  return g;
}

bool within(double value, double exact, double rel) {
  return std::fabs(value - exact) <= rel * std::fabs(exact) + 1e-9;
}

TEST_P(AgainstElasticBeam, ReactionsMomentsAndDeflections) {
  const Span& s = GetParam();
  for (const BeamCase& bc : beamCases()) {
    SCOPED_TRACE(bc.key);
    const CaseLengths g = lengthsFor(bc, s);
    const Evaluated e = evaluate(bc.key, g, 1, 1, 1);
    const testing::ElasticResult exact = testing::ElasticBeam(bc, g).solve();
    // Moment cases are compared by size: their pictures do not fix the turning sense.
    EXPECT_TRUE(within(std::fabs(e.forces.RA), std::fabs(exact.RA), 2e-4)) << e.forces.RA << " " << exact.RA;
    EXPECT_TRUE(within(std::fabs(e.forces.RB), std::fabs(exact.RB), 2e-4)) << e.forces.RB << " " << exact.RB;
    // 1-15 and 1-9 now give the moment beside the applied moment and the deflection of the patch
    // as it stands, so they meet the same bound as every other case.
    const double m = std::fabs(e.forces.Mmax);
    EXPECT_TRUE(within(m, exact.maxAbsMoment, 3e-3)) << e.forces.Mmax << " " << exact.maxAbsMoment;
    const double f = std::fabs(e.deflection.fEI);
    EXPECT_TRUE(within(f, exact.maxAbsDeflection, 3e-3)) << e.deflection.fEI << " " << exact.maxAbsDeflection;
  }
}

INSTANTIATE_TEST_SUITE_P(CaseFormulas, AgainstElasticBeam,
                         ::testing::Values(Span{"L6_a2", 6, 2, 1, 1.5}, Span{"L6_a4_5", 6, 4.5, 1, 2},
                                           Span{"L9_a0_6", 9, 0.6, 1, 1}, Span{"L4_half", 4, 2, 2, 4},
                                           Span{"L7_5_a6_9", 7.5, 6.9, 1.1, 2.5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace ostrel::singlebeam
