#include "joint/splice_calc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::joint {
namespace {

constexpr double kGuard = kZeroGuard;

struct SteelData {
  double f, L1, L2, f2, f3;
  float fv1, fv2, fv3;
};

const SteelData& steelData(JointSteel s) {
  static const SteelData q235{215, 20, 40, 200, 190, 125, 115, 110};
  static const SteelData q345{315, 16, 25, 300, 290, 185, 175, 170};
  return s == JointSteel::Q345 ? q345 : q235;
}

std::string relation(double left, double right) {
  if (left < right) return " < ";
  if (left == right) return " = ";
  return " > ";
}

Verdict verdict(double left, double right) {
  const bool failed = left > right;
  return {failed ? " False！" : " OK！", failed};
}

bool finite(double x) { return isFiniteNumber(x); }

}  // namespace

double boltPretension(int boltSize, BoltGrade grade) {
  static const double p109[] = {100, 155, 190, 225, 290, 355};
  static const double p88[] = {80, 125, 150, 175, 230, 280};
  const int i = (boltSize >= 0 && boltSize < kBoltSizeCount) ? boltSize : 1;
  return grade == BoltGrade::G8_8 ? p88[i] : p109[i];
}

float panelShearStrength(JointSteel steel, float tc) {
  const SteelData& d = steelData(steel);
  if (tc <= d.L1) return d.fv1;
  if (tc <= d.L2) return d.fv2;
  return d.fv3;
}

double strengthGroupCorrected(JointSteel steel, double t) {
  const SteelData& d = steelData(steel);
  if (d.L1 < t && t <= d.L2) return t * std::pow(d.f / d.f2, 0.5);
  if (t > d.L2) return t * std::pow(d.f / d.f3, 0.5);
  return t;
}

bool admissibleValue(double v) { return isFiniteNumber(v) && v >= 0; }

float listedMu(int position, float typed) {
  if (position >= 0 && position < static_cast<int>(std::size(kListedMu))) return kListedMu[position];
  return typed;
}

const char* widthLeftWarning(double b) { return b > 0 ? nullptr : kWidthNotPositive; }
const char* ewLeftWarning(double ew) { return ew > 0 ? nullptr : kEwNotPositive; }
const char* calculationWarning(double b) { return b == 0 ? kWidthZero : nullptr; }

namespace {

// Every input the computation uses holds a value a joint can have.
bool admissibleInput(const SpliceInput& in) {
  const int n = static_cast<int>(in.n);
  if (static_cast<float>(n) != in.n || n < kMinRows || n > kMaxRows) return false;
  for (int k = 3; k <= n + 3; ++k) {
    const double gap = k == 13 ? static_cast<double>(in.ef13) : in.ef[static_cast<size_t>(k)];
    if (!admissibleValue(gap)) return false;
  }
  for (double v : {in.b, static_cast<double>(in.bs), in.ew, in.efFlange, static_cast<double>(in.tw), in.a,
                   static_cast<double>(in.mu), static_cast<double>(in.M), in.V})
    if (!admissibleValue(v)) return false;
  if (in.kind == JointKind::BeamToColumn)
    for (double v : {in.db, in.dc, static_cast<double>(in.tc)})
      if (!admissibleValue(v)) return false;
  return true;
}

}  // namespace

