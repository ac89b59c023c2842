/*
 * Searches the listed bolt sizes or counts for the first entry whose CheckAnchorBolts passes,
 * keeping the other value as typed. firstPassing tries sizes in the outer loop and counts in the
 * inner one, both in list order, so "smallest" means earliest in kBoltSizes or kBoltCounts.
 */
#include "anchor/anchor_sizing_calc.h"

namespace ostrel::anchor {
namespace {

std::optional<AnchorCandidate> firstPassing(const AnchorInput& input, const auto& sizes, const auto& counts) {
  for (const std::string& size : sizes) {
    for (const std::string& count : counts) {
      AnchorInput in = input;
      in.boltSize = size;
      in.boltsPerSide = count;
      const Outcome<AnchorResult> o = CheckAnchorBolts(in);
      // An input that CheckAnchorBolts refuses ends the search with nothing, without trying later
      // entries.
      if (!o.ok()) return std::nullopt;
      if (o.result.passed) return AnchorCandidate{size, count, o.result};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<AnchorCandidate> smallestBoltSize(const AnchorInput& input) {
  std::vector<std::string> sizes(std::begin(kBoltSizes), std::end(kBoltSizes));
  return firstPassing(input, sizes, std::vector<std::string>{input.boltsPerSide});
}

std::optional<AnchorCandidate> smallestBoltCount(const AnchorInput& input) {
  std::vector<std::string> counts(std::begin(kBoltCounts), std::end(kBoltCounts));
  return firstPassing(input, std::vector<std::string>{input.boltSize}, counts);
}

std::vector<AnchorCandidate> anchorCandidates(const AnchorInput& input) {
  std::vector<AnchorCandidate> list;
  if (auto s = smallestBoltSize(input)) list.push_back(*s);
  if (auto c = smallestBoltCount(input)) {
    // Two candidates count as the same choice when their size and their computed bolt number n
    // match, even if the count texts differ.
    const bool same = !list.empty() && list[0].boltSize == c->boltSize && list[0].result.n == c->result.n;
    if (!same) list.push_back(*c);
  }
  return list;
}

}  // namespace ostrel::anchor
