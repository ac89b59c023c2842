/*
 * Sizes the simply supported beam by checking each section candidate with the window's own inputs.
 * candidateInput turns a candidate's texts and the grade into a SimpleBeamInput. checkBeamSection
 * runs checkBeam on that input and keeps its utilisation lines. sizeBeam hands the family's
 * candidates and that check to sizeSections.
 */
#include "beam/beam_sizing_calc.h"

#include "common/numtext.h"
#include "common/rounding.h"
#include "data/strength.h"

namespace ostrel::beam {

bool candidateInput(const SimpleBeamInput& base, std::string_view grade, const section::SizingCandidate& c,
                    SimpleBeamInput& input) {
  // The fields read these texts as the check button reads them: Sx and tf in single precision.
  const auto Ix = readNumber(c.Ix), Wx = readNumber(c.Wx), Sx = readNumber(c.Sx), G = readNumber(c.G);
  const auto tf = readNumber(c.flangeThickness), tw = readNumber(c.webThickness);
  // Any unreadable text refuses the candidate before anything is written, so `input` is left as it
  // was.
  if (!Ix || !Wx || !Sx || !G || !tf || !tw) return false;
  SimpleBeamInput in = base;
  in.Ix = *Ix;
  in.Wx = *Wx;
  in.Sx = single(*Sx);
  in.G = *G;
  in.tf = single(*tf);
  in.tw = *tw;
  // The strengths the window derives when the thickness fields change.
  const StrengthLookup f = Material_PullStress(grade, in.tf);
  const StrengthLookup fv = Material_ShearStress(grade, in.tw);
  if (f.outcome != StrengthOutcome::Value || fv.outcome != StrengthOutcome::Value) return false;
  in.f = f.value;
  in.fv = fv.value;
  input = in;
  return true;
}

section::SizingCheck checkBeamSection(const SimpleBeamInput& base, std::string_view grade,
                                      const section::SizingCandidate& c) {
  section::SizingCheck check;
  SimpleBeamInput in;
  // A candidate whose input cannot be built stays unchecked (checked false, no lines), as does one
  // that checkBeam refuses.
  if (!candidateInput(base, grade, c, in)) return check;
  const Outcome<BeamResult> o = checkBeam(in);
  if (!o.ok()) return check;
  check.checked = true;
  check.lines = o.result.checks;
  return check;
}

section::SizingResult sizeBeam(const SimpleBeamInput& base, std::string_view grade, section::SizingFamily family) {
  // The lambda holds `base` and `grade` by reference; it is used only inside this call, while both
  // are alive.
  return section::sizeSections(section::sizingCandidates(family),
                               [&](const section::SizingCandidate& c) { return checkBeamSection(base, grade, c); });
}

}  // namespace ostrel::beam
