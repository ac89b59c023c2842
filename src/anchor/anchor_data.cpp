// The anchor module's tables: bolt tension capacities and concrete bearing strengths. They are this
// module's own values and are not shared with the other concrete modules.
#include <string_view>

#include "anchor/anchor_calc.h"

namespace ostrel::anchor {
namespace {

struct BoltRow {
  std::string_view size;
  double q235;
  double q345;
};

constexpr BoltRow kBoltRows[] = {
    {"M20", 34.3, 44.1},   {"M24", 49.4, 63.5},   {"M30", 78.5, 100.9},
    {"M36", 114.3, 147.0}, {"M42", 156.9, 201.8}, {"M48", 206.2, 265.1},
};

struct ConcreteRow {
  std::string_view concreteClass;
  double fcc;
};

constexpr ConcreteRow kConcreteRows[] = {
    {"C15", 7.5}, {"C20", 10}, {"C25", 12.5}, {"C30", 15}, {"C35", 17.5}, {"C40", 19.5},
};

}  // namespace

std::optional<double> boltCapacity(const std::string& size, const std::string& steel) {
  for (const BoltRow& r : kBoltRows) {
    if (r.size != size) continue;
    if (steel == kSteelQ235) return r.q235;
    if (steel == kSteelQ345) return r.q345;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> concreteStrength(const std::string& concreteClass) {
  for (const ConcreteRow& r : kConcreteRows)
    if (r.concreteClass == concreteClass) return r.fcc;
  return std::nullopt;
}

int boltsPerSide(const std::string& countText) {
  if (countText == kBoltCounts[1]) return 3;
  if (countText == kBoltCounts[2]) return 4;
  return 2;
}

}  // namespace ostrel::anchor
