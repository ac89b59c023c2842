#pragma once
// Sizing the single-span beam (优选截面): every section of one family is put into the window's check,
// with the loads, span, case, grade, plastic factor and deflection limit as they stand, and the ones
// that pass every check are listed by weight per metre.
//
//   BeamInput (as "计算" would read it) + SizingFamily
//       -> sizeBeam -> SizingResult: the passing sections, lightest first (or, when none passes,
//                      the three closest by utilisation), each with the section as the section window
//                      hands it over (texts) and the governing check with its utilisation
//
// A candidate's section reaches the check the way a picked section reaches the window: as the texts
// the section window writes into the section boxes, read back by the same leading-number reading,
// the strengths looked up for its thicknesses. So a candidate put into the window and checked there
// gives exactly the verdicts and ratios listed here.
#include <string>
#include <vector>

#include "common/checks.h"
#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

// The families the window's section type offers: "H型钢" (the hot-rolled and the high-frequency
// welded H-sections of the size tables), "工字钢" and "槽钢" (the catalogue), "矩形管" (the
// rectangular and square hollow sections of the size table).
enum class SizingFamily { HSection, IBeam, Channel, RectTube };

// A section as the section window hands it to the beam window: the texts of the section boxes.
struct SectionChoice {
  std::string designation;  // "H型钢：350*175*7*11", "工字钢：I20a", "槽钢： [ 20a ", "矩形管：□150*100*6"
  std::string kind;         // "对称H型钢", "工字钢", "槽钢", "等边矩形管", "不等边矩形管"
  int picture = 0;          // the section gallery's picture number (1 H, 3 I, 4 channel, 5/6 tubes)
  std::string webThickness, flangeThickness, Ix, Wx, Sx, G;
  double weight = 0.0;  // G as a number, kg/m
  bool tube = false;    // two walls carry the shear
  bool operator==(const SectionChoice&) const = default;
};

// The sections of a family, in the order of their tables, each designation once.
const std::vector<SectionChoice>& sizingSections(SizingFamily family);

// `input` with the section put in as the window puts a picked section in: Ix, Wx, Sx, tf and tw read
// from the texts (tw twice the wall of a tube), f and fv looked up for tf and tw (a look-up out of
// range keeps the strength the input has).
BeamInput withSection(const BeamInput& input, const SectionChoice& section);

struct SizingCandidate {
  SectionChoice section;
  bool passed = false;           // every check passed (the window's whole outcome)
  std::vector<CheckLine> checks;  // as the window's check gives them
  CheckLine governing;           // the check of the largest utilisation
};

struct SizingResult {
  // false: the inputs other than the section give no check at all (the window's input error), or the
  // case key is not one of the library's.
  bool ok = false;
  // The passing sections, lightest first (equal weights: smaller utilisation first, then table
  // order). Empty when none passes.
  std::vector<SizingCandidate> passing;
  // When none passes: the three sections that come closest (smallest governing utilisation).
  std::vector<SizingCandidate> closest;
};

// Checks every section of the family; `input` is the window's input as "计算" reads it.
SizingResult sizeBeam(const BeamInput& input, SizingFamily family);

// The family of a section type text: "H型钢", "对称H型钢", "不对称H型钢" -> HSection; "工字钢";
// "槽钢"; "矩形管", "等边矩形管", "不等边矩形管" -> RectTube. Anything else (a custom section):
// false.
bool sizingFamilyOf(const std::string& sectionType, SizingFamily& family);

}  // namespace ostrel::singlebeam
