// Whatever lengths and loads are typed, in any case, the check and the diagrams hold only finite
// numbers, or refuse: nothing shown ever reads "nan" or "inf".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "singlebeam/diagram_calc.h"
#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {
namespace {

// Fails on any of the four spellings that a formatted non-finite double may take, found anywhere
// in the text; a word that merely contains "inf" would also fail it.
bool clean(const std::string& s) {
  return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos &&
         s.find("NaN") == std::string::npos && s.find("INF") == std::string::npos;
}

// One geometry row: a label for failure messages and the lengths L, a, b, c that are handed
// unchanged to every case.
struct BadGeometry {
  const char* name;
  CaseLengths g;
};

// 1e300 makes any product such as L cubed overflow a double, so these rows reach infinity unless
// the code refuses first; 1e-9 as c makes any count L / c enormous.
const BadGeometry kBadGeometries[] = {
    {"zero_everything", {0.0001, 0.0001, 0.0001, 0.0001}},
    {"negative_span", {-6, 2, 2, 1}},
    {"negative_parts", {6, -2, -3, -1}},
    {"parts_outside_the_span", {6, 9, 12, 20}},
    {"huge_span", {1e300, 1, 1, 1}},
    {"huge_parts", {6, 1e300, 1e300, 1e300}},
    {"tiny_spacing", {6, 2, 2, 1e-9}},
};

// One row sets the point force, the distributed load and the moment together, so each case meets a
// load of its own kind in every non-zero row.
struct Loads {
  const char* name;
  double P, q, M;
};

const Loads kLoads[] = {
    {"ordinary", 36, 6, 108},
    {"zero", 0, 0, 0},
    {"negative", -36, -6, -108},
    {"huge", 1e300, 1e300, 1e300},
    {"huge_negative", -1e300, -1e300, -1e300},
};

// Builds the input as the window would hand it over; kind is the leading digit of the key, so
// "2-4" gives 2. The section values are fixed and ordinary, so only lengths and loads vary.
BeamInput input(const BeamCase& bc, const CaseLengths& g, const Loads& l) {
  BeamInput in;
  in.key = bc.key;
  in.kind = static_cast<int>(bc.key[0] - '0');
  in.lengths = g;
  // P, q and M each open a group of four values, the other three always 0, 1, 1; Total_Load forms
  // the totals from this array.
  in.loads = {l.P, 0, 1, 1, l.q, 0, 1, 1, l.M, 0, 1, 1};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  return in;
}

// ASSERT stops at the first non-finite point of a curve, because later points add nothing; marks
// use EXPECT, so every bad label is reported with its text.
void expectClean(const DiagramCurve& c, const std::string& where) {
  for (const DiagramPoint& p : c.points) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.value)) << where << " " << c.title;
  }
  for (const DiagramMark& m : c.marks) {
    EXPECT_TRUE(std::isfinite(m.at.x) && std::isfinite(m.at.value)) << where << " " << m.text;
    EXPECT_TRUE(clean(m.text)) << where << " " << m.text;
  }
}

// Each library case meets 7 geometries × 5 load rows, which is 35 inputs per case.
TEST(SingleBeamBadInput, EveryCaseGivesFiniteTextsAndDiagramsOrAnInputError) {
  int refused = 0;
  int computed = 0;
  for (const BeamCase& bc : beamCases()) {
    for (const BadGeometry& g : kBadGeometries) {
      for (const Loads& l : kLoads) {
        const std::string where = bc.key + std::string(" ") + g.name + " " + l.name;
        BeamInput in = input(bc, g.g, l);
        // An empty previous result is passed, so a refused run must leave calculated false rather
        // than carry anything over.
        const Outcome<BeamCheckResult> c = Calculate(in, {});
        if (!c.ok()) {
          ++refused;
          EXPECT_FALSE(c.result.calculated) << where;
          EXPECT_FALSE(c.ok()) << where;
        } else {
          ++computed;
          const BeamCheckResult& r = c.result;
          // Every text of the result is scanned, including those of its forces and deflection
          // parts.
          for (const std::string* t :
               {&r.raText, &r.rbText, &r.mmaxText, &r.sigmaText, &r.tauAText, &r.tauBText, &r.fmaxText, &r.rText,
                &r.message, &r.forces.raText, &r.forces.rbText, &r.forces.mmaxText, &r.deflection.text})
            EXPECT_TRUE(clean(*t)) << where << ": " << *t;
        }
        // The diagrams are built whether or not Calculate refused; they need only be finite when
        // they report ok.
        const BeamDiagrams d = buildDiagrams(in);
        if (d.ok) {
          EXPECT_TRUE(std::isfinite(d.L)) << where;
          expectClean(d.shear, where);
          expectClean(d.moment, where);
          expectClean(d.deflection, where);
        }
      }
    }
  }
  // Both ways out are exercised: the ordinary rows compute, the 1e300 rows are refused.
  EXPECT_GT(refused, 0);
  EXPECT_GT(computed, 0);
}

