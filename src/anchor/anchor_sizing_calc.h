#pragma once
// The anchor bolts a column base needs, for the plate and loads as typed:
//
//   AnchorInput -> smallestBoltSize  -> the smallest listed size, for the count and steel as typed,
//                                       whose anchor-bolt check passes
//               -> smallestBoltCount -> the smallest listed count of the size as typed that passes
//               -> anchorCandidates  -> both, the same choice once
//
// Every candidate carries the very result CheckAnchorBolts gives for the input with its size and
// count, so that choosing it and checking shows the same verdict and utilisation.
#include <optional>
#include <string>
#include <vector>

#include "anchor/anchor_calc.h"

namespace ostrel::anchor {

struct AnchorCandidate {
  std::string boltSize;      // an entry of kBoltSizes
  std::string boltsPerSide;  // the count as typed, or an entry of kBoltCounts
  AnchorResult result;       // CheckAnchorBolts of the input with this size and count
};

// Nothing when no listed size passes or the input has no result.
std::optional<AnchorCandidate> smallestBoltSize(const AnchorInput& input);
// Nothing when no listed count passes or the input has no result.
std::optional<AnchorCandidate> smallestBoltCount(const AnchorInput& input);
// The smallest size first, then the smallest count when it is another choice (another size or
// another number of bolts).
std::vector<AnchorCandidate> anchorCandidates(const AnchorInput& input);

}  // namespace ostrel::anchor