namespace {

// An input held as single overflows from 3.4E+38: it has no value to compute with or to report.
bool finiteInput(const SpliceInput& in) {
  for (double v : {static_cast<double>(in.n), static_cast<double>(in.ef13), in.b, static_cast<double>(in.bs), in.ew,
                   in.efFlange, in.db, in.dc, static_cast<double>(in.tc), static_cast<double>(in.tw), in.a,
                   static_cast<double>(in.mu), static_cast<double>(in.M), in.V})
    if (!finite(v)) return false;
  for (double v : in.ef)
    if (!finite(v)) return false;
  return true;
}

// The row geometry: the gaps as the rows use them, efh, the row distances and their sum of squares.
void rowDistances(const SpliceInput& in, SpliceResult& r) {
  // The right-hand gap without a partner when the middle gap is ef(n+3).
  std::array<double, 14> ef = in.ef;
  ef[13] = in.ef13;
  const int n = static_cast<int>(in.n);
  if (n == 2) ef[6] = 0;
  if (n == 4) ef[8] = 0;
  if (n == 6) ef[10] = 0;
  if (n == 8) ef[12] = 0;

  // Distance of the outermost rows from the centroid.
  double sum = 0;
  for (int k = 3; k <= 13; ++k) sum += ef[k];
  r.efh = single(sum / 2);
  if (r.efh == 0) r.efh = static_cast<float>(kGuard);

  // Row distances, all ten whatever n is.
  auto& y = r.y;
  y[1] = r.efh;
  y[2] = r.efh;
  y[3] = single(y[1] - ef[3] - ef[5]);
  y[4] = single(y[2] - ef[4] - ef[6]);
  for (int i = 5; i <= 10; ++i) y[i] = single(y[i - 2] - ef[i + 2]);

  // Sum of squares, held as single at each addition.
  float s = 0;
  for (int i = 1; i <= n && i <= 10; ++i) s = single(s + static_cast<double>(y[i]) * y[i]);
  r.sumY2 = s == 0 ? static_cast<float>(kGuard) : s;
}

// The bolt forces: tension Nt of the outermost row, slip resistance Nvb and shear Nv of one bolt.
void boltForces(const SpliceInput& in, SpliceResult& r) {
  r.Nt = single(truncTo(single(1000 * static_cast<double>(in.M) * r.efh / (2 * static_cast<double>(r.sumY2))), 2));
  r.Nvb = single(truncTo(single(0.9 * in.mu * (r.P - 1.25 * r.Nt)), 2));
  r.Nv = truncTo(0.5 * in.V / in.n, 2);
}

// The end-plate thickness; false when a denominator vanishes or a root has no value.
bool endPlateThickness(const SpliceInput& in, SpliceResult& r) {
  const double f = steelData(in.steel).f;
  const double ew = in.ew;
  const double efl = in.efFlange;
  const double d3 = ew * r.b + 2 * efl * (efl + ew);
  const double d2 = 0.5 * in.a + ew;
  const double d5 = ew * (r.b + 2 * static_cast<double>(in.bs)) + 4 * efl * efl;
  if (d3 == 0 || d2 == 0 || d5 == 0) return false;
  r.t3 = std::pow(6000 * efl * ew * r.Nt / (d3 * f), 0.5);
  r.t2 = std::pow(3000 * ew * r.Nt / (d2 * f), 0.5);
  r.t5 = single(std::pow(6000 * efl * ew * r.Nt / (d5 * f), 0.5));
  if (!finite(r.t3) || !finite(r.t5) || (in.a != 0 && !finite(r.t2))) return false;
  r.t2 = strengthGroupCorrected(in.steel, r.t2);
  r.t3 = strengthGroupCorrected(in.steel, r.t3);
  r.t5 = single(strengthGroupCorrected(in.steel, r.t5));
  if (in.a == 0) r.t2 = 12;
  double t = r.t3;
  bool tIsSingle = false;
  if (r.t2 > t) {
    t = r.t2;
  } else if (r.t5 > t) {
    t = r.t5;
    tIsSingle = true;
  }
  t = truncTo(t, 1);
  if (tIsSingle) t = single(t);
  if (t < 12) {
    t = 12;
    tIsSingle = false;
  }
  r.t = t;
  r.tIsSingle = tIsSingle;
  return true;
}

// The panel zone (its guarded db, dc and tc are kept in the result).
void panelZone(const SpliceInput& in, SpliceResult& r) {
  r.fv = panelShearStrength(in.steel, in.tc);
  r.db = in.db;
  r.dc = in.dc;
  r.tc = in.tc;
  if (in.kind == JointKind::BeamToColumn) {
    if (r.db == 0) r.db = kGuard;
    if (r.dc == 0) r.dc = kGuard;
    if (r.tc == 0) r.tc = static_cast<float>(kGuard);
    r.tau = single(truncTo(single(1.2e6 * in.M / (r.db * r.dc * r.tc)), 1));
  } else {
    r.tau = 0;
  }
}

// The web at the second row inside the tension flange (guarded ew and tw kept).
void webStress(const SpliceInput& in, SpliceResult& r) {
  const float y5 = std::max(r.y[5], r.y[6]);
  r.N2 = single(r.Nt * (static_cast<double>(y5) / r.efh));
  if (0.4 * r.P > r.N2) r.N2 = single(0.4 * r.P);
  r.ew = in.ew == 0 ? kGuard : in.ew;
  r.tw = in.tw == 0 ? static_cast<float>(kGuard) : in.tw;
  r.sigmaW = single(1000 * static_cast<double>(r.N2) / (r.tw * r.ew));
}

// The verdicts, the four lines, the advice and the message.
void verdictsAndMessage(const SpliceInput& in, SpliceResult& r) {
  const double P08 = 0.8 * r.P;
  r.tension = verdict(r.Nt, P08);
  r.shear = verdict(r.Nv, r.Nvb);
  r.panel = verdict(r.tau, r.fv);
  r.tensionLine = "受力最大螺栓承受拉力值  Nt：" + signedText(r.Nt) + "KN" + relation(r.Nt, P08) +
                  "设计预拉力  0.8*P：" + signedText(P08) + "KN" + r.tension.word;
  r.shearLine = "单个螺栓承受的剪力 Nv：  " + signedText(r.Nv) + "KN" + relation(r.Nv, r.Nvb) +
                "抗剪承载力设计值 Nvb：" + signedText(r.Nvb) + "KN" + r.shear.word;
  r.panelLine = "节点域腹板剪应力  τ：" + signedText(r.tau) + "N/mm2" + relation(r.tau, r.fv) +
                " 腹板钢材抗剪强度设计值 fv：" + signedText(r.fv) + "N/mm2" + r.panel.word;
  const std::string tText = r.tIsSingle ? signedText(static_cast<float>(r.t)) : signedText(r.t);
  r.thicknessLine = "端板所需厚度 t≥" + tText + "  mm ";
  r.panelAdvice = r.tau > r.fv ? kPanelAdvice : "";
  r.webAdvice = r.sigmaW > steelData(in.steel).f ? kWebAdvice : "";

  const std::string CR = "\r";
  std::string m = r.tensionLine + CR + r.shearLine + CR;
  if (in.kind == JointKind::BeamToColumn) {
    m += r.panelLine + CR + r.thicknessLine + CR;
    if (!r.panelAdvice.empty()) m += CR + r.panelAdvice;
    if (!r.webAdvice.empty()) m += CR + r.webAdvice;
  } else {
    m += r.thicknessLine + CR;
    if (!r.webAdvice.empty()) m += CR + r.webAdvice;
  }
  r.message = m;

  r.checks = {spliceCheckLine(kTensionCheck, r.Nt, P08, "kN", r.tension.failed, r.tension.word),
              spliceCheckLine(kShearCheck, r.Nv, r.Nvb, "kN", r.shear.failed, r.shear.word)};
  if (in.kind == JointKind::BeamToColumn)
    r.checks.push_back(spliceCheckLine(kPanelCheck, r.tau, r.fv, "N/mm2", r.panel.failed, r.panel.word));
  const double f = steelData(in.steel).f;
  r.checks.push_back(spliceCheckLine(kWebCheck, r.sigmaW, f, "N/mm2", r.sigmaW > f, r.webAdvice));

  r.tensionShearPassed = !r.tension.failed && !r.shear.failed;
  r.passed = r.tensionShearPassed && !(in.kind == JointKind::BeamToColumn && r.panel.failed);
}

}  // namespace

