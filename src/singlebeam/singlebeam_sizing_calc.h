#pragma once
// Sizing the single-span beam (优选截面): every section of one family is put into the window's check,
// with the loads, span, case, grade, plastic factor and deflection limit as they stand, and the ones
// that pass are listed by weight per metre.
//
//   BeamInput (as "计算" would read it) + family
//       -> sizeBeam -> section::SizingResult: the passing sections, lightest first (or, when none
//                      passes, the three closest by utilisation), each with the section as the section
//                      window hands it over and the governing check with its utilisation
//
// A candidate's section reaches the check the way a picked section reaches the window: as the texts
// the section window writes into the section boxes, read back by the same leading-number reading,
// the strengths looked up for its thicknesses. So a candidate put into the window and checked there
// gives exactly the verdicts and ratios listed here.
#include <optional>
#include <string_view>

#include "section/section_sizing_calc.h"
#include "singlebeam/singlebeam_calc.h"

namespace ostrel::singlebeam {

// `input` with the section put in as the window puts a picked section in: Ix, Wx, Sx, tf and tw read
// from the texts (tw twice the wall of a tube), f and fv looked up for tw and tf (a look-up out of
// range keeps the strength the input has).
BeamInput withSection(const BeamInput& input, const section::SizingCandidate& section);

// Checks every section of the family; `input` is the window's input as "计算" reads it. Nothing when
// the inputs other than the section give no check (the window's input error) or the case key is not
// one of the library's. A section passes when the whole check passes, as the window's summary says.
std::optional<section::SizingResult> sizeBeam(const BeamInput& input, section::SizingFamily family);

// The family of a section type as the window holds it: the section type list's "H型钢", "工字钢",
// "槽钢", "矩形管", or a picked section's type ("对称H型钢", "不对称H型钢", "等边矩形管",
// "不等边矩形管"). Nothing for a custom section.
std::optional<section::SizingFamily> sizingFamilyOfSection(std::string_view sectionType);

}  // namespace ostrel::singlebeam
