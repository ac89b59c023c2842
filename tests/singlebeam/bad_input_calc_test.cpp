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

bool clean(const std::string& s) {
  return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos &&
         s.find("NaN") == std::string::npos && s.find("INF") == std::string::npos;
}

struct Geometry {
  const char* name;
  CaseLengths g;
};

const Geometry kGeometries[] = {
    {"zero_everything", {0.0001, 0.0001, 0.0001, 0.0001}},
    {"negative_span", {-6, 2, 2, 1}},
    {"negative_parts", {6, -2, -3, -1}},
    {"parts_outside_the_span", {6, 9, 12, 20}},
    {"huge_span", {1e300, 1, 1, 1}},
    {"huge_parts", {6, 1e300, 1e300, 1e300}},
    {"tiny_spacing", {6, 2, 2, 1e-9}},
};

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

BeamInput input(const BeamCase& bc, const CaseLengths& g, const Loads& l) {
  BeamInput in;
  in.key = bc.key;
  in.kind = static_cast<int>(bc.key[0] - '0');
  in.lengths = g;
  in.loads = {l.P, 0, 1, 1, l.q, 0, 1, 1, l.M, 0, 1, 1};
  in.totals = Total_Load(in.loads);
  in.Ix = 11221.81;
  in.Wx = 641.24;
  in.Sx = 357.26;
  in.tw = 6;
  in.tf = 8;
  return in;
}

void expectClean(const DiagramCurve& c, const std::string& where) {
  for (const DiagramPoint& p : c.points) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.value)) << where << " " << c.title;
  }
  for (const DiagramMark& m : c.marks) {
    EXPECT_TRUE(std::isfinite(m.at.x) && std::isfinite(m.at.value)) << where << " " << m.text;
    EXPECT_TRUE(clean(m.text)) << where << " " << m.text;
  }
}

TEST(BadInput, EveryCaseGivesFiniteTextsAndDiagramsOrAnInputError) {
  int refused = 0;
  int computed = 0;
  for (const BeamCase& bc : beamCases()) {
    for (const Geometry& g : kGeometries) {
      for (const Loads& l : kLoads) {
        const std::string where = bc.key + std::string(" ") + g.name + " " + l.name;
        BeamInput in = input(bc, g.g, l);
        const Calculation c = Calculate(in, {});
        if (!c.ok) {
          ++refused;
          EXPECT_FALSE(c.result.calculated) << where;
          EXPECT_FALSE(c.outcome().ok()) << where;
        } else {
          ++computed;
          const BeamCheckResult& r = c.result;
          for (const std::string* t : {&r.raText, &r.rbText, &r.mmaxText, &r.sigmaText, &r.tauAText,
                                       &r.tauBText, &r.fmaxText, &r.rText, &r.message,
                                       &r.forces.raText, &r.forces.rbText,
                                       &r.forces.mmaxText, &r.deflection.text})
            EXPECT_TRUE(clean(*t)) << where << ": " << *t;
        }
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

}  // namespace
}  // namespace ostrel::singlebeam
