#include "data/strength.h"

namespace ostrel {
namespace {

struct GradeRow {
  std::string_view grade;
  double bounds[4];  // upper bound of each thickness group, closed
  int f[4];
  int fv[4];
};

constexpr GradeRow kRows[] = {
    {"Q235", {16, 40, 60, 100}, {215, 205, 200, 190}, {125, 120, 115, 110}},
    {"Q345", {16, 35, 50, 100}, {310, 295, 265, 250}, {180, 170, 155, 145}},
    {"Q390", {16, 35, 50, 100}, {350, 335, 315, 295}, {205, 190, 180, 170}},
    {"Q420", {16, 35, 50, 100}, {380, 360, 340, 325}, {220, 210, 195, 185}},
};

StrengthLookup lookup(std::string_view grade, double t, bool shear) {
  for (const auto& row : kRows) {
    if (row.grade != grade) continue;
    for (int i = 0; i < 4; ++i) {
      if (t <= row.bounds[i]) return {StrengthOutcome::Value, shear ? row.fv[i] : row.f[i]};
    }
    // Above 100 mm, and also a thickness that is not a number.
    return {StrengthOutcome::OutOfRange, 0};
  }
  return {StrengthOutcome::NoGrade, 0};
}

}  // namespace

const std::vector<std::string>& steelGrades() {
  static const std::vector<std::string> grades = [] {
    std::vector<std::string> g;
    for (const auto& row : kRows) g.emplace_back(row.grade);
    return g;
  }();
  return grades;
}

StrengthLookup Material_PullStress(std::string_view grade, double t) { return lookup(grade, t, false); }
StrengthLookup Material_ShearStress(std::string_view grade, double t) { return lookup(grade, t, true); }

}  // namespace ostrel
