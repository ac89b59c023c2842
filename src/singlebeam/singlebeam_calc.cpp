#include "singlebeam/singlebeam_calc.h"

#include <cmath>
#include <initializer_list>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::singlebeam {

double round2(double x) { return roundHalfUpShifted(x, 2); }
double round1(double x) { return roundHalfUpShifted(x, 1); }

LoadTotals Total_Load(const LoadInputs& in) {
  LoadTotals t;
  t.Pk = round2(in.Pg + in.Pq);
  t.Pd = round2(in.Pg * in.gammaG_P + in.Pq * in.gammaQ_P);
  t.qk = round2(in.qg + in.qq);
  t.qd = round2(in.qg * in.gammaG_q + in.qq * in.gammaQ_q);
  t.Mk = round2(in.Mg + in.Mq);
  const float variableMoment = in.Mq * in.gammaQ_M;  // held in single precision
  t.Md = round2(in.Mg * in.gammaG_M + variableMoment);
  return t;
}

double typedTotal(std::string_view text) { return round2(val(text)); }

double storedLength(std::string_view text) { return nonZero(val(text)); }

double storedIx(std::string_view text) { return storedLength(text); }

float deflectionLimit(std::string_view text) {
  // The limit is typed as "L/" and a number: read from its third character on.
  return static_cast<float>(val(fromCharacter(text, 2)));
}

namespace {

constexpr float kNoDeflectionRatio = 100000000.0f;

bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!isFiniteNumber(v)) return false;
  return true;
}

Verdict verdictOf(bool failed) { return {failed ? kVerdictFalse : kVerdictOk, failed}; }

// The shear stress of the check: the one of larger magnitude; of two equal in size, τA when it is
// the larger (positive) one, otherwise τB. A negative shear stress (a reaction pulling down, an
// uplift load) is as large as its magnitude, so it is never passed on its sign.
double governingShear(double tauA, double tauB) {
  if (std::fabs(tauA) != std::fabs(tauB)) return std::fabs(tauA) > std::fabs(tauB) ? tauA : tauB;
  return tauA > tauB ? tauA : tauB;
}

// The utilisation of each verdict, from the very numbers it compares.
std::vector<CheckLine> checkLines(const BeamCheckResult& r, double f, double fv, float n) {
  const std::string stress = "N/mm2";
  std::vector<CheckLine> lines(4);
  lines[kBendingCheck] = checkLine("弯曲正应力", r.sigmaMax, f, stress, r.bending.failed, r.bending.word);
  lines[kShearACheck] = checkLine("A处剪应力", std::fabs(r.tauA), fv, stress, r.shearA.failed, r.shearA.word);
  lines[kShearBCheck] = checkLine("B处剪应力", std::fabs(r.tauB), fv, stress, r.shearB.failed, r.shearB.word);
  // The deflection over its limit: fmax / (Lr/n) = n / r. A limit of 0 or below fails nothing and
  // uses nothing.
  const double limit = n > 0.0f ? static_cast<double>(n) : 0.0;
  CheckLine& d = lines[kDeflectionCheck];
  d = checkLine("相对挠度", limit, std::fabs(static_cast<double>(r.r)), "", r.deflectionCheck.failed,
                r.deflectionCheck.word);
  if (r.infiniteR) d.ratio = 0.0;  // no deflection at all ("1/∞")
  d.value = r.rText;
  // As the window shows r: a cantilever's "1/53.5" stands for fmax / 2L, its limit for 2L / n.
  d.limit = "1/" + plainText(n);
  lines[kShearACheck].value = r.tauAText;
  lines[kShearBCheck].value = r.tauBText;
  lines[kBendingCheck].value = r.sigmaText;
  return lines;
}

void setVerdicts(BeamCheckResult& r, double f, double fv, float n) {
  r.bending = verdictOf(r.sigmaMax > f);
  r.shear = verdictOf(std::fabs(r.tauMax) > fv);
  r.deflectionCheck = verdictOf(-n < r.r && r.r < n);
  r.passed = !(r.r < n || std::fabs(r.tauMax) > fv || r.sigmaMax > f);
  r.shearA = verdictOf(std::fabs(r.tauA) > fv);
  r.shearB = verdictOf(std::fabs(r.tauB) > fv);
  const std::pair<std::string*, const Verdict*> lines[] = {
      {&r.bendingRelation, &r.bending}, {&r.shearRelation, &r.shear}, {&r.deflectionRelation, &r.deflectionCheck}};
  // A failed outcome shows " > " for the checks that fail; an equality shows only when all pass.
  for (const auto& [relation, verdict] : lines)
    *relation = r.passed || !verdict->failed ? kRelationLess : kRelationGreater;
  if (r.passed) {
    if (r.sigmaMax == f) r.bendingRelation = kRelationEqual;
    if (std::fabs(r.tauMax) == fv) r.shearRelation = kRelationEqual;
    if (r.r == n) r.deflectionRelation = kRelationEqual;
  }
}

