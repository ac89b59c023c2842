// The 55 load cases of the single-span beam: texts, lengths, rules and picture descriptions.
// The formulas that go with these texts are in beamcases_forces_calc.cpp and
// beamcases_deflection_calc.cpp, indexed by the order of the texts here.
#include <string>
#include <utility>
#include <vector>

#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam {
namespace {

// One row of the case table. beamCases copies each field into a BeamCase and moves texts and
// drawing out, so each row is read once. The key is the kind and number joined by a dash, and the
// two must agree with it. number picks the branch of the per-kind switches that compute
// deflections, so "2-10" reaches case 10 of proppedDeflection.
struct CaseRow {
  // Becomes BeamCase::key and, behind the kind's prefix, the list text. No two rows in the table
  // share a key.
  const char* key;
  // Holds 1 to 4, the values that supportKindText and supportKindPrefix switch on. Any other value
  // gets empty texts from both and is cast to SupportKind unchanged.
  int kind;
  // Counts from 1 within its kind, with no gaps: 15 cases of kind 1, 14 each of kinds 2 and 3, and
  // 12 of kind 4.
  int number;
  // In the rows the three flags line up with the lengths a, b and c that the texts name. 1-3 names
  // only a and has {true, false, false}. 1-5 names only c and has {false, false, true}. 1-4 uses
  // all three.
  LengthsUsed lengths;
  // Force, Uniform or Moment. In every row it matches the symbol the texts use (Pd, qd or Md) and
  // the pattern of the pictured load items.
  LoadKind load;
  // In the rows it follows the dimension layout. Sum is used where a and b split the span, and
  // HalfSpan where a is measured in from both ends. Spacing is used where only a force spacing c
  // is given, and SumPatch where a patch c sits at a from A. None is used where no length beyond L
  // appears.
  GeometryRule rule;
  // Holds the reaction at A, the reaction at B, then the lists of moment and deflection texts. The
  // calculations return an index into these lists, so their order must not change. For 1-5,
  // deflection text 1 is the one simplySupportedDeflection returns when isEvenCount holds. For
  // 1-4, twoForces returns its stretch (0 to 2) as the index of the first three texts, and index 5
  // (kTwoForcesElasticText) when the forces are out of order.
  FormulaTexts texts;
  // Holds the load items to draw, then dimension lines as start station, end station and label.
  // beamCases appends the whole-span line L, so the rows list only a, b and c.
  CaseDrawing drawing;
};

// The rows read a Station as a fraction l of the span plus multiples of a, b and c. The dimension
// "a" runs from kA to S(0, 1), and "b" runs from S(1, 0, -1) to kB. Read this way, with L = 6, a =
// 2 and b = 4, S(1, -1) lies at 6 − 2 = 4 and S(1, 0, -1) at 6 − 4 = 2. The defaults let S(0.5)
// stand for midspan alone.
Station S(double l, double ka = 0.0, double kb = 0.0, double kc = 0.0) { return Station{l, ka, kb, kc}; }
// End A. It also fills the unused station of forceRow and spread items.
const Station kA = S(0.0);
// End B, where every dimension measured back from B ends, such as b, the trailing a and the last
// spacing of 4-3.
const Station kB = S(1.0);
// Holds the central force of 1-1, 2-1 and 3-1, and the peak or trough of the load shapes of 3-12,
// 3-13 and 4-8.
const Station kMid = S(0.5);

// A single point force at one station. The row field is set to Interior and the shape left empty,
// the same filling that moment uses. Cases with two forces, such as 1-3, add two of these items.
LoadItem force(Station at) { return LoadItem{LoadPattern::PointForce, at, ForceRow::Interior, {}}; }
// A point moment at one station. Cases 1-14, 2-14 and 4-11 put it at kA, and the cases with
// lengths a and b put it at S(0, 1).
LoadItem moment(Station at) { return LoadItem{LoadPattern::PointMoment, at, ForceRow::Interior, {}}; }
// A row of equal forces placed by its ForceRow choice rather than by a station, so kA fills the
// station. Each choice has its own spacing dimension in the table. Interior measures c from A,
// Centred measures c from half a spacing in (c/2 to 3c/2), and FromFreeEnd measures c ending at B.
LoadItem forceRow(ForceRow row) { return LoadItem{LoadPattern::EqualForces, kA, row, {}}; }
// A distributed load outlined by ShapePoints, each a station with a height. The rows use only 1
// and 0 as heights. 1-7 is a flat band from kA to kB, 1-13 rises from 0 at A to 1 at B, and 1-12
// ramps up over a, stays flat, and falls over the last a. The vector is taken by value and moved
// into the item.
LoadItem spread(std::vector<ShapePoint> shape) {
  return LoadItem{LoadPattern::Distributed, kA, ForceRow::Interior, std::move(shape)};
}

// Where a result has several texts, the order is the one the formulas index: the library's own
// text(s) first, then the support moments of fixed ends that may govern.
std::vector<CaseRow> caseRows() {
  // clang-format off
  return {
    {"1-1", 1, 1, {false, false, false}, LoadKind::Force, GeometryRule::None,
     {"RA = RB", "RB = Pd / 2",
      {"Mmax = Pd * L / 4"},
      {"fmax = Pk * L ^ 3 / 48"}},
     {{force(kMid)}, {}}},
    {"1-2", 1, 2, {true, true, false}, LoadKind::Force, GeometryRule::Sum,
     {" RA = Pd * b / L", "RB = Pd * a / L",
      {"Mmax = Pd * a * b / L"},
      {"fmax =Pk * b / (9 * L) * Sqr((a * a + 2 * a * b) ^ 3 / 3) "}},
     {{force(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"1-3", 1, 3, {true, false, false}, LoadKind::Force, GeometryRule::HalfSpan,
     {"RA = Pd", "RB = RA",
      {"Mmax = Pd * a"},
      {"fmax = Pk * a * L * L * (3 - 4 * (a / L) ^ 2) / 24 "}},
     {{force(S(0, 1)), force(S(1, -1))}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"1-4", 1, 4, {true, true, true}, LoadKind::Force, GeometryRule::ThreePartSum,
     {"RA = Pd / L * (2 * c + b)", "RB = Pd / L * (2 * a + b)",
      {"Mmax = Pd * a / L * (2 * c + b)",
       "Mmax = Pd * c / L * (2 * a + b)",
       "Mmax = Pd * a / L * (L - a + c)",
       "Mmax = Pd * c / L * (L + a - c)",
       "Mmax = Pd * (L - c) / L * (L - a + c)",
       "Mmax = Pd * (L - a) / L * (L + a - c)"},
      {"fmax = Pk / (6 * L) * (a * (L - x) * (L * L - a * a - (L - x) ^ 2) + c * x * (L * L - c * c - x * x))(其中x为最大挠度处至A端距离)",
       "fmax = Pk / (6 * L) * x * ((L - a) * (L * L - (L - a) ^ 2 - x * x) + c * (L * L - c * c - x * x))(其中x为最大挠度处至A端距离)",
       "fmax = Pk / (6 * L) * (L - x) * (a * (L * L - a * a - (L - x) ^ 2) + (L - c) * (L * L - (L - c) ^ 2 - (L - x) ^ 2))(其中x为最大挠度处至A端距离)",
       "fmax= Pk * a / (6 * L) * ((2 * a + c) * L * L - 4 * a * a * L + 2 * a ^ 3 - a * a * c - c ^ 3)",
       "fmax= Pk * c / (6 * L) * ((2 * c + a) * L * L - 4 * c * c * L + 2 * c ^ 3 - a * c * c - a ^ 3)",
       "fmax 由弹性曲线求得"}},
     {{force(S(0, 1)), force(S(1, 0, 0, -1))}, {{kA, S(0, 1), "a"}, {S(0, 1), S(0, 1, 1), "b"}, {S(1, 0, 0, -1), kB, "c"}}}},
    {"1-5", 1, 5, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = (N - 1) / 2 * Pd(其中N=L\\c)", "RB = RA",
      {"Mmax = (N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)",
       "Mmax = N / 8 * Pd * L(其中N=L\\c)"},
      {"fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\\c)",
       "fmax = (5 * N * N - 4) / (384 * N) * Pk * L ^ 3(其中N=L\\c)"}},
     {{forceRow(ForceRow::Interior)}, {{kA, S(0, 0, 0, 1), "c"}}}},
    {"1-6", 1, 6, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = N / 2 * Pd(其中N=L\\c)", "RB = RA",
      {"Mmax = (N * N + 1) / (8 * N) * Pd * L(其中N=L\\c)",
       "Mmax = N / 8 * Pd * L(其中N=L\\c)"},
      {"fmax = (5 * N ^ 4 + 2 * N * N + 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\\c)",
       "fmax = (5 * N * N + 2) / (384 * N) * Pk * L ^ 3(其中N=L\\c)"}},
     {{forceRow(ForceRow::Centred)}, {{S(0, 0, 0, 0.5), S(0, 0, 0, 1.5), "c"}}}},
    {"1-7", 1, 7, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 2", "RB = RA",
      {"Mmax = qd * L * L / 8"},
      {"fmax = 5 * qk * L ^ 4 / 384"}},
     {{spread({{kA, 1}, {kB, 1}})}, {}}},
    {"1-8", 1, 8, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = qd * b * b / (2 * L)", "RB = qd * b / 2 * (2 - b / L)",
      {"Mmax = qd * b * b / 8 * (2 - b / L) ^ 2"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{S(1, 0, -1), 1}, {kB, 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"1-9", 1, 9, {true, true, true}, LoadKind::Uniform, GeometryRule::SumPatch,
     {"RA = qd * c * b / L", "RB = qd * c * a / L",
      {"Mmax = qd * c * b / L * (a - 0.5 * c + c * b / (2 * L))"},
      {"fmax = qk * c * L ^ 3 / 384 * (8 - 4 * (c / L) ^ 2 + (c / L) ^ 3)",
       "fmax 由弹性曲线求得"}},
     {{spread({{S(0, 1, 0, -0.5), 1}, {S(0, 1, 0, 0.5), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}, {S(0, 1, 0, -0.5), S(0, 1, 0, 0.5), "c"}}}},
    {"1-10", 1, 10, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = qd * a", "RB = RA",
      {"Mmax = qd * a * a / 2"},
      {"fmax = qk * a * a * L * L / 48 * (3 - 2 * (a / L) ^ 2)"}},
     {{spread({{kA, 1}, {S(0, 1), 1}}), spread({{S(1, -1), 1}, {kB, 1}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"1-11", 1, 11, {true, false, true}, LoadKind::Uniform, GeometryRule::HalfSpanPatch,
     {"RA = qd * c", "RB = RA",
      {"Mmax = qd * c * (a + 0.5 * c)"},
      {"fmax = qk * c * (a + 0.5 * c) / 2 * (L * L / 4 - (a + 0.5 * c) ^ 2 / 3 - c * c / 12)"}},
     {{spread({{S(0, 1), 1}, {S(0, 1, 0, 1), 1}}), spread({{S(1, -1, 0, -1), 1}, {S(1, -1), 1}})}, {{kA, S(0, 1), "a"}, {S(0, 1), S(0, 1, 0, 1), "c"}, {S(1, -1, 0, -1), S(1, -1), "c"}, {S(1, -1), kB, "a"}}}},
    {"1-12", 1, 12, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = qd * (L - a) / 2", "RB = RA",
      {"Mmax = qd * L * L / 24 * (3 - 4 * (a / L) ^ 2)"},
      {"fmax = qk * L ^ 4 / 240 * (25 / 8 - 5 * (a / L) ^ 2 + 2 * (a / L) ^ 4)"}},
     {{spread({{kA, 0}, {S(0, 1), 1}, {S(1, -1), 1}, {kB, 0}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"1-13", 1, 13, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 6", "RB = qd * L / 3",
      {"Mmax = qd * L * L / 15.5884"},
      {"fmax = 0.00652 * qk * L ^ 4"}},
     {{spread({{kA, 0}, {kB, 1}})}, {}}},
    {"1-14", 1, 14, {false, false, false}, LoadKind::Moment, GeometryRule::None,
     {"RA = -Md / L", "RB = -RA",
      {"Mmax = Md"},
      {"fmax = 0.0642 * Mk * L ^ 2"}},
     {{moment(kA)}, {}}},
    {"1-15", 1, 15, {true, true, false}, LoadKind::Moment, GeometryRule::Sum,
     {"RA = -Md / L", "RB = -RA",
      {"Mmax = Md * (L - a) / L",
       "Mmax = -Md * a / L"},
      {"fmax 由弹性曲线求得"}},
     {{moment(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"2-1", 2, 1, {false, false, false}, LoadKind::Force, GeometryRule::None,
     {"RA = 5 / 16 * Pd", "RB = 11 / 16 * Pd",
      {"Mmax = 5 / 32 * Pd * L",
       "Mmax = -3 * Pd * L / 16"},
      {"fmax = 0.00932 * Pk * L ^ 3"}},
     {{force(kMid)}, {}}},
    {"2-2", 2, 2, {true, true, false}, LoadKind::Force, GeometryRule::Sum,
     {"RA = Pd * b * b / (2 * L * L) * (3 - b / L)", "RB = Pd * a / (2 * L) * (3 - (a / L) ^ 2)",
      {"Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L)",
       "Mmax = -Pd * a * b * (L + a) / (2 * L * L)"},
      {"fmax 由弹性曲线求得"}},
     {{force(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"2-3", 2, 3, {true, false, false}, LoadKind::Force, GeometryRule::HalfSpan,
     {"RA = Pd / 2 * (2 - 3 * a / L + 3 * (a / L) ^ 2)", "RB = Pd / 2 * (2 + 3 * a / L - 3 * (a / L) ^ 2)",
      {"Mmax = RA * a",
       "Mmax = -3 * Pd * a * (L - a) / (2 * L)"},
      {"fmax 由弹性曲线求得"}},
     {{force(S(0, 1)), force(S(1, -1))}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"2-4", 2, 4, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = (3 * N * N - 4 * N + 1) / (8 * N) * Pd", "RB = (5 * N * N - 4 * N - 1) / (8 * N) * Pd",
      {"Mmax = -(N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)"},
      {"fmax 由弹性曲线求得"}},
     {{forceRow(ForceRow::Interior)}, {{kA, S(0, 0, 0, 1), "c"}}}},
    {"2-5", 2, 5, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = (6 * N * N - 1) / (16 * N) * Pd", "RB = (10 * N * N + 1) / (16 * N) * Pd",
      {"Mmax = -(2 * N * N + 1) / (16 * N) * Pd * L(其中N=L\\c)"},
      {"fmax 由弹性曲线求得"}},
     {{forceRow(ForceRow::Centred)}, {{S(0, 0, 0, 0.5), S(0, 0, 0, 1.5), "c"}}}},
    {"2-6", 2, 6, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 3 * qd * L / 8", "RB = 5 * qd * L / 8",
      {"Mmax = 9 * qd * L * L / 128",
       "Mmax = -qd * L * L / 8"},
      {"fmax = 0.00542 * qk * L ^ 4"}},
     {{spread({{kA, 1}, {kB, 1}})}, {}}},
    {"2-7", 2, 7, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = qd * a / 8 * (8 - 6 * a / L + (a / L) ^ 3)", "RB = qd * a * a / (8 * L) * (6 - (a / L) ^ 2)",
      {"Mmax = RA ^ 2 / (2 * qd)",
       "Mmax = -qd * a * a / 8 * (2 - α * α)(其中α = a / L)"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{kA, 1}, {S(0, 1), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"2-8", 2, 8, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = qd * b ^ 3 / (8 * L * L) * (4 - b / L)", "RB = qd * b / 8 * (8 - 4 * (b / L) ^ 2 + (b / L) ^ 3)",
      {"Mmax = RA * (a + RA / (2 * qd))",
       "Mmax = -qd * b * b / 8 * (2 - β) ^ 2(其中β = b / L)"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{S(1, 0, -1), 1}, {kB, 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"2-9", 2, 9, {true, true, true}, LoadKind::Uniform, GeometryRule::SumPatch,
     {"RA = qd * c / (8 * L ^ 3) * (12 * b * b * L - 4 * b ^ 3 + a * c * c)", "RB = qd * c - RA",
      {"Mmax = RA * (a - c / 2 + RA / (2 * qd))",
       "Mmax = RA * L - qd * c * b"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{S(0, 1, 0, -0.5), 1}, {S(0, 1, 0, 0.5), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}, {S(0, 1, 0, -0.5), S(0, 1, 0, 0.5), "c"}}}},
    {"2-10", 2, 10, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = qd * L / 8 * (3 - 4 * α + 2 * α * α - α ^ 3)(其中α = a / L)", "RB = qd * L / 8 * (5 - 4 * α - 2 * α * α + α ^ 3)(其中α = a / L)",
      {"Mmax = -qd * L * L / 8 * (1 - 2 * α * α + α ^ 3)(其中α = a / L)"},
      {"fmax = qk * L ^ 4 / 185 * (1 - 0.928 * α ^ 2 - 1.992 * α ^ 3 + 2.261 * α ^ 4)(其中α = a / L)"}},
     {{spread({{kA, 0}, {S(0, 1), 1}, {S(1, -1), 1}, {kB, 0}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"2-11", 2, 11, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 10", "RB = 2 * qd * L / 5",
      {"Mmax = 0.0298 * qd * L * L",
       "Mmax = -qd * L * L / 15"},
      {"fmax = 0.00239 * qk * L ^ 4"}},
     {{spread({{kA, 0}, {kB, 1}})}, {}}},
    {"2-12", 2, 12, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 11 * qd * L / 40", "RB = 9 * qd * L / 40",
      {"Mmax = 0.0423 * qd * L * L",
       "Mmax = -7 * qd * L * L / 120"},
      {"fmax = 0.00305 * qk * L ^ 4"}},
     {{spread({{kA, 1}, {kB, 0}})}, {}}},
    {"2-13", 2, 13, {true, true, false}, LoadKind::Moment, GeometryRule::Sum,
     {"RA = -3 * Md / (2 * L) * (1 - α * α)(其中α = a / L)", "RB = -RA",
      {"Mmax = Md - 3 / 2 * Md * (α - α ^ 3)(其中α = a / L)",
       "Mmax = -3 / 2 * Md * (α - α ^ 3)(其中α = a / L)",
       "Mmax = Md * (3 / 2 * α * α - 1 / 2)(其中α = a / L)"},
      {"fmax 由弹性曲线求得"}},
     {{moment(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"2-14", 2, 14, {false, false, false}, LoadKind::Moment, GeometryRule::None,
     {"RA = -3 * Md / (2 * L)", "RB = -RA",
      {"Mmax = Md"},
      {"fmax = Mk * L * L / 27"}},
     {{moment(kA)}, {}}},
    {"3-1", 3, 1, {false, false, false}, LoadKind::Force, GeometryRule::None,
     {"RA = Pd / 2", "RB = RA",
      {"Mmax = 1 / 8 * Pd * L"},
      {"fmax = Pk * L ^ 3 / 192"}},
     {{force(kMid)}, {}}},
    {"3-2", 3, 2, {true, true, false}, LoadKind::Force, GeometryRule::Sum,
     {"RA = Pd * b * b / L ^ 2 * (1 + 2 * α)(其中α = a / L)", "RB = Pd * a * a / L ^ 2 * (1 + 2 * β)(其中β = b / L)",
      {"Mmax = 2 * Pd * a ^ 2 * b ^ 2 / L ^ 3",
       "Mmax = -Pd * a * b * b / L ^ 2",
       "Mmax = -Pd * a * a * b / L ^ 2"},
      {"fmax = 2 * Pk / 3 * (a ^ 3 * b * b) / (3 * a + b) ^ 2"}},
     {{force(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"3-3", 3, 3, {true, false, false}, LoadKind::Force, GeometryRule::HalfSpan,
     {"RA = Pd", "RB = RA",
      {"Mmax = Pd * a * a / L",
       "Mmax = -Pd * a * (L - a) / L"},
      {"fmax = Pk * a * a * L / 24 * (3 - 4 * a / L)"}},
     {{force(S(0, 1)), force(S(1, -1))}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"3-4", 3, 4, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = (N - 1) / 2 * Pd(其中N=L\\c)", "RB = RA",
      {"Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\\c)",
       "Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\\c)",
       "Mmax = -(N * N - 1) / (12 * N) * Pd * L(其中N=L\\c)"},
      {"fmax = (N ^ 4 - 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\\c)",
       "fmax = N * Pk * L ^ 3 / 384(其中N=L\\c)"}},
     {{forceRow(ForceRow::Interior)}, {{kA, S(0, 0, 0, 1), "c"}}}},
    {"3-5", 3, 5, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = N / 2 * Pd(其中N=L\\c)", "RB = RA",
      {"Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\\c)",
       "Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\\c)",
       "Mmax = -(2 * N * N + 1) / (24 * N) * Pd * L(其中N=L\\c)"},
      {"fmax = (N ^ 4 + 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\\c)",
       "fmax = N * Pk * L ^ 3 / 384(其中N=L\\c)"}},
     {{forceRow(ForceRow::Centred)}, {{S(0, 0, 0, 0.5), S(0, 0, 0, 1.5), "c"}}}},
    {"3-6", 3, 6, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 2", "RB = RA",
      {"Mmax = qd * L * L / 24",
       "Mmax = -qd * L * L / 12"},
      {"fmax = qk * L ^ 4 / 384"}},
     {{spread({{kA, 1}, {kB, 1}})}, {}}},
    {"3-7", 3, 7, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = qd * a / 2 * (2 - 2 * α ^ 2 + α ^ 3)(其中α = a / L)", "RB = qd * a ^ 3 / (2 * L * L) * (2 - α)(其中α = a / L)",
      {"Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α) + RA ^ 2 / (2 * qd)(其中α = a / L)",
       "Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α)(其中α = a / L)"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{kA, 1}, {S(0, 1), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"3-8", 3, 8, {true, true, true}, LoadKind::Uniform, GeometryRule::SumPatch,
     {"RA = qd * c / (4 * L ^ 3) * (12 * b ^ 2 * L - 8 * b ^ 3 + c ^ 2 * L - 2 * b * c ^ 2)", "RB = qd * c - RA",
      {"Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L) + RA * (a - 0.5 * c + RA / (2 * qd))",
       "Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L)",
       "Mmax = -qd * c / (12 * L ^ 2) * (12 * a ^ 2 * b - 3 * a * c ^ 2 + c ^ 2 * L)"},
      {"fmax 由弹性曲线求得"}},
     {{spread({{S(0, 1, 0, -0.5), 1}, {S(0, 1, 0, 0.5), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}, {S(0, 1, 0, -0.5), S(0, 1, 0, 0.5), "c"}}}},
    {"3-9", 3, 9, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = qd * a", "RB = RA",
      {"Mmax = qd * a ^ 3 / (3 * L)",
       "Mmax = -qd * a * a * (3 * L - 2 * a) / (6 * L)"},
      {"fmax = qk * a ^ 3 * L / 24 * (1 - a / L)"}},
     {{spread({{kA, 1}, {S(0, 1), 1}}), spread({{S(1, -1), 1}, {kB, 1}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"3-10", 3, 10, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = qd * L / 2 * (1 - α)(其中α = a / L)", "RB = RA",
      {"Mmax = qd * L ^ 2 / 24 * (1 - 2 * α ^ 3)(其中α = a / L)",
       "Mmax = -qd * L ^ 2 / 12 * (1 - 2 * α ^ 2 + α ^ 3)(其中α = a / L)"},
      {"fmax = qk * L ^ 4 / 480 * (5 / 4 - 5 * (a / L) ^ 3 + 4 * (a / L) ^ 4)"}},
     {{spread({{kA, 0}, {S(0, 1), 1}, {S(1, -1), 1}, {kB, 0}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"3-11", 3, 11, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 3 / 20 * qd * L", "RB = 7 / 20 * qd * L",
      {"Mmax = 0.0214 * qd * L ^ 2",
       "Mmax = -qd * L ^ 2 / 20"},
      {"fmax = 0.00131 * qk * L ^ 4"}},
     {{spread({{kA, 0}, {kB, 1}})}, {}}},
    {"3-12", 3, 12, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 4", "RB = RA",
      {"Mmax = qd * L * L / 32",
       "Mmax = -5 * qd * L * L / 96"},
      {"fmax = 7 / 3840 * qk * L ^ 4"}},
     {{spread({{kA, 0}, {kMid, 1}, {kB, 0}})}, {}}},
    {"3-13", 3, 13, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = qd * L / 4", "RB = RA",
      {"Mmax = qd * L * L / 96",
       "Mmax = -qd * L * L / 32"},
      {"fmax = 3 / 3840 * qk * L ^ 4"}},
     {{spread({{kA, 1}, {kMid, 0}, {kB, 1}})}, {}}},
    {"3-14", 3, 14, {true, true, false}, LoadKind::Moment, GeometryRule::Sum,
     {"RA = -6 * Md * a * b / L ^ 3", "RB = -RA",
      {"Mmax = Md * a / L * (4 - 9 * α + 6 * α ^ 2)(其中α = a / L)",
       "Mmax = -Md * (1 - α) * (1 - 3 * α + 6 * α ^ 2)(其中α = a / L)"},
      {"fmax 由弹性曲线求得"}},
     {{moment(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"4-1", 4, 1, {false, false, false}, LoadKind::Force, GeometryRule::None,
     {"RA = 0", "RB = Pd",
      {"Mmax = -Pd * L"},
      {"fmax = Pk * L ^ 3 / 3"}},
     {{force(kA)}, {}}},
    {"4-2", 4, 2, {true, true, false}, LoadKind::Force, GeometryRule::Sum,
     {"RA = 0", "RB = Pd",
      {"Mmax = -Pd * b"},
      {"fmax = Pk * b * b / 6 * (3 * a + 2 * b)"}},
     {{force(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"4-3", 4, 3, {false, false, true}, LoadKind::Force, GeometryRule::Spacing,
     {"RA = 0", "RB = N * Pd",
      {"Mmax = -(N + 1) / 2 * Pd * L(其中N=L\\c)"},
      {"fmax = (3 * N * N + 4 * N + 1) / (24 * N) * Pk * L ^ 3(其中N=L\\c)"}},
     {{forceRow(ForceRow::FromFreeEnd)}, {{S(1, 0, 0, -1), kB, "c"}}}},
    {"4-4", 4, 4, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 0", "RB = qd * L",
      {"Mmax = -qd * L * L / 2"},
      {"fmax = qk * L ^ 4 / 8"}},
     {{spread({{kA, 1}, {kB, 1}})}, {}}},
    {"4-5", 4, 5, {true, true, true}, LoadKind::Uniform, GeometryRule::SumPatch,
     {"RA = 0", "RB = qd * c",
      {"Mmax = -qd * b * c"},
      {"fmax = qk * c / 24 * (12 * b * b * L - 4 * b ^ 3 + a * c * c)"}},
     {{spread({{S(0, 1, 0, -0.5), 1}, {S(0, 1, 0, 0.5), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}, {S(0, 1, 0, -0.5), S(0, 1, 0, 0.5), "c"}}}},
    {"4-6", 4, 6, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = 0", "RB = qd * a",
      {"Mmax = -qd * a * (b + a / 2)"},
      {"fmax = qk * L ^ 4 / 24 * (3 - 4 * b ^ 3 / L ^ 3 + b ^ 4 / L ^ 4)"}},
     {{spread({{kA, 1}, {S(0, 1), 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"4-7", 4, 7, {true, true, false}, LoadKind::Uniform, GeometryRule::Sum,
     {"RA = 0", "RB = qd * b",
      {"Mmax = -qd * b * b / 2"},
      {"fmax = qk * b ^ 3 / 24 * (4 * a + 3 * b)"}},
     {{spread({{S(1, 0, -1), 1}, {kB, 1}})}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
    {"4-8", 4, 8, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 0", "RB = qd * L / 2",
      {"Mmax = -qd * L * L / 4"},
      {"fmax = 11 * qk * L ^ 4 / 192"}},
     {{spread({{kA, 0}, {kMid, 1}, {kB, 0}})}, {}}},
    {"4-9", 4, 9, {true, false, false}, LoadKind::Uniform, GeometryRule::HalfSpan,
     {"RA = 0", "RB = qd * (L - a)",
      {"Mmax = -qd * L / 2 * (L - a)"},
      {"fmax = qk * L ^ 4 / 24 * (3 - 4 * a / L + 2 * a ^ 2 / L ^ 2 - a ^ 3 / L ^ 3)"}},
     {{spread({{kA, 0}, {S(0, 1), 1}, {S(1, -1), 1}, {kB, 0}})}, {{kA, S(0, 1), "a"}, {S(1, -1), kB, "a"}}}},
    {"4-10", 4, 10, {false, false, false}, LoadKind::Uniform, GeometryRule::None,
     {"RA = 0", "RB = qd * L / 2",
      {"Mmax = -qd * L * L / 6"},
      {"fmax = qk * L ^ 4 / 30"}},
     {{spread({{kA, 0}, {kB, 1}})}, {}}},
    {"4-11", 4, 11, {false, false, false}, LoadKind::Moment, GeometryRule::None,
     {"RA = 0", "RB = 0",
      {"Mmax = -Md"},
      {"fmax = Mk * L * L / 2"}},
     {{moment(kA)}, {}}},
    {"4-12", 4, 12, {true, true, false}, LoadKind::Moment, GeometryRule::Sum,
     {"RA = 0", "RB = 0",
      {"Mmax = -Md"},
      {"fmax = Mk * b * (2 * a + b) / 2"}},
     {{moment(S(0, 1))}, {{kA, S(0, 1), "a"}, {S(1, 0, -1), kB, "b"}}}},
  };
  // clang-format on
}

}  // namespace

// Gives the full name of kinds 1 to 4 for display. The switch has no other labels, so a kind of 0
// or 5 returns an empty string.
std::string supportKindText(int kind) {
  switch (kind) {
    case 1:
      return "简支梁";
    case 2:
      return "一端简支一端固定梁";
    case 3:
      return "两端固定梁";
    case 4:
      return "悬臂梁";
    default:
      return {};
  }
}

// Gives the short tag placed in front of the key to build BeamCase::listText. As with
// supportKindText, a kind outside 1 to 4 gives an empty string, so listText would then equal the
// bare key.
std::string supportKindPrefix(int kind) {
  switch (kind) {
    case 1:
      return "简支";
    case 2:
      return "简/固";
    case 3:
      return "两端固定";
    case 4:
      return "悬挑";
    default:
      return {};
  }
}

// Builds all 55 cases once, in table order, and returns the same vector on every call. Positions
// run 0 to 14 for kind 1, 15 to 28 for kind 2, 29 to 42 for kind 3 and 43 to 54 for kind 4. The
// vector position is therefore not the case number, which BeamCase::number keeps.
const std::vector<BeamCase>& beamCases() {
  // A function-local static, so the lambda runs only on the first call. The language makes
  // concurrent first calls wait for that single initialisation. The vector is const afterwards,
  // and the reference handed out stays valid until the program ends.
  static const std::vector<BeamCase> cases = [] {
    std::vector<BeamCase> out;
    // caseRows builds a fresh vector on each call. The range-for keeps that temporary alive for
    // the whole loop. Binding each row by non-const reference is what lets texts and drawing be
    // moved out below.
    for (auto& row : caseRows()) {
      BeamCase c;
      c.key = row.key;
      // For example, kind 2 with key "2-3" gives the kind-2 prefix followed directly by "2-3",
      // with no separator between them.
      c.listText = supportKindPrefix(row.kind) + row.key;
      // The cast keeps the int as it is. The row's 1 to 4 must therefore be the values of the
      // SupportKind enumerators that closedForm and caseDeflection switch on.
      c.kind = static_cast<SupportKind>(row.kind);
      c.number = row.number;
      c.lengths = row.lengths;
      c.load = row.load;
      c.rule = row.rule;
      // Only texts and drawing are moved, since they hold vectors and strings. The row is not read
      // again after this, so its moved-from lists do no harm.
      c.texts = std::move(row.texts);
      c.drawing = std::move(row.drawing);
      // Every picture shows the span itself under the case's own lengths.
      c.drawing.dimensions.push_back(DimensionLine{kA, kB, "L"});
      // The case is moved into place, so its strings and vectors are built once per row.
      out.push_back(std::move(c));
    }
    // The finished vector becomes the static's value. Its order is the table order of caseRows,
    // kinds 1 to 4 in turn.
    return out;
  }();
  // Every caller receives this same const vector, so no caller can change the table seen by the
  // others.
  return cases;
}

}  // namespace ostrel::singlebeam
