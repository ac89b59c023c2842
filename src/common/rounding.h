#pragma once
// The truncations and roundings that the checks write out. Each helper is one written form; they
// are not interchangeable (trunc(100x)/100, trunc((x+0.005)*100)/100 and trunc(100x+0.5)/100 can
// differ in the last digit), so a formula calls exactly the one its text uses.
#include <cmath>

namespace ostrel {

// 10^k for k = 0..8 as exact literals, so 10^k·x is the same product the formulas write.
inline double pow10Exact(int k) {
  static constexpr double table[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0, 10000000.0, 100000000.0};
  return (k >= 0 && k <= 8) ? table[k] : std::pow(10.0, k);
}

// Half of 10^-k as the literal the formulas write (0.5, 0.05, 0.005, ...).
inline double halfUnit(int k) {
  static constexpr double table[] = {0.5, 0.05, 0.005, 0.0005, 0.00005, 0.000005, 0.0000005, 0.00000005, 0.000000005};
  return (k >= 0 && k <= 8) ? table[k] : 0.5 * std::pow(10.0, -k);
}

// trunc(10^k·x)/10^k: toward zero, in double precision.
inline double truncTo(double x, int k) { return std::trunc(pow10Exact(k) * x) / pow10Exact(k); }

// trunc(10^k·x + 0.5)/10^k: half-up rounding by adding after scaling.
inline double roundHalfUpScaled(double x, int k) { return std::trunc(pow10Exact(k) * x + 0.5) / pow10Exact(k); }

// trunc((x + 0.5·10^-k)·10^k)/10^k: half-up rounding by adding before scaling.
inline double roundHalfUpShifted(double x, int k) {
  return std::trunc((x + halfUnit(k)) * pow10Exact(k)) / pow10Exact(k);
}

// Int(10^k·x)/10^k: toward minus infinity.
inline double floorTo(double x, int k) { return std::floor(pow10Exact(k) * x) / pow10Exact(k); }

// The divisor guard the checks write: an exact 0 is held as 0.0001.
inline double nonZero(double x) { return x == 0.0 ? 0.0001 : x; }

// Rounded to single precision at a store.
inline float single(double x) { return static_cast<float>(x); }

}  // namespace ostrel
