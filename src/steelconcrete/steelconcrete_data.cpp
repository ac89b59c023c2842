// The concrete and steel tables of the filled-tube column; they are this module's own and are not
// shared with the other modules' tables of the same grades.
#include <string>
#include <vector>

#include "steelconcrete/steelconcrete_calc.h"

namespace ostrel::steelconcrete {

const std::vector<ConcreteRow>& concreteTable() {
  static const std::vector<ConcreteRow> rows = {
      {"C15", 7.2f, 22000},  {"C20", 9.6f, 25500},  {"C25", 11.9f, 28000}, {"C30", 14.3f, 30000}, {"C35", 16.7f, 31500},
      {"C40", 19.1f, 32500}, {"C45", 21.1f, 33500}, {"C50", 23.1f, 34500}, {"C55", 25.3f, 35500}, {"C60", 27.5f, 36000},
      {"C65", 29.7f, 36500}, {"C70", 31.8f, 37000}, {"C75", 33.8f, 37500}, {"C80", 35.9f, 38000},
  };
  return rows;
}

std::optional<ConcreteRow> concreteByGrade(const std::string& grade) {
  for (const ConcreteRow& r : concreteTable())
    if (grade == r.grade) return r;
  return std::nullopt;
}

namespace {

struct SteelRow {
  const char* grade;
  double L1, L2;
  SteelStrength groups[4];  // t ≤ 16, ≤ L1, ≤ L2, ≤ 100
};

const SteelRow kSteel[] = {
    {"Q235", 40, 60, {{215, 235}, {205, 225}, {200, 215}, {190, 205}}},
    {"Q345", 35, 50, {{310, 345}, {295, 325}, {265, 295}, {250, 275}}},
    {"Q390", 35, 50, {{350, 390}, {335, 370}, {315, 350}, {295, 330}}},
    {"Q420", 35, 50, {{380, 420}, {360, 400}, {340, 380}, {325, 360}}},
};

}  // namespace

std::optional<SteelStrength> steelStrength(const std::string& grade, double t) {
  for (const SteelRow& r : kSteel) {
    if (grade != r.grade) continue;
    if (t <= 16) return r.groups[0];
    if (t <= r.L1) return r.groups[1];
    if (t <= r.L2) return r.groups[2];
    if (t <= 100) return r.groups[3];
    return std::nullopt;
  }
  return std::nullopt;
}

bool beyondSteelTable(double t) { return t > 100; }

std::optional<float> seismicGammaRE(const std::string& choice) {
  if (choice == kSeismicChoices[0]) return 1.0f;
  if (choice == kSeismicChoices[1]) return 0.75f;
  return std::nullopt;
}

}  // namespace ostrel::steelconcrete
