// The case table as the user sees it: keys, list texts, support kinds, lengths, load kinds,
// geometry rules and every display text (blanks included), for all 55 cases in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "singlebeam/beamcases_calc.h"

namespace ostrel::singlebeam {
namespace {

// One expected case, written exactly as the user sees it. Every text field is compared character
// for character, so a leading or trailing blank here must also be in the library's text.
struct CaseRow {
  const char* key;
  const char* listText;
  // The support kind as a plain integer from 1 to 4. It is the same digit that starts the key, for
  // example 3 for "3-7".
  int kind;
  // Only whether 'a', 'b' or 'c' appears is checked, so the order of the letters does not matter.
  // "ac" (case 1-11) needs a and c but not b, and an empty string means the case takes L alone.
  const char* lengths;  // the lengths besides L that the case takes
  // Checked against both the BeamCase field and the caseLoadKind lookup by key.
  LoadKind load;
  GeometryRule rule;
  // Matched against bc.texts.ra; the rb field below is matched against bc.texts.rb in the same
  // way.
  const char* ra;
  const char* rb;
  // Every candidate moment text, in order. Vector equality needs the same count and the same text
  // at each position, so both the order and the number of entries matter.
  std::vector<std::string> mmax;
  // Deflection texts, compared like mmax. In 1-9, for example, there are two entries, and both
  // must be present in this order.
  std::vector<std::string> fmax;
};

// Builds the expected table once, on the first call, as a function-local static, so every test
// shares the same rows and the returned reference stays valid. Rows run in list order: kind 1 has
// 15 cases, kind 2 has 14, kind 3 has 14 and kind 4 has 12, which makes 55 rows. The tests index
// this table and beamCases() side by side, so moving a row here breaks the match unless the
// library moves the same case.
const std::vector<CaseRow>& expectedCases() {
  // clang-format off
  static const std::vector<CaseRow> rows = {
    {"1-1", "简支1-1", 1, "", LoadKind::Force, GeometryRule::None, "RA = RB", "RB = Pd / 2",
     {"Mmax = Pd * L / 4"},
     {"fmax = Pk * L ^ 3 / 48"}},
    {"1-2", "简支1-2", 1, "ab", LoadKind::Force, GeometryRule::Sum, " RA = Pd * b / L", "RB = Pd * a / L",
     {"Mmax = Pd * a * b / L"},
     {"fmax =Pk * b / (9 * L) * Sqr((a * a + 2 * a * b) ^ 3 / 3) "}},
    {"1-3", "简支1-3", 1, "a", LoadKind::Force, GeometryRule::HalfSpan, "RA = Pd", "RB = RA",
     {"Mmax = Pd * a"},
     {"fmax = Pk * a * L * L * (3 - 4 * (a / L) ^ 2) / 24 "}},
    // The last four: the forces as they stand when b does not close the span, in order and in the
    // other order.
    {"1-4", "简支1-4", 1, "abc", LoadKind::Force, GeometryRule::ThreePartSum, "RA = Pd / L * (2 * c + b)", "RB = Pd / L * (2 * a + b)",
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
    {"1-5", "简支1-5", 1, "c", LoadKind::Force, GeometryRule::Spacing, "RA = (N - 1) / 2 * Pd(其中N=L\\c)", "RB = RA",
     {"Mmax = (N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)",
      "Mmax = N / 8 * Pd * L(其中N=L\\c)"},
     {"fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\\c)",
      "fmax = (5 * N * N - 4) / (384 * N) * Pk * L ^ 3(其中N=L\\c)"}},
    {"1-6", "简支1-6", 1, "c", LoadKind::Force, GeometryRule::Spacing, "RA = N / 2 * Pd(其中N=L\\c)", "RB = RA",
     {"Mmax = (N * N + 1) / (8 * N) * Pd * L(其中N=L\\c)",
      "Mmax = N / 8 * Pd * L(其中N=L\\c)"},
     {"fmax = (5 * N ^ 4 + 2 * N * N + 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\\c)",
      "fmax = (5 * N * N + 2) / (384 * N) * Pk * L ^ 3(其中N=L\\c)"}},
    {"1-7", "简支1-7", 1, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 2", "RB = RA",
     {"Mmax = qd * L * L / 8"},
     {"fmax = 5 * qk * L ^ 4 / 384"}},
    {"1-8", "简支1-8", 1, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = qd * b * b / (2 * L)", "RB = qd * b / 2 * (2 - b / L)",
     {"Mmax = qd * b * b / 8 * (2 - b / L) ^ 2"},
     {"fmax 由弹性曲线求得"}},
    {"1-9", "简支1-9", 1, "abc", LoadKind::Uniform, GeometryRule::SumPatch, "RA = qd * c * b / L", "RB = qd * c * a / L",
     {"Mmax = qd * c * b / L * (a - 0.5 * c + c * b / (2 * L))"},
     // The formula holds for a patch at midspan; elsewhere the elastic curve gives the deflection.
     {"fmax = qk * c * L ^ 3 / 384 * (8 - 4 * (c / L) ^ 2 + (c / L) ^ 3)",
      "fmax 由弹性曲线求得"}},
    {"1-10", "简支1-10", 1, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = qd * a", "RB = RA",
     {"Mmax = qd * a * a / 2"},
     {"fmax = qk * a * a * L * L / 48 * (3 - 2 * (a / L) ^ 2)"}},
    {"1-11", "简支1-11", 1, "ac", LoadKind::Uniform, GeometryRule::HalfSpanPatch, "RA = qd * c", "RB = RA",
     {"Mmax = qd * c * (a + 0.5 * c)"},
     {"fmax = qk * c * (a + 0.5 * c) / 2 * (L * L / 4 - (a + 0.5 * c) ^ 2 / 3 - c * c / 12)"}},
    {"1-12", "简支1-12", 1, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = qd * (L - a) / 2", "RB = RA",
     {"Mmax = qd * L * L / 24 * (3 - 4 * (a / L) ^ 2)"},
     {"fmax = qk * L ^ 4 / 240 * (25 / 8 - 5 * (a / L) ^ 2 + 2 * (a / L) ^ 4)"}},
    {"1-13", "简支1-13", 1, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 6", "RB = qd * L / 3",
     {"Mmax = qd * L * L / 15.5884"},
     {"fmax = 0.00652 * qk * L ^ 4"}},
    {"1-14", "简支1-14", 1, "", LoadKind::Moment, GeometryRule::None, "RA = -Md / L", "RB = -RA",
     {"Mmax = Md"},
     {"fmax = 0.0642 * Mk * L ^ 2"}},
    // The moment pulls A down as in 1-14 (the tabulated "RA = Md / L" had the sign of neither
    // diagram), and the moment of a section beside it is the larger side of its step, not Md.
    {"1-15", "简支1-15", 1, "ab", LoadKind::Moment, GeometryRule::Sum, "RA = -Md / L", "RB = -RA",
     {"Mmax = Md * (L - a) / L",
      "Mmax = -Md * a / L"},
     {"fmax 由弹性曲线求得"}},
    {"2-1", "简/固2-1", 2, "", LoadKind::Force, GeometryRule::None, "RA = 5 / 16 * Pd", "RB = 11 / 16 * Pd",
     {"Mmax = 5 / 32 * Pd * L",
      "Mmax = -3 * Pd * L / 16"},
     {"fmax = 0.00932 * Pk * L ^ 3"}},
    {"2-2", "简/固2-2", 2, "ab", LoadKind::Force, GeometryRule::Sum, "RA = Pd * b * b / (2 * L * L) * (3 - b / L)", "RB = Pd * a / (2 * L) * (3 - (a / L) ^ 2)",
     {"Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L)",
      "Mmax = -Pd * a * b * (L + a) / (2 * L * L)"},
     {"fmax 由弹性曲线求得"}},
    {"2-3", "简/固2-3", 2, "a", LoadKind::Force, GeometryRule::HalfSpan, "RA = Pd / 2 * (2 - 3 * a / L + 3 * (a / L) ^ 2)", "RB = Pd / 2 * (2 + 3 * a / L - 3 * (a / L) ^ 2)",
     {"Mmax = RA * a",
      "Mmax = -3 * Pd * a * (L - a) / (2 * L)"},
     {"fmax 由弹性曲线求得"}},
    {"2-4", "简/固2-4", 2, "c", LoadKind::Force, GeometryRule::Spacing, "RA = (3 * N * N - 4 * N + 1) / (8 * N) * Pd", "RB = (5 * N * N - 4 * N - 1) / (8 * N) * Pd",
     {"Mmax = -(N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)"},
     {"fmax 由弹性曲线求得"}},
    {"2-5", "简/固2-5", 2, "c", LoadKind::Force, GeometryRule::Spacing, "RA = (6 * N * N - 1) / (16 * N) * Pd", "RB = (10 * N * N + 1) / (16 * N) * Pd",
     {"Mmax = -(2 * N * N + 1) / (16 * N) * Pd * L(其中N=L\\c)"},
     {"fmax 由弹性曲线求得"}},
    {"2-6", "简/固2-6", 2, "", LoadKind::Uniform, GeometryRule::None, "RA = 3 * qd * L / 8", "RB = 5 * qd * L / 8",
     {"Mmax = 9 * qd * L * L / 128",
      "Mmax = -qd * L * L / 8"},
     {"fmax = 0.00542 * qk * L ^ 4"}},
    {"2-7", "简/固2-7", 2, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = qd * a / 8 * (8 - 6 * a / L + (a / L) ^ 3)", "RB = qd * a * a / (8 * L) * (6 - (a / L) ^ 2)",
     {"Mmax = RA ^ 2 / (2 * qd)",
      "Mmax = -qd * a * a / 8 * (2 - α * α)(其中α = a / L)"},
     {"fmax 由弹性曲线求得"}},
    {"2-8", "简/固2-8", 2, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = qd * b ^ 3 / (8 * L * L) * (4 - b / L)", "RB = qd * b / 8 * (8 - 4 * (b / L) ^ 2 + (b / L) ^ 3)",
     {"Mmax = RA * (a + RA / (2 * qd))",
      "Mmax = -qd * b * b / 8 * (2 - β) ^ 2(其中β = b / L)"},
     {"fmax 由弹性曲线求得"}},
    {"2-9", "简/固2-9", 2, "abc", LoadKind::Uniform, GeometryRule::SumPatch, "RA = qd * c / (8 * L ^ 3) * (12 * b * b * L - 4 * b ^ 3 + a * c * c)", "RB = qd * c - RA",
     {"Mmax = RA * (a - c / 2 + RA / (2 * qd))",
      "Mmax = RA * L - qd * c * b"},
     {"fmax 由弹性曲线求得"}},
    {"2-10", "简/固2-10", 2, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = qd * L / 8 * (3 - 4 * α + 2 * α * α - α ^ 3)(其中α = a / L)", "RB = qd * L / 8 * (5 - 4 * α - 2 * α * α + α ^ 3)(其中α = a / L)",
     {"Mmax = -qd * L * L / 8 * (1 - 2 * α * α + α ^ 3)(其中α = a / L)"},
     {"fmax = qk * L ^ 4 / 185 * (1 - 0.928 * α ^ 2 - 1.992 * α ^ 3 + 2.261 * α ^ 4)(其中α = a / L)"}},
    {"2-11", "简/固2-11", 2, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 10", "RB = 2 * qd * L / 5",
     {"Mmax = 0.0298 * qd * L * L",
      "Mmax = -qd * L * L / 15"},
     {"fmax = 0.00239 * qk * L ^ 4"}},
    {"2-12", "简/固2-12", 2, "", LoadKind::Uniform, GeometryRule::None, "RA = 11 * qd * L / 40", "RB = 9 * qd * L / 40",
     {"Mmax = 0.0423 * qd * L * L",
      "Mmax = -7 * qd * L * L / 120"},
     {"fmax = 0.00305 * qk * L ^ 4"}},
    {"2-13", "简/固2-13", 2, "ab", LoadKind::Moment, GeometryRule::Sum, "RA = -3 * Md / (2 * L) * (1 - α * α)(其中α = a / L)", "RB = -RA",
     {"Mmax = Md - 3 / 2 * Md * (α - α ^ 3)(其中α = a / L)",
      "Mmax = -3 / 2 * Md * (α - α ^ 3)(其中α = a / L)",
      "Mmax = Md * (3 / 2 * α * α - 1 / 2)(其中α = a / L)"},
     {"fmax 由弹性曲线求得"}},
    {"2-14", "简/固2-14", 2, "", LoadKind::Moment, GeometryRule::None, "RA = -3 * Md / (2 * L)", "RB = -RA",
     {"Mmax = Md"},
     {"fmax = Mk * L * L / 27"}},
    {"3-1", "两端固定3-1", 3, "", LoadKind::Force, GeometryRule::None, "RA = Pd / 2", "RB = RA",
     {"Mmax = 1 / 8 * Pd * L"},
     {"fmax = Pk * L ^ 3 / 192"}},
    {"3-2", "两端固定3-2", 3, "ab", LoadKind::Force, GeometryRule::Sum, "RA = Pd * b * b / L ^ 2 * (1 + 2 * α)(其中α = a / L)", "RB = Pd * a * a / L ^ 2 * (1 + 2 * β)(其中β = b / L)",
     {"Mmax = 2 * Pd * a ^ 2 * b ^ 2 / L ^ 3",
      "Mmax = -Pd * a * b * b / L ^ 2",
      "Mmax = -Pd * a * a * b / L ^ 2"},
     {"fmax = 2 * Pk / 3 * (a ^ 3 * b * b) / (3 * a + b) ^ 2"}},
    {"3-3", "两端固定3-3", 3, "a", LoadKind::Force, GeometryRule::HalfSpan, "RA = Pd", "RB = RA",
     {"Mmax = Pd * a * a / L",
      "Mmax = -Pd * a * (L - a) / L"},
     {"fmax = Pk * a * a * L / 24 * (3 - 4 * a / L)"}},
    {"3-4", "两端固定3-4", 3, "c", LoadKind::Force, GeometryRule::Spacing, "RA = (N - 1) / 2 * Pd(其中N=L\\c)", "RB = RA",
     {"Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\\c)",
      "Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\\c)",
      "Mmax = -(N * N - 1) / (12 * N) * Pd * L(其中N=L\\c)"},
     {"fmax = (N ^ 4 - 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\\c)",
      "fmax = N * Pk * L ^ 3 / 384(其中N=L\\c)"}},
    {"3-5", "两端固定3-5", 3, "c", LoadKind::Force, GeometryRule::Spacing, "RA = N / 2 * Pd(其中N=L\\c)", "RB = RA",
     {"Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\\c)",
      "Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\\c)",
      "Mmax = -(2 * N * N + 1) / (24 * N) * Pd * L(其中N=L\\c)"},
     {"fmax = (N ^ 4 + 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\\c)",
      "fmax = N * Pk * L ^ 3 / 384(其中N=L\\c)"}},
    {"3-6", "两端固定3-6", 3, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 2", "RB = RA",
     {"Mmax = qd * L * L / 24",
      "Mmax = -qd * L * L / 12"},
     {"fmax = qk * L ^ 4 / 384"}},
    {"3-7", "两端固定3-7", 3, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = qd * a / 2 * (2 - 2 * α ^ 2 + α ^ 3)(其中α = a / L)", "RB = qd * a ^ 3 / (2 * L * L) * (2 - α)(其中α = a / L)",
     {"Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α) + RA ^ 2 / (2 * qd)(其中α = a / L)",
      "Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α)(其中α = a / L)"},
     {"fmax 由弹性曲线求得"}},
    {"3-8", "两端固定3-8", 3, "abc", LoadKind::Uniform, GeometryRule::SumPatch, "RA = qd * c / (4 * L ^ 3) * (12 * b ^ 2 * L - 8 * b ^ 3 + c ^ 2 * L - 2 * b * c ^ 2)", "RB = qd * c - RA",
     {"Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L) + RA * (a - 0.5 * c + RA / (2 * qd))",
      "Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L)",
      "Mmax = -qd * c / (12 * L ^ 2) * (12 * a ^ 2 * b - 3 * a * c ^ 2 + c ^ 2 * L)"},
     {"fmax 由弹性曲线求得"}},
    {"3-9", "两端固定3-9", 3, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = qd * a", "RB = RA",
     {"Mmax = qd * a ^ 3 / (3 * L)",
      "Mmax = -qd * a * a * (3 * L - 2 * a) / (6 * L)"},
     {"fmax = qk * a ^ 3 * L / 24 * (1 - a / L)"}},
    {"3-10", "两端固定3-10", 3, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = qd * L / 2 * (1 - α)(其中α = a / L)", "RB = RA",
     {"Mmax = qd * L ^ 2 / 24 * (1 - 2 * α ^ 3)(其中α = a / L)",
      "Mmax = -qd * L ^ 2 / 12 * (1 - 2 * α ^ 2 + α ^ 3)(其中α = a / L)"},
     {"fmax = qk * L ^ 4 / 480 * (5 / 4 - 5 * (a / L) ^ 3 + 4 * (a / L) ^ 4)"}},
    {"3-11", "两端固定3-11", 3, "", LoadKind::Uniform, GeometryRule::None, "RA = 3 / 20 * qd * L", "RB = 7 / 20 * qd * L",
     {"Mmax = 0.0214 * qd * L ^ 2",
      "Mmax = -qd * L ^ 2 / 20"},
     {"fmax = 0.00131 * qk * L ^ 4"}},
    {"3-12", "两端固定3-12", 3, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 4", "RB = RA",
     {"Mmax = qd * L * L / 32",
      "Mmax = -5 * qd * L * L / 96"},
     {"fmax = 7 / 3840 * qk * L ^ 4"}},
    {"3-13", "两端固定3-13", 3, "", LoadKind::Uniform, GeometryRule::None, "RA = qd * L / 4", "RB = RA",
     {"Mmax = qd * L * L / 96",
      "Mmax = -qd * L * L / 32"},
     {"fmax = 3 / 3840 * qk * L ^ 4"}},
    {"3-14", "两端固定3-14", 3, "ab", LoadKind::Moment, GeometryRule::Sum, "RA = -6 * Md * a * b / L ^ 3", "RB = -RA",
     {"Mmax = Md * a / L * (4 - 9 * α + 6 * α ^ 2)(其中α = a / L)",
      "Mmax = -Md * (1 - α) * (1 - 3 * α + 6 * α ^ 2)(其中α = a / L)"},
     {"fmax 由弹性曲线求得"}},
    {"4-1", "悬挑4-1", 4, "", LoadKind::Force, GeometryRule::None, "RA = 0", "RB = Pd",
     {"Mmax = -Pd * L"},
     {"fmax = Pk * L ^ 3 / 3"}},
    {"4-2", "悬挑4-2", 4, "ab", LoadKind::Force, GeometryRule::Sum, "RA = 0", "RB = Pd",
     {"Mmax = -Pd * b"},
     {"fmax = Pk * b * b / 6 * (3 * a + 2 * b)"}},
    {"4-3", "悬挑4-3", 4, "c", LoadKind::Force, GeometryRule::Spacing, "RA = 0", "RB = N * Pd",
     {"Mmax = -(N + 1) / 2 * Pd * L(其中N=L\\c)"},
     {"fmax = (3 * N * N + 4 * N + 1) / (24 * N) * Pk * L ^ 3(其中N=L\\c)"}},
    {"4-4", "悬挑4-4", 4, "", LoadKind::Uniform, GeometryRule::None, "RA = 0", "RB = qd * L",
     {"Mmax = -qd * L * L / 2"},
     {"fmax = qk * L ^ 4 / 8"}},
    {"4-5", "悬挑4-5", 4, "abc", LoadKind::Uniform, GeometryRule::SumPatch, "RA = 0", "RB = qd * c",
     {"Mmax = -qd * b * c"},
     {"fmax = qk * c / 24 * (12 * b * b * L - 4 * b ^ 3 + a * c * c)"}},
    {"4-6", "悬挑4-6", 4, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = 0", "RB = qd * a",
     {"Mmax = -qd * a * (b + a / 2)"},
     {"fmax = qk * L ^ 4 / 24 * (3 - 4 * b ^ 3 / L ^ 3 + b ^ 4 / L ^ 4)"}},
    {"4-7", "悬挑4-7", 4, "ab", LoadKind::Uniform, GeometryRule::Sum, "RA = 0", "RB = qd * b",
     {"Mmax = -qd * b * b / 2"},
     {"fmax = qk * b ^ 3 / 24 * (4 * a + 3 * b)"}},
    {"4-8", "悬挑4-8", 4, "", LoadKind::Uniform, GeometryRule::None, "RA = 0", "RB = qd * L / 2",
     {"Mmax = -qd * L * L / 4"},
     {"fmax = 11 * qk * L ^ 4 / 192"}},
    {"4-9", "悬挑4-9", 4, "a", LoadKind::Uniform, GeometryRule::HalfSpan, "RA = 0", "RB = qd * (L - a)",
     {"Mmax = -qd * L / 2 * (L - a)"},
     {"fmax = qk * L ^ 4 / 24 * (3 - 4 * a / L + 2 * a ^ 2 / L ^ 2 - a ^ 3 / L ^ 3)"}},
    {"4-10", "悬挑4-10", 4, "", LoadKind::Uniform, GeometryRule::None, "RA = 0", "RB = qd * L / 2",
     {"Mmax = -qd * L * L / 6"},
     {"fmax = qk * L ^ 4 / 30"}},
    {"4-11", "悬挑4-11", 4, "", LoadKind::Moment, GeometryRule::None, "RA = 0", "RB = 0",
     {"Mmax = -Md"},
     {"fmax = Mk * L * L / 2"}},
    {"4-12", "悬挑4-12", 4, "ab", LoadKind::Moment, GeometryRule::Sum, "RA = 0", "RB = 0",
     {"Mmax = -Md"},
     {"fmax = Mk * b * (2 * a + b) / 2"}},
  };
  // clang-format on
  return rows;
}

// Walks this table and beamCases() by the same index, so each case's data and its position in the
// list are checked together.
TEST(BeamCaseTable, EveryCaseHasItsKeyKindLengthsLoadRuleAndTexts) {
  const auto& rows = expectedCases();
  // ASSERT rather than EXPECT: if the sizes differ, the test stops before beamCases()[i] could
  // read past the end of the shorter table.
  ASSERT_EQ(beamCases().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const CaseRow& row = rows[i];
    // Adds the key to every failure reported inside this iteration, so a mismatch names its case.
    SCOPED_TRACE(row.key);
    const BeamCase& bc = beamCases()[i];
    EXPECT_EQ(bc.key, row.key);
    EXPECT_EQ(bc.listText, row.listText);
    // The library's kind is cast to int so it can be compared with the integer in the row.
    EXPECT_EQ(static_cast<int>(bc.kind), row.kind);
    // Copied into a std::string so that find can be used. A null pointer is never passed, because
    // every row gives at least an empty string.
    const std::string lengths = row.lengths;
    // For "abc" (case 1-4) all three flags must be true. For "a" (case 1-3), a must be true while
    // b and c must be false.
    EXPECT_EQ(bc.lengths.a, lengths.find('a') != std::string::npos);
    EXPECT_EQ(bc.lengths.b, lengths.find('b') != std::string::npos);
    EXPECT_EQ(bc.lengths.c, lengths.find('c') != std::string::npos);
    EXPECT_EQ(bc.load, row.load);
    EXPECT_EQ(bc.rule, row.rule);
    EXPECT_EQ(bc.texts.ra, row.ra);
    EXPECT_EQ(bc.texts.rb, row.rb);
    // Compares two vectors of std::string by size and then element by element.
    EXPECT_EQ(bc.texts.mmax, row.mmax);
    EXPECT_EQ(bc.texts.fmax, row.fmax);
    // The number is the case's place in its kind's list and the picture's number.
    EXPECT_EQ(std::to_string(bc.number), std::string(row.key).substr(2));
    // The lookups by key must agree with the table row. For "1-15", the number 15 matches
    // substr(2), which works because every kind is one digit followed by '-'.
    EXPECT_EQ(casePictureNumber(row.key), bc.number);
    EXPECT_EQ(caseListText(row.key), row.listText);
    EXPECT_EQ(caseLoadKind(row.key), row.load);
  }
}

// Checks the per-kind lists and the kind texts, including kinds outside 1 to 4.
TEST(BeamCaseTable, KindsListTheirCasesInOrder) {
  // Case counts for kinds 1 to 4, read at counts[kind - 1]. They sum to 55, the size of the full
  // table.
  const int counts[] = {15, 14, 14, 12};
  for (int kind = 1; kind <= 4; ++kind) {
    // Returns pointers into the case table, so each key is read through ->.
    const auto list = casesOfKind(kind);
    // The failure message carries the kind. ASSERT stops this test before the inner loop can run
    // on a list of the wrong length.
    ASSERT_EQ(static_cast<int>(list.size()), counts[kind - 1]) << kind;
    // The cases must be numbered from 1 without gaps in list order. For kind 2 at i = 0 the
    // expected key is "2-1", and at i = 13 it is "2-14".
    for (size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(list[i]->key, std::to_string(kind) + "-" + std::to_string(i + 1));
  }
  // Kinds 0 and 5 lie just outside the range 1 to 4, and each gives an empty list rather than a
  // failure.
  EXPECT_TRUE(casesOfKind(0).empty());
  EXPECT_TRUE(casesOfKind(5).empty());
  // The prefix "简/固" is the same text that starts every kind-2 list text, such as "简/固2-1". Kind 5
  // gets an empty support text.
  EXPECT_EQ(supportKindText(2), "一端简支一端固定梁");
  EXPECT_EQ(supportKindPrefix(2), "简/固");
  EXPECT_EQ(supportKindText(4), "悬臂梁");
  EXPECT_EQ(supportKindText(5), "");
}

// A key is found only when it matches a table key exactly: no trimming, no leading zeros and no
// other separator. "4-13" and "2-15" are one past the last case of kinds 4 and 2. Every lookup
// then returns its empty value.
TEST(BeamCaseTable, KeysAreExactTexts) {
  for (const char* key : {"", "1-", "1-01", " 1-1", "1-1 ", "5-1", "4-13", "2-15", "1_1"}) {
    SCOPED_TRACE(key);
    // For an unknown key, each lookup gives its empty value: a null case, an empty list text,
    // picture number 0 and no lengths.
    EXPECT_EQ(findBeamCase(key), nullptr);
    EXPECT_EQ(caseListText(key), "");
    EXPECT_EQ(casePictureNumber(key), 0);
    // For an unknown key, none of a, b or c may be reported as used.
    const LengthsUsed used = caseLengthsUsed(key);
    EXPECT_FALSE(used.a || used.b || used.c);
  }
}

// Every picture must show the lengths its case takes, and nothing else besides L.
TEST(BeamCaseTable, PicturesDimensionTheLengthsTheCaseTakes) {
  // The check runs over the library's own table, so it covers every case, including any that the
  // expected rows above might not list.
  for (const BeamCase& bc : beamCases()) {
    SCOPED_TRACE(bc.key);
    // Indexed by letter minus 'a': 'a' is 0, 'b' is 1 and 'c' is 2.
    bool shown[3] = {false, false, false};
    bool spanShown = false;
    // Each dimension label must be either "L" or a single letter from 'a' to 'c'. Anything else,
    // such as "d" or "a1", is reported through ADD_FAILURE, and the loop keeps checking the
    // remaining labels.
    for (const auto& d : bc.drawing.dimensions) {
      if (d.label == "L")
        spanShown = true;
      else if (d.label.size() == 1 && d.label[0] >= 'a' && d.label[0] <= 'c')
        shown[d.label[0] - 'a'] = true;
      else
        ADD_FAILURE() << "label " << d.label;
    }
    // Every picture has to dimension the span L, even for cases that take no other length.
    EXPECT_TRUE(spanShown);
    // The check runs both ways: a length is drawn if and only if the case takes it. A dimension
    // repeated in the picture only sets the same flag again.
    EXPECT_EQ(shown[0], bc.lengths.a);
    EXPECT_EQ(shown[1], bc.lengths.b);
    EXPECT_EQ(shown[2], bc.lengths.c);
    // Every picture has to draw at least one load.
    EXPECT_FALSE(bc.drawing.loads.empty());
  }
}

}  // namespace
}  // namespace ostrel::singlebeam
