#include "anchor/anchor_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::anchor {
namespace {

constexpr double kZeroGuard = 0.00001;

// The guards of the plate: a B of exactly 0, then an L of exactly 0, becomes 0.00001.
AnchorInput guardedPlate(const AnchorInput& in) {
  AnchorInput g = in;
  if (g.B == 0) g.B = kZeroGuard;
  if (g.L == 0) g.L = kZeroGuard;
  return g;
}

// σmax or σmin of the linear bearing-stress distribution, rounded down to 2 decimals.
double edgeStress(const AnchorInput& g, bool maximum) {
  const double axial = 1000 * g.N / (g.B * g.L);
  const double bending = 6000000 * g.M / (g.B * g.L * g.L);
  return floorTo(maximum ? axial + bending : axial - bending, 2);
}

bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!isFiniteNumber(v)) return false;
  return true;
}

}  // namespace

bool admissibleValue(double v) { return isFiniteNumber(v) && v >= 0; }

namespace {

bool admissiblePlateAndLoads(const AnchorInput& in) {
  for (double v : {in.M, in.N, in.L, in.B})
    if (!admissibleValue(v)) return false;
  return true;
}

}  // namespace

Outcome<AnchorResult> CheckAnchorBolts(const AnchorInput& input) {
  Outcome<AnchorResult> out;
  const std::optional<double> Ntk = boltCapacity(input.boltSize, input.steel);
  if (!Ntk || !admissiblePlateAndLoads(input) || !admissibleValue(input.d)) return out;
  AnchorResult& r = out.result;
  r.Ntk = *Ntk;
  r.n = boltsPerSide(input.boltsPerSide);
  r.input = guardedPlate(input);
  const AnchorInput& g = r.input;

  r.sigmaMax = edgeStress(g, true);
  r.sigmaMin = edgeStress(g, false);
  double delta = r.sigmaMax - r.sigmaMin;
  if (delta == 0) delta = kZeroGuard;
  r.e = floorTo(r.sigmaMax * g.L / delta, 2);
  r.x = floorTo(g.d - r.e / 3, 2);
  r.a = floorTo(g.L / 2 - r.e / 3, 2);
  if (r.x == 0) r.x = kZeroGuard;
  r.Nt = std::trunc(100000 * (g.M - g.N * r.a / 1000) / r.x) / 100;
  r.capacity = r.n * r.Ntk;
  if (!allFinite({g.M, g.N, g.d, r.sigmaMax, r.sigmaMin, r.e, r.x, r.a, r.Nt, r.capacity})) return out;

  r.passed = r.Nt <= r.capacity;
  r.verdict = {r.passed ? kPassWord : kFailWord, !r.passed};
  r.check = anchorCheckLine(kBoltCheck, r.Nt, r.capacity, "kN", !r.passed, r.verdict.word);
  const double n = r.n;
  r.message = "锚栓所受最大拉力 Nt = " + signedText(r.Nt) + (r.passed ? "KN  < " : "KN  > ") + signedText(n) +
              "Ntk=" + signedText(n) + "*" + signedText(r.Ntk) + "=" + signedText(r.capacity) +
              (r.passed ? " KN   Ok!" : " KN   False!");
  out.status = CheckStatus::Ok;
  out.messages.push_back({r.message, kCheckTitle, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop});
  return out;
}

Outcome<ConcreteResult> CheckBaseConcrete(const AnchorInput& input) {
  Outcome<ConcreteResult> out;
  const std::optional<double> fcc = concreteStrength(input.concreteClass);
  if (!fcc || !admissiblePlateAndLoads(input)) return out;
  ConcreteResult& r = out.result;
  r.fcc = *fcc;
  r.input = guardedPlate(input);
  r.sigmaMax = edgeStress(r.input, true);
  if (!allFinite({r.input.M, r.input.N, r.sigmaMax})) return out;

  r.passed = r.sigmaMax <= r.fcc;
  r.check = anchorCheckLine(kConcreteCheck, r.sigmaMax, r.fcc, "N/mm2", !r.passed, r.passed ? "Ok!" : "False!");
  r.message = "底板边缘混凝土最大压应力 σmax =" + signedText(r.sigmaMax) + (r.passed ? " <  fcc=" : " >  fcc=") +
              signedText(r.fcc) + (r.passed ? "  Ok!" : "  False!");
  out.status = CheckStatus::Ok;
  out.messages.push_back({r.message, kCheckTitle, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop});
  return out;
}

CheckLine anchorCheckLine(const char* name, double demand, double capacity, const char* unit, bool failed,
                          std::string verdict) {
  return judgedCheckLine(name, demand, capacity, unit, failed, std::move(verdict));
}

bool sameBearingInputs(const AnchorInput& concreteChecked, const AnchorInput& boltsChecked) {
  return concreteChecked.M == boltsChecked.M && concreteChecked.N == boltsChecked.N &&
         concreteChecked.L == boltsChecked.L && concreteChecked.B == boltsChecked.B &&
         concreteChecked.concreteClass == boltsChecked.concreteClass;
}

}  // namespace ostrel::anchor
