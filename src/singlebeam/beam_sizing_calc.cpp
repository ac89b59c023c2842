/*
 * Builds a candidate list for each section family and finds which candidates carry the beam.
 * H-sections come from the hot-rolled and welded size tables, I-beams and channels from the
 * catalogue, and rectangular tubes from the tube size table. Each candidate holds its properties
 * as the text the section window would write. sizeBeam puts each candidate into the beam input
 * through withSection and runs Calculate. It returns the passing candidates lightest first or,
 * when none passes, the closest ones. sizingFamilyOf maps a section type text to its family.
 */
#include "singlebeam/beam_sizing_calc.h"

#include <algorithm>
#include <set>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "data/strength.h"
#include "section/section_calc.h"
#include "section/sizetable_data.h"

namespace ostrel::singlebeam {
namespace {

const std::string kHPrefix = "H型钢：";
const std::string kRectPrefix = "矩形管：□";

// Text without a leading number reads as 0, so a blank property gives a zero value rather than a
// failure.
double number(const std::string& text) { return readNumber(text).value_or(0.0); }

// A symmetric H-section of the given plates, its properties computed as the section window computes
// them from the dimensions.
void addH(std::vector<SectionChoice>& out, std::set<std::string>& seen, double H, double B, double tw,
          double tf) {
  const std::string h = plainText(H), b = plainText(B), w = plainText(tw), f = plainText(tf);
  SectionChoice s;
  s.designation = kHPrefix + h + "*" + b + "*" + w + "*" + f;
  // The set is shared by both tables in hSections, so a size that repeats a hot-rolled one in the
  // welded table is skipped and the hot-rolled entry stays.
  if (!seen.insert(s.designation).second) return;
  // B and tf are passed twice, so the second flange is the same plate as the first.
  const Outcome<section::HSectionResult> o = section::computeHSection({H, B, tw, tf, B, tf});
  // The designation is already in seen, so a rejected size stays out even if it appears again.
  if (!o.ok()) return;
  s.kind = "对称H型钢";
  s.picture = 1;
  s.webThickness = w;
  s.flangeThickness = f;
  s.Ix = o.result.text.Ix;
  s.Wx = o.result.text.Wxmax;
  s.Sx = o.result.text.Sxmax;
  s.G = o.result.text.G;
  // The weight is the G text read back; sizeBeam sorts passing candidates by it.
  s.weight = number(s.G);
  out.push_back(std::move(s));
}

std::vector<SectionChoice> hSections() {
  std::vector<SectionChoice> out;
  std::set<std::string> seen;
  for (const section::HotRolledHSize& r : section::size_tables::hotRolledH()) addH(out, seen, r.H, r.B, r.t1, r.t2);
  for (const section::WeldedHSize& r : section::size_tables::weldedH()) addH(out, seen, r.H, r.B, r.tw, r.tf);
  return out;
}

// The catalogue rows as the section window hands them over: I-beams in blank-signed number text,
// channels in plain number text, the designation after the family's name.
std::vector<SectionChoice> iBeams() {
  std::vector<SectionChoice> out;
  const auto& names = SectionCatalogue::listTexts(SectionFamily::ISteel);
  for (int i = 0; i < SectionCatalogue::rowCount(SectionFamily::ISteel); ++i) {
    const auto record = SectionCatalogue::recordAt(SectionFamily::ISteel, i);
    if (!record) continue;
    const auto& r = std::get<IBeamRecord>(*record);
    // The designation is the family name followed by the catalogue's list text of the same row,
    // with picture 3 for I-beams.
    SectionChoice s{"工字钢：" + names[static_cast<size_t>(i)], "工字钢", 3, signedText(r.d), signedText(r.t),
                    signedText(r.Ix), signedText(r.Wx), signedText(r.Sx), signedText(r.G)};
    s.weight = number(s.G);
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<SectionChoice> channels() {
  std::vector<SectionChoice> out;
  const auto& names = SectionCatalogue::listTexts(SectionFamily::USteel);
  for (int i = 0; i < SectionCatalogue::rowCount(SectionFamily::USteel); ++i) {
    const auto record = SectionCatalogue::recordAt(SectionFamily::USteel, i);
    if (!record) continue;
    const auto& r = std::get<ChannelRecord>(*record);
    SectionChoice s{"槽钢：" + names[static_cast<size_t>(i)], "槽钢", 4, plainText(r.d), plainText(r.t),
                    plainText(r.Ix), plainText(r.Wx), plainText(r.Sx), plainText(r.G)};
    s.weight = number(s.G);
    out.push_back(std::move(s));
  }
  return out;
}

// The hollow sections of the size table, bending about the axis of the height h; their properties
// computed as the section window computes them from h, b and the wall.
std::vector<SectionChoice> rectTubes() {
  std::vector<SectionChoice> out;
  std::set<std::string> seen;
  for (const section::RectTubeSize& r : section::size_tables::rectTubes()) {
    const std::string h = plainText(r.h), b = plainText(r.b), t = plainText(r.t);
    SectionChoice s;
    s.designation = kRectPrefix + h + "*" + b + "*" + t;
    // A repeated h*b*t row is skipped before its properties are computed.
    if (!seen.insert(s.designation).second) continue;
    // The section window holds the wall in single precision, as typed.
    const Outcome<section::RectTubeResult> o =
        section::computeRectTube({number(h), number(b), static_cast<float>(number(t))});
    if (!o.ok()) continue;
    // The texts are compared, not the numbers: "100" and "100" give the equal-sided kind with
    // picture 5, and "200" and "100" give picture 6.
    const bool unequal = h != b;
    s.kind = unequal ? "不等边矩形管" : "等边矩形管";
    s.picture = unequal ? 6 : 5;
    s.webThickness = t;
    s.flangeThickness = t;
    s.Ix = o.result.text.Ix;
    s.Wx = o.result.text.Wx;
    s.Sx = o.result.text.Sx;
    s.G = o.result.text.G;
    s.weight = number(s.G);
    // Marks the candidate as a tube so that withSection doubles its wall into the web thickness.
    s.tube = true;
    out.push_back(std::move(s));
  }
  return out;
}

SizingCandidate check(const BeamInput& input, const SectionChoice& section, bool& defined) {
  BeamInput in = withSection(input, section);
  // Passes an empty previous result, so the check depends only on this input and this section.
  const Outcome<BeamCheckResult> o = Calculate(in, {});
  SizingCandidate c;
  c.section = section;
  defined = o.ok();
  // When the check is undefined, sizeBeam drops the candidate.
  if (!defined) return c;
  c.passed = o.result.passed;
  c.checks = o.result.checks;
  // If no check line governs, the candidate keeps a default governing line.
  if (const CheckLine* g = governing(c.checks)) c.governing = *g;
  return c;
}

}  // namespace

// Each list is a function-local static, so all four are built together on the first call and
// reused afterwards. RectTube falls through to the tube list.
const std::vector<SectionChoice>& sizingSections(SizingFamily family) {
  static const std::vector<SectionChoice> h = hSections();
  static const std::vector<SectionChoice> i = iBeams();
  static const std::vector<SectionChoice> u = channels();
  static const std::vector<SectionChoice> tubes = rectTubes();
  switch (family) {
    case SizingFamily::HSection: return h;
    case SizingFamily::IBeam: return i;
    case SizingFamily::Channel: return u;
    case SizingFamily::RectTube: break;
  }
  return tubes;
}

BeamInput withSection(const BeamInput& input, const SectionChoice& s) {
  BeamInput in = input;
  in.Ix = nonZero(number(s.Ix));
  in.Wx = number(s.Wx);
  in.Sx = number(s.Sx);
  in.tf = static_cast<float>(number(s.flangeThickness));
  const double wall = number(s.webThickness);
  // A tube wall of 4 gives tw = 8, the same doubling the window applies when the picture is a
  // tube.
  in.tw = s.tube ? 2 * wall : wall;
  // The section window writes the web thickness first, then the flange's; each looks up its strength.
  applyStrength(Material_ShearStress(in.grade, in.tw), in.fv);
  applyStrength(Material_PullStress(in.grade, in.tf), in.f);
  return in;
}

SizingResult sizeBeam(const BeamInput& input, SizingFamily family) {
  SizingResult result;
  // A key outside the library has no loads of its own to size for.
  if (!findBeamCase(input.key)) return result;
  std::vector<SizingCandidate> all;
  const std::vector<SectionChoice>& sections = sizingSections(family);
  all.reserve(sections.size());
  for (const SectionChoice& s : sections) {
    bool defined = false;
    SizingCandidate c = check(input, s, defined);
    if (defined) all.push_back(std::move(c));
  }
  if (all.empty()) return result;
  result.ok = true;
  for (const SizingCandidate& c : all)
    if (c.passed) result.passing.push_back(c);
  // Stable: equal weights and equal ratios keep the order of the tables.
  std::stable_sort(result.passing.begin(), result.passing.end(), [](const SizingCandidate& a, const SizingCandidate& b) {
    if (a.section.weight != b.section.weight) return a.section.weight < b.section.weight;
    return a.governing.ratio < b.governing.ratio;
  });
  if (result.passing.empty()) {
    std::stable_sort(all.begin(), all.end(), [](const SizingCandidate& a, const SizingCandidate& b) {
      return a.governing.ratio < b.governing.ratio;
    });
    // If 10 candidates are defined and none passes, the 3 with the smallest ratios are kept; fewer
    // are kept when fewer exist.
    all.resize(std::min<size_t>(3, all.size()));
    result.closest = std::move(all);
  }
  return result;
}

// For any other text, such as the custom section, it returns false and leaves family unchanged.
bool sizingFamilyOf(const std::string& type, SizingFamily& family) {
  if (type == "H型钢" || type == "对称H型钢" || type == "不对称H型钢") {
    family = SizingFamily::HSection;
  } else if (type == "工字钢") {
    family = SizingFamily::IBeam;
  } else if (type == "槽钢") {
    family = SizingFamily::Channel;
  } else if (type == "矩形管" || type == "等边矩形管" || type == "不等边矩形管") {
    family = SizingFamily::RectTube;
  } else {
    return false;
  }
  return true;
}

}  // namespace ostrel::singlebeam
