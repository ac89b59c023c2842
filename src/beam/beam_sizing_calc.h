#pragma once
// Sizing the simply supported beam: every section of the chosen family checked with the beam's
// loads, span, factors, deflection limit and steel grade as they stand, the passing ones lightest
// first (section_sizing_calc.h).
//
//   window inputs (SimpleBeamInput, the grade text) + family
//     -> checkBeamSection: one candidate as the window would take it (its texts read as the fields
//        read them, f and fv looked up for its thicknesses), then checkBeam
//     -> sizeBeam: sizeSections over the family
#include <string_view>

#include "beam/beam_calc.h"
#include "section/section_sizing_calc.h"

namespace ostrel::beam {

// The input of a check of the candidate: `base` with the candidate's Ix, Wx, Sx, G, tf and tw, and
// f and fv for the grade and those thicknesses. False when a text holds no number or a thickness is
// beyond the strength tables.
bool candidateInput(const SimpleBeamInput& base, std::string_view grade, const section::SizingCandidate& c,
                    SimpleBeamInput& input);

// The beam check of one candidate: its three utilisation lines.
section::SizingCheck checkBeamSection(const SimpleBeamInput& base, std::string_view grade,
                                      const section::SizingCandidate& c);

section::SizingResult sizeBeam(const SimpleBeamInput& base, std::string_view grade, section::SizingFamily family);

}  // namespace ostrel::beam
