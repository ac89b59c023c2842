#include "singlebeam/beamcases_calc.h"

#include <cmath>

#include "singlebeam/beamcases_formulas_calc.h"

namespace ostrel::singlebeam {

namespace beamcases {

float wholeLoadCount(double L, double c) {
  const float r = static_cast<float>(L / c);
  const float whole = std::trunc(r);
  const float f = r - whole;
  return f < 0.9 ? whole : whole + 1.0f;
}

float loadCountRatio(double L, double c) { return static_cast<float>(L / c); }

bool isEvenCount(float N) {
  if (!std::isfinite(N)) return false;
  // The whole half of N is formed from N rounded to the nearest whole number, halves to even.
  const double wholeHalf = std::trunc(std::nearbyint(static_cast<double>(N)) / 2.0);
  return static_cast<double>(N) / 2.0 == wholeHalf;
}

}  // namespace beamcases

const BeamCase* findBeamCase(std::string_view key) {
  for (const auto& c : beamCases())
    if (c.key == key) return &c;
  return nullptr;
}

std::vector<const BeamCase*> casesOfKind(int kind) {
  std::vector<const BeamCase*> out;
  for (const auto& c : beamCases())
    if (static_cast<int>(c.kind) == kind) out.push_back(&c);
  return out;
}

std::string caseListText(std::string_view key) {
  const BeamCase* c = findBeamCase(key);
  return c ? c->listText : std::string();
}

int casePictureNumber(std::string_view key) {
  const BeamCase* c = findBeamCase(key);
  return c ? c->number : 0;
}

LengthsUsed caseLengthsUsed(std::string_view key) {
  const BeamCase* c = findBeamCase(key);
  return c ? c->lengths : LengthsUsed{};
}

LoadKind caseLoadKind(std::string_view key) {
  const BeamCase* c = findBeamCase(key);
  return c ? c->load : LoadKind::Force;
}

CaseStatus Core_Cal(std::string_view key, const CaseLengths& lengths, double Pd, double qd, double Md,
                    CaseForces& forces) {
  const BeamCase* bc = findBeamCase(key);
  if (!bc) return CaseStatus::UnknownKey;
  const beamcases::ForceValues v = beamcases::caseForces(*bc, lengths, Pd, qd, Md);
  forces.RA = v.RA;
  forces.RB = v.RB;
  forces.Mmax = v.Mmax;
  forces.raText = v.raText ? v.raText : bc->texts.ra;
  forces.rbText = v.rbText ? v.rbText : bc->texts.rb;
  forces.mmaxText = bc->texts.mmax.at(static_cast<size_t>(v.mmaxText));
  return CaseStatus::Evaluated;
}

CaseStatus Core_Check_f_EI(std::string_view key, const CaseLengths& lengths, double Pk, double qk, double Mk,
                           CaseDeflection& deflection) {
  const BeamCase* bc = findBeamCase(key);
  if (!bc) return CaseStatus::UnknownKey;
  const beamcases::DeflectionValue v = beamcases::caseDeflection(*bc, lengths, Pk, qk, Mk);
  deflection.fEI = static_cast<float>(v.fEI);
  deflection.text = bc->texts.fmax.at(static_cast<size_t>(v.text));
  return CaseStatus::Evaluated;
}

std::vector<std::string> CheckGeometry(std::string_view key, const CaseLengths& g, const LengthFields& fields) {
  std::vector<std::string> warnings;
  const BeamCase* bc = findBeamCase(key);
  if (!bc) return warnings;
  for (const LengthField* f : {&fields.L, &fields.a, &fields.b, &fields.c})
    if ((f == &fields.L || f->enabled) && f->empty) return warnings;

  const double L = g.L, a = g.a, b = g.b, c = g.c;
  auto fail = [&](bool failed) {
    if (failed) warnings.emplace_back(kGeometryWarning);
  };
  switch (bc->rule) {
    case GeometryRule::Sum:
    case GeometryRule::SumPatch:
      fail(a + b > L || (a != 0.0 && b != 0.0 && a + b != L));
      if (bc->rule == GeometryRule::SumPatch) fail(c > 2 * a || c > 2 * b);
      break;
    case GeometryRule::HalfSpan:
      fail(a > L / 2);
      break;
    case GeometryRule::ThreePartSum:
      fail(a + b + c > L || (a != 0.0 && b != 0.0 && c != 0.0 && a + b + c != L));
      break;
    case GeometryRule::Spacing: {
      const float r = static_cast<float>(L / c);
      const float f = r - std::trunc(r);
      fail(0.1 < f && f < 0.9);
      break;
    }
    case GeometryRule::HalfSpanPatch:
      fail(a + c > L / 2);
      break;
    case GeometryRule::None:
      break;
  }
  return warnings;
}

}  // namespace ostrel::singlebeam