std::string resultMessage(const BeamCheckResult& r, int kind, int f, int fv, float n) {
  const std::string R = r.r >= 0 ? signedText(r.r) : "|" + signedText(r.r) + "|";
  std::string m;
  m += "弯曲正应力    σmax= " + signedText(r.sigmaMax) + " N/mm2" + r.bendingRelation +
       " 抗弯设计值  f :" + signedText(static_cast<double>(f)) + " N/mm2" + r.bending.word;
  m += '\r';
  m += "支座最大剪应力τmax= " + signedText(r.tauMax) + " N/mm2" + r.shearRelation +
       " 抗剪设计值 fv :" + signedText(static_cast<double>(fv)) + " N/mm2" + r.shear.word;
  m += '\r';
  if (kind == 4)
    m += "跨中挠度相对值 v=2L/ " + R + r.deflectionRelation + " 挠度控制值  ［v］:2L/" + signedText(n) +
         r.deflectionCheck.word;
  else
    m += "跨中挠度相对值  v=L/ " + R + r.deflectionRelation + " 挠度控制值  ［v］:L/" + signedText(n) +
         r.deflectionCheck.word;
  return m;
}

}  // namespace

bool sizesMakeABeam(const BeamInput& in) {
  const LengthsUsed used = caseLengthsUsed(in.key);
  const CaseLengths& g = in.lengths;
  return g.L > 0.0 && (!used.a || g.a >= 0.0) && (!used.b || g.b >= 0.0) && (!used.c || g.c >= 0.0) && in.Ix >= 0.0 &&
         in.Wx >= 0.0 && in.tw >= 0.0 && in.gammaX >= 0.0f && in.Sx > 0.0 && in.tf > 0.0f;
}

Outcome<BeamCheckResult> Calculate(BeamInput& in, const BeamCheckResult& previous) {
  Outcome<BeamCheckResult> out;
  out.result = previous;
  if (!sizesMakeABeam(in)) return out;
  BeamCheckResult r = previous;

  Core_Cal(in.key, in.lengths, in.totals.Pd, in.totals.qd, in.totals.Md, r.forces);

  // Section checks.
  if (in.Wx == 0.0) in.Wx = 0.0001;
  if (in.gammaX == 0.0f) in.gammaX = 0.0001f;
  if (in.Ix == 0.0) in.Ix = 0.0001;
  if (in.tw == 0.0) in.tw = 0.0001;
  r.sigmaMax = std::fabs((r.forces.Mmax / (in.Wx * in.gammaX)) * 1000);
  r.tauA = ((r.forces.RA * in.Sx) / (in.Ix * in.tw)) * 100;
  r.tauB = ((r.forces.RB * in.Sx) / (in.Ix * in.tw)) * 100;

  Core_Check_f_EI(in.key, in.lengths, in.totals.Pk, in.totals.qk, in.totals.Mk, r.deflection);

  // Stiffness.
  r.fmax = kDeflectionUnit * static_cast<double>(r.deflection.fEI) / (kElasticModulus * in.Ix);
  r.infiniteR = r.fmax == 0.0;
  if (r.infiniteR) {
    r.r = kNoDeflectionRatio;
  } else {
    const double Lr = in.kind == 4 ? 2 * in.lengths.L : in.lengths.L;
    r.r = static_cast<float>(1000 * Lr / r.fmax);
    r.r = static_cast<float>(round1(r.r));
  }

  r.RA = round2(r.forces.RA);
  r.RB = round2(r.forces.RB);
  r.Mmax = round2(r.forces.Mmax);
  r.sigmaMax = round2(r.sigmaMax);
  r.tauA = round2(r.tauA);
  r.tauB = round2(r.tauB);
  r.fmax = round2(r.fmax);
  r.tauMax = governingShear(r.tauA, r.tauB);

  if (!allFinite({r.RA, r.RB, r.Mmax, r.sigmaMax, r.tauA, r.tauB, r.fmax, static_cast<double>(r.r)})) {
    return out;
  }

  setVerdicts(r, in.f, in.fv, in.n);
  r.raText = plainText(r.RA);
  r.rbText = plainText(r.RB);
  r.mmaxText = plainText(r.Mmax);
  r.sigmaText = plainText(r.sigmaMax);
  r.tauAText = plainText(r.tauA);
  r.tauBText = plainText(r.tauB);
  r.fmaxText = plainText(r.fmax);
  r.rText = r.infiniteR ? std::string("1/∞") : "1/" + plainText(r.r);
  r.message = resultMessage(r, in.kind, in.f, in.fv, in.n);
  r.checks = checkLines(r, in.f, in.fv, in.n);
  r.calculated = true;
  out.status = CheckStatus::Ok;
  out.messages.push_back({r.message, kResultTitle, r.passed ? MessageIcon::Exclamation : MessageIcon::Stop});
  out.result = std::move(r);
  return out;
}

}  // namespace ostrel::singlebeam
