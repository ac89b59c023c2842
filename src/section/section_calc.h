#pragma once
// Section properties from typed dimensions: welded H, rectangular tube, round tube or bar,
// cold-formed lipped channel and lipped Z.
//
//   dimensions (mm) -> XxxInput -> computeXxx() -> Outcome<XxxResult>
//                                                              .result.values  (numbers, for callers)
//                                                              .result.text    (what each label shows)
//
// Every text a label shows is formed here, in the rounding and number form that label uses, so the
// window copies texts and never formats a number itself. A computation never throws and never hands
// out a non-finite text: when a length is negative, when the H, C or Z area comes out negative (a
// thickness the other sizes cannot hold), or when some shown value would be nan or inf (a zero
// divisor that no guard covers, a negative under a root, an overflow from absurd sizes), the outcome
// is an input error and the window leaves its labels as they were and says so.
#include <string>

#include "common/outcome.h"

namespace ostrel::section {

// ---- Welded H-section -------------------------------------------------------------------------

// Flange 1 is the one whose outer face is the origin of y0. A symmetric section passes b2 = b1 and
// t2 = t1.
struct HSectionInput {
  double h = 0;   // overall height
  double b1 = 0;  // flange 1 width
  double tw = 0;  // web thickness
  double t1 = 0;  // flange 1 thickness
  double b2 = 0;  // flange 2 width
  double t2 = 0;  // flange 2 thickness
};

struct HSectionValues {
  double A = 0;      // cm²
  double G = 0;      // kg/m
  float y0 = 0;      // mm, centroid from the outer face of flange 1
  double Ix = 0;     // cm⁴
  double Iy = 0;     // cm⁴
  double Wxmax = 0;  // cm³
  double Wxmin = 0;  // cm³
  double Wy = 0;     // cm³
  double ix = 0;     // cm
  double iy = 0;     // cm
  double Sxmax = 0;  // cm³
  float Sxmin = 0;   // cm³
  float U = 0;       // m²/m, already truncated to 2 decimals
};

struct HSectionTexts {
  std::string A, G, Ix, Iy, Wxmax, Wxmin, Wy, ix, iy, Sxmax, Sxmin, U;
};

struct HSectionResult {
  HSectionValues values;
  HSectionTexts text;
};

Outcome<HSectionResult> computeHSection(const HSectionInput& in);

// ---- Rectangular hollow section ---------------------------------------------------------------

struct RectTubeInput {
  double h = 0;  // height
  double b = 0;  // width
  float t = 0;   // wall thickness, held as single
};

struct RectTubeValues {
  double Ix = 0, Wx = 0, ix = 0, Sx = 0;
  double Iy = 0, Wy = 0, iy = 0;
  float Sy = 0;
  double A = 0, G = 0;
  float U = 0;
};

// All texts are rounded half up to 2 decimals, plain number text.
struct RectTubeTexts {
  std::string Ix, Wx, ix, Sx, Iy, Wy, iy, Sy, A, G, U;
};

struct RectTubeResult {
  RectTubeValues values;
  RectTubeTexts text;
};

Outcome<RectTubeResult> computeRectTube(const RectTubeInput& in);

// ---- Round tube or solid round bar ------------------------------------------------------------

struct RoundTubeInput {
  double D = 0;      // outside diameter
  double t = 0;      // wall thickness; ignored for a bar
  bool bar = false;  // solid round bar: t = D/2
};

struct RoundTubeValues {
  double A = 0;   // cm², rounded to 3 decimals (0.0001 when the area vanished)
  double G = 0;   // kg/m
  float U = 0;    // m²/m
  double Ix = 0;  // cm⁴
  double ix = 0;  // cm
  double Ip = 0;  // cm⁴, polar
  float Wt = 0;   // cm³, torsional modulus
};

// Blank-signed number texts (" 6.794", " .28"); A reads "0" when the area vanished.
struct RoundTubeTexts {
  std::string Ix, ix, Ip, Wt, A, G, U;
};

struct RoundTubeResult {
  RoundTubeValues values;
  RoundTubeTexts text;
};

Outcome<RoundTubeResult> computeRoundTube(const RoundTubeInput& in);

// ---- Cold-formed lipped channel ---------------------------------------------------------------

struct LippedChannelInput {
  double h = 0;  // web height
  double b = 0;  // flange width
  double c = 0;  // lip length
  double t = 0;  // thickness
};

struct LippedChannelValues {
  // The dimensions after the zero guards (a zero h or a b equal to x0 is replaced).
  double h = 0, b = 0, c = 0, t = 0;
  double Ix = 0, Wx = 0, ix = 0;
  double Iy = 0, Wymax = 0, Wymin = 0, iy = 0;
  double x0 = 0;  // cm, centroid from the outer face of the web
  double A = 0, G = 0;
};

// Blank-signed number texts, truncated to 2 decimals.
struct LippedChannelTexts {
  std::string h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, G;
};

struct LippedChannelResult {
  LippedChannelValues values;
  LippedChannelTexts text;
};

Outcome<LippedChannelResult> computeLippedChannel(const LippedChannelInput& in);

// ---- Cold-formed lipped Z (lips at 45°) -------------------------------------------------------

struct LippedZInput {
  double h = 0;  // web height
  double b = 0;  // flange width
  double c = 0;  // lip length
  double t = 0;  // thickness
};

struct LippedZValues {
  double h = 0, b = 0, c = 0, t = 0;
  double A = 0, G = 0;
  double theta = 0;  // degrees, from the x1-x1 axis to the principal x-x axis
  // About the axes parallel (x1-x1) and normal (y1-y1) to the flanges.
  double Ix1 = 0, ix1 = 0, Wxx1 = 0;
  double Iy1 = 0, iy1 = 0, Wyy1 = 0;
  // About the principal axes.
  double Ix = 0, ix = 0, Wx1 = 0, Wx2 = 0;
  double Iy = 0, iy = 0, Wy1 = 0;
  float Wy2 = 0;
};

// Blank-signed number texts, truncated to 3 decimals; Wy2 truncated in single precision.
struct LippedZTexts {
  std::string h, b, c, t, A, G, theta;
  std::string Ix1, ix1, Wxx1, Iy1, iy1, Wyy1;
  std::string Ix, ix, Wx1, Wx2, Iy, iy, Wy1, Wy2;
};

struct LippedZResult {
  LippedZValues values;
  LippedZTexts text;
};

Outcome<LippedZResult> computeLippedZ(const LippedZInput& in);

}  // namespace ostrel::section
