#include "singlebeam/singlebeam_sizing_calc.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/numtext.h"
#include "common/rounding.h"
#include "data/strength.h"

namespace ostrel::singlebeam {
namespace {

double number(const std::string& text) { return readNumber(text).value_or(0.0); }

}  // namespace

BeamInput withSection(const BeamInput& input, const section::SizingCandidate& s) {
  BeamInput in = input;
  in.Ix = nonZero(number(s.Ix));
  in.Wx = number(s.Wx);
  in.Sx = number(s.Sx);
  in.tf = static_cast<float>(number(s.flangeThickness));
  // A tube's two walls carry the shear (gallery pictures 5 and 6).
  const bool tube = s.picture == 5 || s.picture == 6;
  const double wall = number(s.webThickness);
  in.tw = tube ? 2 * wall : wall;
  // The section window writes the web thickness first, then the flange's; each looks up its strength.
  applyStrength(Material_ShearStress(in.grade, in.tw), in.fv);
  applyStrength(Material_PullStress(in.grade, in.tf), in.f);
  return in;
}

std::optional<section::SizingResult> sizeBeam(const BeamInput& input, section::SizingFamily family) {
  // A key outside the library has no loads of its own to size for.
  if (!findBeamCase(input.key)) return std::nullopt;
  // An upward relative deflection at or below -n fails the whole check with every verdict " ok! ":
  // such a section is no passing one.
  std::set<std::string> failedWhole;
  bool anyChecked = false;
  section::SizingResult r =
      section::sizeSections(section::sizingCandidates(family), [&](const section::SizingCandidate& c) {
        BeamInput in = withSection(input, c);
        const Outcome<BeamCheckResult> o = Calculate(in, {});
        section::SizingCheck check;
        if (!o.ok()) return check;
        anyChecked = true;
        check.checked = true;
        check.lines = o.result.checks;
        if (!o.result.passed) failedWhole.insert(c.designation);
        return check;
      });
  if (!anyChecked) return std::nullopt;
  if (failedWhole.empty()) return r;
  std::erase_if(r.passing,
                [&](const section::SizedSection& s) { return failedWhole.count(s.candidate.designation) > 0; });
  for (section::SizedSection& s : r.all)
    if (failedWhole.count(s.candidate.designation)) s.passed = false;
  if (r.passing.empty() && r.closest.empty()) {
    std::vector<const section::SizedSection*> checked;
    for (const section::SizedSection& s : r.all)
      if (s.checked) checked.push_back(&s);
    std::stable_sort(checked.begin(), checked.end(),
                     [](const auto* a, const auto* b) { return a->governing.ratio < b->governing.ratio; });
    for (size_t k = 0; k < checked.size() && k < 3; ++k) r.closest.push_back(*checked[k]);
  }
  return r;
}

std::optional<section::SizingFamily> sizingFamilyOfSection(std::string_view type) {
  if (type == "对称H型钢" || type == "不对称H型钢") return section::SizingFamily::HSection;
  if (type == "等边矩形管" || type == "不等边矩形管") return section::SizingFamily::RectTube;
  return section::sizingFamilyFromText(type);
}

}  // namespace ostrel::singlebeam
