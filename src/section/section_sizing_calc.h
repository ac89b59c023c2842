#pragma once
// Choosing the lightest section that passes a beam's check ("优选截面").
//
// The candidates of a family are the sections the section picker can hand a beam window, each with
// the very texts the picker would hand over for it (designation, kind, picture, tw, tf, Ix, Wx, Sx,
// G), so a window takes a candidate through its PickedSection path unchanged and its next check is
// the check the search made:
//
//   H sections       the welded and hot-rolled H-sections of the size tables, by their h*b*tw*tf;
//                    properties by the section window's H-section computation (computeHSection),
//                    as the picker computes them from those four dimensions
//   I-beams          every row of the catalogue, values in blank-signed number text (" 2370")
//   channels         every row of the catalogue, values in plain number text ("1780")
//   rectangular tubes the tubes of the size table, by their h*b*t; properties by computeRectTube
//
// A caller supplies its own check of one candidate and gets the candidates judged and sorted:
//
//   #include "section/section_sizing_calc.h"
//   using namespace ostrel::section;
//   const auto& family = sizingCandidates(SizingFamily::IBeam);
//   SizingResult r = sizeSections(family, [&](const SizingCandidate& c) {
//     SizingCheck check;                      // checked = false: the check has no result for c
//     ... take c.Ix, c.Wx ... as the window's fields would read them, run the module's check ...
//     check.checked = true;
//     check.lines = result.checks;            // the module's CheckLines, verdict flags included
//     return check;
//   });
//   r.passing     every candidate whose check passed (no line failed), lightest first
//   r.closest     when none passed: the three (at most) with the smallest governing ratio
//   r.all         every candidate, lightest first, judged
//
// Candidates are ordered by weight per metre (the G the window would take), ties kept in catalogue
// order. Everything here is plain C++ (no Qt), computed once per family and kept.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/checks.h"

namespace ostrel::section {

// The families a beam window's section type list offers through the picker; the numbers are those
// of PickedKind (section_picker.h).
enum class SizingFamily { HSection = 1, IBeam = 2, Channel = 3, RectTube = 4 };

// One section as the picker would hand it over (texts in UTF-8, as in PickedSection).
struct SizingCandidate {
  std::string designation;  // "H型钢：350*200*6*8", "工字钢：I20a", "槽钢： [ 20a ", "矩形管：□150*150*8"
  std::string kind;         // "对称H型钢", "工字钢", "槽钢", "等边矩形管", "不等边矩形管"
  int picture = 0;          // the gallery picture (1 symmetric H ... 6 rectangular tube)
  std::string webThickness;     // tw (mm); a tube's wall
  std::string flangeThickness;  // tf (mm); a tube's wall
  std::string Ix;               // cm4
  std::string Wx;               // cm3
  std::string Sx;               // cm3
  std::string G;                // kg/m
  double weight = 0;            // G as a number, the sort key
  bool operator==(const SizingCandidate&) const = default;
};

// The candidates of a family in catalogue order (each designation once).
const std::vector<SizingCandidate>& sizingCandidates(SizingFamily family);

// The family of a beam window's section type text ("H型钢", "工字钢", "槽钢", "矩形管").
std::optional<SizingFamily> sizingFamilyFromText(std::string_view kindText);

// A caller's check of one candidate.
struct SizingCheck {
  bool checked = false;          // false: the check has no result for this section (input error)
  std::vector<CheckLine> lines;  // every verdict with its utilisation
};

struct SizedSection {
  SizingCandidate candidate;
  bool checked = false;
  bool passed = false;  // checked and no line failed
  CheckLine governing;  // the line with the largest ratio (empty when not checked)
  std::vector<CheckLine> lines;
};

struct SizingResult {
  std::vector<SizedSection> all;
  std::vector<SizedSection> passing;
  std::vector<SizedSection> closest;
};

using SizingCheckFunction = std::function<SizingCheck(const SizingCandidate&)>;

SizingResult sizeSections(const std::vector<SizingCandidate>& candidates, const SizingCheckFunction& check);

}  // namespace ostrel::section
