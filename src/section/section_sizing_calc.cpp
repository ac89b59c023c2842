#include "section/section_sizing_calc.h"

#include <algorithm>
#include <limits>
#include <set>
#include <variant>

#include "common/numtext.h"
#include "common/rounding.h"
#include "data/catalogue.h"
#include "section/section_calc.h"
#include "section/sizetable_data.h"

namespace ostrel::section {
namespace {

constexpr const char* kHPrefix = "H型钢：";
constexpr const char* kRectPrefix = "矩形管：□";

double weightOf(const std::string& G) {
  const auto x = readNumber(G);
  return x && isFiniteNumber(*x) ? *x : std::numeric_limits<double>::infinity();
}

void add(std::vector<SizingCandidate>& out, std::set<std::string>& seen, SizingCandidate c) {
  if (!seen.insert(c.designation).second) return;
  c.weight = weightOf(c.G);
  out.push_back(std::move(c));
}

// A symmetric H-section as the picker hands it over after its dimensions were typed and computed.
void addH(std::vector<SizingCandidate>& out, std::set<std::string>& seen, double h, double b, double tw, double tf) {
  const auto o = computeHSection({h, b, tw, tf, b, tf});
  if (!o.ok()) return;
  const std::string star = "*";
  SizingCandidate c;
  c.designation = kHPrefix + plainText(h) + star + plainText(b) + star + plainText(tw) + star + plainText(tf);
  c.kind = "对称H型钢";
  c.picture = 1;
  c.webThickness = plainText(tw);
  c.flangeThickness = plainText(tf);
  c.Ix = o.result.text.Ix;
  c.Wx = o.result.text.Wxmax;
  c.Sx = o.result.text.Sxmax;
  c.G = o.result.text.G;
  add(out, seen, std::move(c));
}

std::vector<SizingCandidate> hSections() {
  std::vector<SizingCandidate> out;
  std::set<std::string> seen;
  for (const WeldedHSize& s : size_tables::weldedH()) addH(out, seen, s.H, s.B, s.tw, s.tf);
  for (const HotRolledHSize& s : size_tables::hotRolledH()) addH(out, seen, s.H, s.B, s.t1, s.t2);
  return out;
}

std::vector<SizingCandidate> iBeams() {
  std::vector<SizingCandidate> out;
  std::set<std::string> seen;
  const auto& texts = SectionCatalogue::listTexts(SectionFamily::ISteel);
  for (int i = 0; i < SectionCatalogue::rowCount(SectionFamily::ISteel); ++i) {
    const auto record = SectionCatalogue::recordAt(SectionFamily::ISteel, i);
    if (!record) continue;
    const auto& r = std::get<IBeamRecord>(*record);
    // The I-beam tab shows its rows in blank-signed number text, and the picker hands them on so.
    add(out, seen,
        {"工字钢：" + texts[i], "工字钢", 3, signedText(r.d), signedText(r.t), signedText(r.Ix), signedText(r.Wx),
         signedText(r.Sx), signedText(r.G)});
  }
  return out;
}

std::vector<SizingCandidate> channels() {
  std::vector<SizingCandidate> out;
  std::set<std::string> seen;
  const auto& texts = SectionCatalogue::listTexts(SectionFamily::USteel);
  for (int i = 0; i < SectionCatalogue::rowCount(SectionFamily::USteel); ++i) {
    const auto record = SectionCatalogue::recordAt(SectionFamily::USteel, i);
    if (!record) continue;
    const auto& r = std::get<ChannelRecord>(*record);
    // The channel tab shows its rows in plain number text.
    add(out, seen,
        {"槽钢：" + texts[i], "槽钢", 4, plainText(r.d), plainText(r.t), plainText(r.Ix), plainText(r.Wx),
         plainText(r.Sx), plainText(r.G)});
  }
  return out;
}

std::vector<SizingCandidate> rectTubes() {
  std::vector<SizingCandidate> out;
  std::set<std::string> seen;
  for (const RectTubeSize& s : size_tables::rectTubes()) {
    const std::string h = plainText(s.h), b = plainText(s.b), t = plainText(s.t);
    const auto o = computeRectTube({s.h, s.b, single(s.t)});
    if (!o.ok()) continue;
    const bool unequal = b != h;
    add(out, seen,
        {kRectPrefix + h + "*" + b + "*" + t, unequal ? "不等边矩形管" : "等边矩形管", unequal ? 6 : 5, t, t,
         o.result.text.Ix, o.result.text.Wx, o.result.text.Sx, o.result.text.G});
  }
  return out;
}

}  // namespace

const std::vector<SizingCandidate>& sizingCandidates(SizingFamily family) {
  static const std::vector<SizingCandidate> h = hSections();
  static const std::vector<SizingCandidate> i = iBeams();
  static const std::vector<SizingCandidate> u = channels();
  static const std::vector<SizingCandidate> j = rectTubes();
  switch (family) {
    case SizingFamily::HSection:
      return h;
    case SizingFamily::IBeam:
      return i;
    case SizingFamily::Channel:
      return u;
    case SizingFamily::RectTube:
      return j;
  }
  return h;
}

std::optional<SizingFamily> sizingFamilyFromText(std::string_view kindText) {
  if (kindText == "H型钢") return SizingFamily::HSection;
  if (kindText == "工字钢") return SizingFamily::IBeam;
  if (kindText == "槽钢") return SizingFamily::Channel;
  if (kindText == "矩形管") return SizingFamily::RectTube;
  return std::nullopt;
}

SizingResult sizeSections(const std::vector<SizingCandidate>& candidates, const SizingCheckFunction& check) {
  SizingResult result;
  result.all.reserve(candidates.size());
  for (const SizingCandidate& c : candidates) {
    SizedSection s;
    s.candidate = c;
    const SizingCheck k = check(c);
    s.checked = k.checked && !k.lines.empty();
    if (s.checked) {
      s.lines = k.lines;
      s.governing = *governing(s.lines);
      s.passed = std::none_of(s.lines.begin(), s.lines.end(), [](const CheckLine& l) { return l.failed; });
    }
    result.all.push_back(std::move(s));
  }
  std::stable_sort(result.all.begin(), result.all.end(), [](const SizedSection& a, const SizedSection& b) {
    return a.candidate.weight < b.candidate.weight;
  });
  for (const SizedSection& s : result.all)
    if (s.passed) result.passing.push_back(s);
  if (result.passing.empty()) {
    std::vector<const SizedSection*> checked;
    for (const SizedSection& s : result.all)
      if (s.checked) checked.push_back(&s);
    // Closest first; equal ratios keep the lighter section first.
    std::stable_sort(checked.begin(), checked.end(), [](const SizedSection* a, const SizedSection* b) {
      return a->governing.ratio < b->governing.ratio;
    });
    for (size_t k = 0; k < checked.size() && k < 3; ++k) result.closest.push_back(*checked[k]);
  }
  return result;
}

}  // namespace ostrel::section
