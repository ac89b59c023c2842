#pragma once
// The bolt a splice needs: the smallest listed size of each grade whose tension and shear checks
// pass for the layout, plate and loads as typed.
//
//   SpliceInput -> smallestSpliceBolts -> up to two candidates (the smallest 8.8 size, the smallest
//                  10.9 size), smallest size first, each with the very result CheckSplice gives for
//                  the input with that size and grade, so that choosing one and calculating shows the
//                  same verdicts and utilisations.
#include <string>
#include <vector>

#include "joint/splice_calc.h"

namespace ostrel::joint {

// The sizes of the bolt list, by list position.
inline constexpr const char* kBoltSizeNames[] = {"M16", "M20", "M22", "M24", "M27", "M30"};

struct SpliceBoltCandidate {
  int boltSize = 0;  // list position
  BoltGrade grade = BoltGrade::G10_9;
  SpliceResult result;  // CheckSplice of the input with this size and grade
  // The larger of the tension and shear utilisations: the two checks the choice is made on.
  double ratio = 0;
};

// The input with another bolt.
SpliceInput withBolt(const SpliceInput& input, int boltSize, BoltGrade grade);

// For each grade (8.8 first) the smallest listed size whose tension and shear checks pass; ordered
// by size, 8.8 before 10.9 at the same size. Empty when no listed bolt passes or the input has no
// result.
std::vector<SpliceBoltCandidate> smallestSpliceBolts(const SpliceInput& input);

}  // namespace ostrel::joint
