#include "common/checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numtext.h"

namespace ostrel {

namespace {
constexpr double kUnshownRatio = 1e9;  // a demand on no capacity: shown as ">99.99"

std::string twoDecimals(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", x);
  return buf;
}
}  // namespace

double utilisation(double demand, double capacity) {
  if (!isFiniteNumber(demand)) return kUnshownRatio;
  if (!isFiniteNumber(capacity) || capacity <= 0.0) return demand <= 0.0 ? 0.0 : kUnshownRatio;
  const double r = demand / capacity;
  return isFiniteNumber(r) ? r : kUnshownRatio;
}

std::string ratioText(double ratio) {
  if (!isFiniteNumber(ratio) || ratio >= 99.995) return ">99.99";
  if (ratio > 1.0 && ratio < 1.01) return "1.01";
  if (ratio <= 1.0 && ratio >= 0.995) return "1.00";
  return twoDecimals(ratio);
}

CheckLine checkLine(std::string name, double demand, double capacity, std::string unit, bool failed,
                    std::string verdict) {
  CheckLine c;
  c.name = std::move(name);
  c.value = plainText(std::round(demand * 100.0) / 100.0);
  c.limit = plainText(std::round(capacity * 100.0) / 100.0);
  c.unit = std::move(unit);
  c.ratio = utilisation(demand, capacity);
  c.failed = failed;
  c.verdict = std::move(verdict);
  return c;
}

CheckLine judgedCheckLine(std::string name, double demand, double capacity, std::string unit, bool failed,
                          std::string verdict) {
  CheckLine c = checkLine(std::move(name), demand, capacity, std::move(unit), failed, std::move(verdict));
  if (!failed) {
    c.ratio = std::clamp(c.ratio, 0.0, 1.0);  // demand <= capacity: 1 at most, and no demand shows 0
  } else if (capacity <= 0) {
    c.ratio = utilisation(1, 0);  // no capacity at all
  } else if (c.ratio <= 1) {
    c.ratio = std::nextafter(1.0, 2.0);  // a demand a rounding step above its capacity
  }
  return c;
}

const CheckLine* governing(const std::vector<CheckLine>& lines) {
  const CheckLine* g = nullptr;
  for (const auto& l : lines)
    if (!g || l.ratio > g->ratio) g = &l;
  return g;
}

}  // namespace ostrel
