#pragma once
// The bolted shear connection at the end of the secondary beam: a row of high-strength friction
// bolts through a connection plate carries the beam's support shear.
//
//   beam window (support shear, section designation) + bolt count, bolt size, slip coefficient,
//   plate thickness, width and grade
//     -> checkConnection: slip resistance of the bolts, shear stress on the plate's net section,
//        the two verdicts and the message of the connection window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/checks.h"
#include "common/outcome.h"

namespace ostrel::beam {

struct BoltSize {
  std::string name;  // "M20"
  float P;           // pretension, kN
  float d0;          // hole diameter, mm
};

const std::vector<BoltSize>& boltSizes();
std::optional<BoltSize> findBoltSize(std::string_view name);

// The slip coefficients offered, as the list shows them ("0.30" ... "0.55").
const std::vector<std::string>& slipCoefficients();
float slipCoefficient(std::string_view text);

enum class PlateGrade { Q235, Q345 };
// Plate shear strength by grade and thickness; a thickness on a bound belongs to the thinner group.
float plateShearStrength(PlateGrade grade, double t);

// The bolt count typed into its field.
struct BoltCountReading {
  bool number = false;      // the text is one number (a check refuses a count that is not)
  bool outOfRange = false;  // beyond ±32767: the check is refused until the count is corrected
  std::int16_t n = 0;       // rounded to an integer, halves to even
};
// A text that is not a number (the empty text included) holds 0 bolts until it is corrected.
BoltCountReading readBoltCount(std::string_view text);

// Plate thickness and width as the fields give them, with their zero guards.
double plateThickness(std::string_view text);
float plateWidth(std::string_view text);
// The plate width offered at load: the section height read from the designation ("H型钢：350*...",
// from its fifth character on) less 60 mm.
double defaultPlateWidth(std::string_view designation);

struct ConnectionInput {
  float V = 0;  // support shear, kN
  std::int16_t n = 3;
  float P = 155;
  float d0 = 22;
  float mu = 0.35f;
  double t = 10;
  float Lp = 0;
  float fvp = 125;
  bool operator==(const ConnectionInput&) const = default;
};

struct ConnectionResult {
  double Nvb = 0;       // slip resistance of one bolt, kN
  double boltsNvb = 0;  // n·Nvb
  double tau = 0;       // net-section shear stress, N/mm²
  Verdict bolts;        // "螺栓抗剪满足要求！" or "螺栓抗剪不满足要求！"
  Verdict plate;        // "连接板抗剪满足要求！" or "连接板抗剪不满足要求！"
  std::string message;  // lines joined by carriage returns
  // The utilisation of each verdict, from the numbers it compares: bolts V ÷ n·Nvb, plate τ ÷ fvp.
  std::vector<CheckLine> checks;
};

// The names of the two checks in their utilisation lines.
inline constexpr const char* kBoltCheckName = "螺栓抗剪";
inline constexpr const char* kPlateCheckName = "连接板抗剪";

inline constexpr const char* kConnectionTitle = "验算结果";
inline constexpr const char* kBoltCountOutOfRangeMessage = "数据超出界限！";
inline constexpr const char* kBoltCountOutOfRangeTitle = "注意！";

// The result and its message (title "验算结果": exclamation when both pass, stop otherwise). No result
// (an input error) for a negative bolt count, plate thickness or width, a plate no wider than its bolt
// holes (Lp − n·d0 ≤ 0), or numbers that overflow.
Outcome<ConnectionResult> checkConnection(const ConnectionInput& input);

}  // namespace ostrel::beam
