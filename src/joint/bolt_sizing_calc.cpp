#include "joint/bolt_sizing_calc.h"

#include <algorithm>
#include <iterator>

namespace ostrel::joint {

SpliceInput withBolt(const SpliceInput& input, int boltSize, BoltGrade grade) {
  SpliceInput in = input;
  in.boltSize = boltSize;
  in.grade = grade;
  return in;
}

std::vector<SpliceBoltCandidate> smallestSpliceBolts(const SpliceInput& input) {
  std::vector<SpliceBoltCandidate> found;
  for (BoltGrade grade : {BoltGrade::G8_8, BoltGrade::G10_9}) {
    for (int size = 0; size < static_cast<int>(std::size(kBoltSizeNames)); ++size) {
      const Outcome<SpliceResult> o = CheckSplice(withBolt(input, size, grade));
      if (!o.ok()) return {};  // the layout, plate or loads have no result whatever the bolt
      if (!o.result.tensionShearPassed) continue;
      const CheckLine* tension = findCheck(o.result, kTensionCheck);
      const CheckLine* shear = findCheck(o.result, kShearCheck);
      found.push_back({size, grade, o.result, std::max(tension->ratio, shear->ratio)});
      break;
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const SpliceBoltCandidate& a, const SpliceBoltCandidate& b) { return a.boltSize < b.boltSize; });
  return found;
}

}  // namespace ostrel::joint
