#include "beam/beam_calc.h"

#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::beam {
namespace {

Verdict judged(bool fails) { return {fails ? kBeamVerdictFalse : kBeamVerdictOk, fails}; }

bool allFinite(const BeamResult& r) {
  const double values[] = {r.qk, r.qd, r.qkl, r.qdl, r.Mmax, r.Vmax, r.sigma, r.tau, r.fd, r.r};
  for (double v : values) {
    if (!isFiniteNumber(v)) return false;
  }
  return true;
}

}  // namespace

CheckLine judgedLine(const char* name, double demand, double capacity, const char* unit, const Verdict& v) {
  CheckLine line = checkLine(name, demand, capacity, unit, v.failed, v.word);
  if (v.failed && !(line.ratio > 1.0)) line.ratio = std::nextafter(1.0, 2.0);
  if (!v.failed && line.ratio > 1.0) line.ratio = 1.0;
  return line;
}

std::string BeamResult::message() const { return line1 + "\r" + line2 + "\r" + line3; }

bool readDeflectionLimit(std::string_view text, double& n) {
  if (characterOffset(text, 1) == std::string_view::npos) return false;  // fewer than two characters
  n = val(fromCharacter(text, 2));
  return true;
}

bool readSimpleBeamInput(const BeamFieldTexts& t, int f, int fv, SimpleBeamInput& in) {
  SimpleBeamInput read;
  if (!readDeflectionLimit(t.deflectionLimit, read.n)) return false;
  read.L = val(t.L);
  read.B = single(val(t.B));
  read.g = val(t.g);
  read.q = val(t.q);
  read.gammaG = val(t.gammaG);
  read.gammaQ = val(t.gammaQ);
  read.Ix = val(t.Ix);
  read.Wx = val(t.Wx);
  read.Sx = single(val(t.Sx));
  read.G = val(t.G);
  read.tf = single(val(t.tf));
  read.tw = val(t.tw);
  read.gammaX = single(val(t.gammaX));
  read.f = f;
  read.fv = fv;
  in = read;
  return true;
}

bool sizesInRange(const SimpleBeamInput& in) {
  return in.L >= 0 && in.B > 0 && in.Ix >= 0 && in.Wx >= 0 && in.Sx > 0 && in.G >= 0 && in.tf > 0 && in.tw >= 0;
}

Outcome<BeamResult> checkBeam(const SimpleBeamInput& in) {
  Outcome<BeamResult> check;
  if (in.gammaX == 0 || !sizesInRange(in)) return check;
  // A limit L/n with a negative n, or a strength below 0, is nothing a beam is checked against.
  if (!(in.n >= 0) || in.f < 0 || in.fv < 0) return check;

  BeamResult& r = check.result;
  r.input = in;
  const double L = in.L;
  r.qk = in.g + in.q;
  r.qd = in.q * in.gammaQ + in.g * in.gammaG;
  r.qkl = truncTo(in.B * r.qk, 2);
  r.qdl = truncTo(in.B * r.qd, 2);
  r.Mmax = truncTo(L * (L * ((0.01 * (in.G * in.gammaG) + r.qdl) * (1.0 / 8))), 2);
  const float shear = single(L * ((0.01 * (in.G * in.gammaG) + r.qdl) * (1.0 / 2)));
  r.Vmax = single(truncTo(shear, 2));

  r.Wx = nonZero(in.Wx);
  r.Ix = nonZero(in.Ix);
  r.tw = nonZero(in.tw);

  r.sigma = truncTo((1000 * r.Mmax) / (r.Wx * in.gammaX), 2);
  const float P = single(static_cast<double>(r.Vmax) * in.Sx);
  r.tau = truncTo(100 * (P / (r.tw * r.Ix)), 2);
  r.fd = truncTo((100000 * (L * (L * (L * (L * ((0.01 * in.G + r.qkl) * (5.0 / 384))))))) / (r.Ix * 206), 2);
  if (r.fd == 0) r.fd = 0.0001;
  r.r = truncTo((1000 * L) / r.fd, 1);
  if (!allFinite(r)) return Outcome<BeamResult>{};

  r.bending = judged(r.sigma > in.f);
  r.shear = judged(r.tau > in.fv);
  r.deflection = judged(r.r < in.n);
  const bool anyFailed = !r.allPassed();
  // A failing check is " > "; with one failing, the others stay " < " even on their limit. Only when
  // all pass does a value on its limit show " = ".
  auto relation = [anyFailed](const Verdict& v, bool onLimit) {
    if (v.failed) return " > ";
    return !anyFailed && onLimit ? " = " : " < ";
  };
  r.relation = {relation(r.bending, r.sigma == in.f), relation(r.shear, r.tau == in.fv),
                relation(r.deflection, r.r == in.n)};
  // Deflection: the check compares L/fd (r) with n, so its utilisation is n ÷ r, the relative
  // deflection 1/r over the limit 1/n.
  CheckLine deflection = judgedLine(kDeflectionCheckName, in.n, r.r, "", r.deflection);
  deflection.value = "1/" + plainText(r.r);
  deflection.limit = "1/" + plainText(in.n);
  r.checks = {judgedLine(kBendingCheckName, r.sigma, in.f, "N/mm2", r.bending),
              judgedLine(kShearCheckName, r.tau, in.fv, "N/mm2", r.shear), std::move(deflection)};

  r.line1 = "弯曲正应力    σ= " + signedText(r.sigma) + "N/mm2" + r.relation.bending +
            " 抗弯设计值   f :" + signedText(static_cast<double>(in.f)) + "N/mm2" + r.bending.word;
  r.line2 = "支座最大剪应力 τ= " + signedText(r.tau) + "N/mm2" + r.relation.shear +
            " 抗剪设计值  fv :" + signedText(static_cast<double>(in.fv)) + "N/mm2" + r.shear.word;
  r.line3 = "跨中挠度相对值 1/［］= 1/" + signedText(r.r) + r.relation.deflection + " 挠度控制值 1/［］:1/" +
            signedText(in.n) + r.deflection.word;
  check.messages.push_back({r.message(), kBeamSummaryTitle, anyFailed ? MessageIcon::Stop : MessageIcon::Exclamation});
  check.status = CheckStatus::Ok;
  return check;
}

Outcome<BeamResult> checkBeam(const BeamFieldTexts& texts, int f, int fv) {
  SimpleBeamInput in;
  if (!readSimpleBeamInput(texts, f, fv, in)) return {};
  return checkBeam(in);
}

}  // namespace ostrel::beam
