#include "beam/beam_calc.h"

#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace ostrel::beam {
namespace {

void judge(BeamVerdict& v, bool fails) {
  v.failed = fails;
  v.word = kBeamVerdictOk;
  v.relation = " < ";
}

bool allFinite(const BeamResult& r) {
  const double values[] = {r.qk, r.qd, r.qkl, r.qdl, r.Mmax, r.Vmax, r.sigma, r.tau, r.fd, r.r};
  for (double v : values) {
    if (!isFiniteNumber(v)) return false;
  }
  return true;
}

}  // namespace

std::string BeamResult::message() const { return line1 + "\r" + line2 + "\r" + line3; }

Outcome<BeamResult> BeamCheck::outcome() const {
  Outcome<BeamResult> o;
  if (status != BeamStatus::Ok) return o;
  o.status = CheckStatus::Ok;
  o.result = result;
  o.messages.push_back({result.message(), kBeamSummaryTitle,
                        result.icon == SummaryIcon::Stop ? MessageIcon::Stop : MessageIcon::Exclamation});
  return o;
}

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

BeamCheck checkBeam(const SimpleBeamInput& in) {
  BeamCheck check;
  check.input = in;
  if (in.gammaX == 0) return check;

  BeamResult& r = check.result;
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
  if (!allFinite(r)) return check;

  judge(r.bending, r.sigma > in.f);
  judge(r.shear, r.tau > in.fv);
  judge(r.deflection, r.r < in.n);
  const bool anyFailed = r.bending.failed || r.shear.failed || r.deflection.failed;
  BeamVerdict* verdicts[] = {&r.bending, &r.shear, &r.deflection};
  if (anyFailed) {
    for (BeamVerdict* v : verdicts) {
      if (!v->failed) continue;
      v->word = kBeamVerdictFalse;
      v->relation = " > ";
    }
  } else {
    if (r.sigma == in.f) r.bending.relation = " = ";
    if (r.tau == in.fv) r.shear.relation = " = ";
    if (r.r == in.n) r.deflection.relation = " = ";
  }

  r.line1 = "弯曲正应力    σ= " + signedText(r.sigma) + "N/mm2" + r.bending.relation + " 抗弯设计值   f :" +
            signedText(static_cast<double>(in.f)) + "N/mm2" + r.bending.word;
  r.line2 = "支座最大剪应力 τ= " + signedText(r.tau) + "N/mm2" + r.shear.relation + " 抗剪设计值  fv :" +
            signedText(static_cast<double>(in.fv)) + "N/mm2" + r.shear.word;
  r.line3 = "跨中挠度相对值 1/［］= 1/" + signedText(r.r) + r.deflection.relation + " 挠度控制值 1/［］:1/" +
            signedText(in.n) + r.deflection.word;
  r.icon = anyFailed ? SummaryIcon::Stop : SummaryIcon::Exclamation;
  check.status = BeamStatus::Ok;
  return check;
}

BeamCheck checkBeam(const BeamFieldTexts& texts, int f, int fv) {
  SimpleBeamInput in;
  if (!readSimpleBeamInput(texts, f, fv, in)) return BeamCheck{};
  return checkBeam(in);
}

}  // namespace ostrel::beam
