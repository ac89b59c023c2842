#pragma once
// Design strengths of structural steel by grade and plate thickness (GB 50017-2003, Table 3.4.1-1):
// f for tension, compression and bending, fv for shear. The caller keeps its current strength and
// replaces it only on a value; on OutOfRange it shows kThicknessOutOfRangeMessage itself.
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

enum class StrengthOutcome { Value, OutOfRange, NoGrade };

struct StrengthLookup {
  StrengthOutcome outcome = StrengthOutcome::NoGrade;
  int value = 0;  // N/mm², meaningful only for Value
};

inline constexpr const char* kThicknessOutOfRangeMessage = "厚度大于100，已超出计算范围！";

// The steel grades the tables hold, in the order the grade lists offer them: "Q235", "Q345", "Q390",
// "Q420".
const std::vector<std::string>& steelGrades();

// grade: "Q235", "Q345", "Q390" or "Q420", compared exactly.
StrengthLookup Material_PullStress(std::string_view grade, double t);
StrengthLookup Material_ShearStress(std::string_view grade, double t);

// Applies a look-up to the caller's current strength; returns true when the out-of-range message
// is to be shown.
inline bool applyStrength(const StrengthLookup& r, int& current) {
  if (r.outcome == StrengthOutcome::Value) current = r.value;
  return r.outcome == StrengthOutcome::OutOfRange;
}

}  // namespace ostrel