// Sizes no beam has are refused before anything is formed; the guards of 0 for Ix, Wx and tw (held
// as 0.0001, which fails the check) stay, as does a length the case does not use.
struct Size {
  // Each row changes one field of an otherwise ordinary 1-2 input and says whether that change
  // must be refused.
  const char* name;
  void (*change)(BeamInput&);
  bool refused;
};

const Size kSizes[] = {
    {"negative_span", [](BeamInput& in) { in.lengths.L = -6; }, true},
    {"zero_span", [](BeamInput& in) { in.lengths.L = 0; }, true},
    {"negative_a", [](BeamInput& in) { in.lengths.a = -2; }, true},
    {"negative_b", [](BeamInput& in) { in.lengths.b = -4; }, true},
    {"negative_c_not_used", [](BeamInput& in) { in.lengths.c = -1; }, false},
    {"negative_Ix", [](BeamInput& in) { in.Ix = -11221.81; }, true},
    {"negative_Wx", [](BeamInput& in) { in.Wx = -641.24; }, true},
    {"negative_tw", [](BeamInput& in) { in.tw = -6; }, true},
    {"negative_gamma_x", [](BeamInput& in) { in.gammaX = -1.05f; }, true},
    {"zero_Sx", [](BeamInput& in) { in.Sx = 0; }, true},
    {"zero_tf", [](BeamInput& in) { in.tf = 0; }, true},
    {"zero_Ix_guarded", [](BeamInput& in) { in.Ix = 0; }, false},
    {"zero_Wx_guarded", [](BeamInput& in) { in.Wx = 0; }, false},
    {"zero_tw_guarded", [](BeamInput& in) { in.tw = 0; }, false},
    {"tiny_span",
     [](BeamInput& in) {
       // A span of 0.0003 is tiny but positive, so it must compute and not be refused.
       in.lengths = {0.0003, 0.0001, 0.0002, 0};
     },
     false},
};

// The input is rebuilt for every row, so one change never leaks into the next. previous carries a
// marker text, so a refused run can be seen handing back the earlier result untouched.
TEST(SingleBeamBadInput, SizesNoBeamHasAreAnInputError) {
  // With L = 6, a = 2, b = 4 the span is closed exactly, so only the changed field decides.
  const BeamCase& bc = *findBeamCase("1-2");
  const Loads ordinary{"ordinary", 36, 6, 108};
  BeamCheckResult previous;
  previous.raText = "earlier";
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.name);
    BeamInput in = input(bc, {6, 2, 4, 0.0001}, ordinary);
    size.change(in);
    // The standalone size check and Calculate must agree row by row.
    EXPECT_EQ(sizesMakeABeam(in), !size.refused);
    const Outcome<BeamCheckResult> c = Calculate(in, previous);
    EXPECT_EQ(c.ok(), !size.refused);
    if (size.refused) {
      EXPECT_EQ(c.result.raText, "earlier");
    }
  }
}

// A negative span used to pass every check with "ok!" beside a diagram that refused it.
TEST(SingleBeamBadInput, ANegativeSpanIsNoLongerPassed) {
  // With a, b and c at 0.0001, only the sign of L is left to be refused, and both the check and
  // the diagrams must reject it.
  BeamInput in = input(*findBeamCase("1-1"), {-6, 0.0001, 0.0001, 0.0001}, {"ordinary", 36, 6, 108});
  EXPECT_FALSE(Calculate(in, {}).ok());
  EXPECT_FALSE(buildDiagrams(in).ok);
}

}  // namespace
}  // namespace ostrel::singlebeam