CheckLine spliceCheckLine(const char* name, double demand, double capacity, const char* unit, bool failed,
                          std::string verdict) {
  return judgedCheckLine(name, demand, capacity, unit, failed, std::move(verdict));
}

const CheckLine* findCheck(const SpliceResult& r, const std::string& name) {
  for (const CheckLine& c : r.checks)
    if (c.name == name) return &c;
  return nullptr;
}

Outcome<SpliceResult> CheckSplice(const SpliceInput& in) {
  Outcome<SpliceResult> out;
  if (!finiteInput(in) || !admissibleInput(in)) return out;
  SpliceResult& r = out.result;
  r.b = in.b == 0 ? kGuard : in.b;              // zero guard of the plate width
  r.P = boltPretension(in.boltSize, in.grade);  // pretension
  rowDistances(in, r);
  boltForces(in, r);
  if (!endPlateThickness(in, r)) return out;
  panelZone(in, r);
  webStress(in, r);
  for (double v : {static_cast<double>(r.efh), static_cast<double>(r.sumY2), static_cast<double>(r.Nt), r.Nv,
                   static_cast<double>(r.Nvb), r.t, static_cast<double>(r.tau), static_cast<double>(r.N2),
                   static_cast<double>(r.sigmaW)})
    if (!finite(v)) return out;
  verdictsAndMessage(in, r);
  out.status = CheckStatus::Ok;
  out.messages.push_back({r.message, kSpliceTitle, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop});
  return out;
}

}  // namespace ostrel::joint
