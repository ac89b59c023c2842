#include "section/section_calc.h"

#include <cmath>
#include <initializer_list>

#include "common/numtext.h"
#include "common/rounding.h"

// The formulas are written term by term as the section tables derive them, and evaluated in that
// order: several results sit on a truncation boundary, and a reordered sum moves the last digit.
// Powers go through std::pow, written-out products stay products.

namespace ostrel::section {

namespace {

using std::pow;

// A negative length is no section: nothing is computed from it.
bool anyNegative(const HSectionInput& in) {
  return in.h < 0 || in.b1 < 0 || in.tw < 0 || in.t1 < 0 || in.b2 < 0 || in.t2 < 0;
}
bool anyNegative(const RectTubeInput& in) { return in.h < 0 || in.b < 0 || in.t < 0; }
bool anyNegative(const RoundTubeInput& in) { return in.D < 0 || (!in.bar && in.t < 0); }
bool anyNegative(const LippedChannelInput& in) { return in.h < 0 || in.b < 0 || in.c < 0 || in.t < 0; }
bool anyNegative(const LippedZInput& in) { return in.h < 0 || in.b < 0 || in.c < 0 || in.t < 0; }

bool allFinite(std::initializer_list<double> xs) {
  for (double x : xs) {
    if (!isFiniteNumber(x)) return false;
  }
  return true;
}

std::string trunc2Plain(double x) { return plainText(truncTo(x, 2)); }
std::string round2Plain(double x) { return plainText(roundHalfUpShifted(x, 2)); }
std::string trunc2Signed(double x) { return signedText(truncTo(x, 2)); }
std::string trunc3Signed(double x) { return signedText(truncTo(x, 3)); }

// trunc(100·x)/100 with every step held in single precision: the scaled value is rounded to single
// before it is cut, so a value a hair below a boundary may land on it.
float truncSingle(float x, int k) {
  const float scaled = single(pow10Exact(k) * x);
  return single(std::trunc(scaled) / pow10Exact(k));
}

}  // namespace

Outcome<HSectionResult> computeHSection(const HSectionInput& in) {
  if (anyNegative(in)) return {};
  const double h = in.h, tw = in.tw, t1 = in.t1, t2 = in.t2;
  double b1 = in.b1, b2 = in.b2;
  const double hw = h - t1 - t2;

  double A = (b1 * t1 + b2 * t2 + hw * tw) / 100;
  if (A < 0) return {};  // flanges thicker than the section is high
  if (A == 0) A = 0.00001;
  const double G = A * 0.785;

  const float S1 = single(b1 * t1 * t1 / 2 + b2 * t2 * (h - t2 / 2) + hw * tw * (t1 + hw / 2));
  const float S1k = single(S1 / 1000.0);
  // 10.0, not 10: an int times a float would round the product to single before the division.
  float y0 = single(10.0 * S1k / A);

  const double Ix =
      (b1 * pow(t1, 3) / 12 + b2 * pow(t2, 3) / 12 + tw * pow(hw, 3) / 12 + b1 * t1 * pow(y0 - t1 / 2, 2) +
       b2 * t2 * pow(h - y0 - t2 / 2, 2) + tw * hw * pow(t1 + hw / 2 - y0, 2)) /
      10000;
  const double Iy = (t1 * pow(b1, 3) / 12 + t2 * pow(b2, 3) / 12 + hw * pow(tw, 3) / 12) / 10000;

  if (y0 == 0) y0 = 0.0001f;
  const double W1 = Ix / y0 * 10;
  const double W2 = Ix / (h - y0) * 10;

  if (b1 == 0) b1 = 0.00001;
  if (b2 == 0) b2 = 0.00001;
  const double Wy = b1 < b2 ? Iy * 20 / b2 : Iy * 20 / b1;

  const double ix = std::sqrt(Ix / A);
  const double iy = std::sqrt(Iy / A);

  const double Wxmax = W1 > W2 ? W1 : W2;
  const double Wxmin = W1 > W2 ? W2 : W1;

  const double Sx1 = (b1 * t1 * (y0 - t1 / 2) + pow(y0 - t1, 2) * tw / 2) / 1000;
  const double Sx2 = (b2 * t2 * (h - y0 - t2 / 2) + pow(h - y0 - t2, 2) * tw / 2) / 1000;
  const double Sxmax = Sx1 > Sx2 ? Sx1 : Sx2;
  const float Sxmin = single(Sx1 > Sx2 ? Sx2 : Sx1);

  float U = single((b1 + b1 - tw + b2 + b2 - tw + 2 * t1 + 2 * t2 + 2 * hw) / 1000);
  U = single(truncTo(U, 2));

  const float SxminShown = truncSingle(Sxmin, 2);

  Outcome<HSectionResult> o;
  HSectionResult& r = o.result;
  if (!allFinite({A, G, y0, Ix, Iy, Wxmax, Wxmin, Wy, ix, iy, Sxmax, Sxmin, U, SxminShown}) ||
      !allFinite({truncTo(A, 2), truncTo(G, 2), truncTo(Ix, 2), truncTo(Iy, 2), truncTo(Wxmax, 2), truncTo(Wxmin, 2),
                  truncTo(Wy, 2), truncTo(ix, 2), truncTo(iy, 2), truncTo(Sxmax, 2)})) {
    return {};
  }
  r.values = {A, G, y0, Ix, Iy, Wxmax, Wxmin, Wy, ix, iy, Sxmax, Sxmin, U};
  r.text.A = trunc2Plain(A);
  r.text.G = trunc2Plain(G);
  r.text.Ix = trunc2Plain(Ix);
  r.text.Iy = trunc2Plain(Iy);
  r.text.Wxmax = trunc2Plain(Wxmax);
  r.text.Wxmin = trunc2Plain(Wxmin);
  r.text.Wy = trunc2Plain(Wy);
  r.text.ix = trunc2Plain(ix);
  r.text.iy = trunc2Plain(iy);
  r.text.Sxmax = trunc2Plain(Sxmax);
  r.text.Sxmin = plainText(SxminShown);
  r.text.U = plainText(U);
  o.status = CheckStatus::Ok;
  return o;
}

Outcome<RectTubeResult> computeRectTube(const RectTubeInput& in) {
  if (anyNegative(in)) return {};
  // A wall thicker than half a side leaves no hollow: the ring formulas would subtract a "hole" of
  // negative size and still give a positive area. A wall of exactly half a side closes the hole and
  // the formulas give the solid rectangle, which is shown.
  if (2.0 * in.t > in.h || 2.0 * in.t > in.b) return {};
  const double h = in.h, b = in.b;
  const float t = in.t;

  double Ix = (b * pow(h, 3) / 12 - (b - 2 * t) * pow(h - 2 * t, 3) / 12) / 10000;
  const double Wx = Ix * 20 / h;
  double A = (b * h - (b - 2 * t) * (h - 2 * t)) / 100;
  const double G = A * 0.785;
  const float U = single(2 * (h + b) / 1000);

  if (Ix < 0) Ix = 0;
  if (A < 0 || A == 0) A = 0.00001;
  const double ix = std::sqrt(Ix / A);

  const double Sx = (pow(0.5 * h - t, 2) * t + b * t * (h - t) / 2) / 1000;

  double Iy = (h * pow(b, 3) / 12 - (h - 2 * t) * pow(b - 2 * t, 3) / 12) / 10000;
  const double Wy = Iy * 20 / b;
  if (Iy < 0) Iy = 0;
  if (A <= 0) A = 0.00001;
  const double iy = std::sqrt(Iy / A);

  const float Sy = single((pow(0.5 * b - t, 2) * t + h * t * (b - t) / 2) / 1000);

  Outcome<RectTubeResult> o;
  RectTubeResult& r = o.result;
  const std::initializer_list<double> shown = {Ix, Wx, ix, Sx, Iy, Wy, iy, Sy, A, G, U};
  bool finite = allFinite(shown);
  for (double x : shown) finite = finite && isFiniteNumber(roundHalfUpShifted(x, 2));
  if (!finite) {
    return {};
  }
  r.values = {Ix, Wx, ix, Sx, Iy, Wy, iy, Sy, A, G, U};
  r.text = {round2Plain(Ix), round2Plain(Wx), round2Plain(ix), round2Plain(Sx), round2Plain(Iy), round2Plain(Wy),
            round2Plain(iy), round2Plain(Sy), round2Plain(A),  round2Plain(G),  round2Plain(U)};
  o.status = CheckStatus::Ok;
  return o;
}

Outcome<RoundTubeResult> computeRoundTube(const RoundTubeInput& in) {
  if (anyNegative(in)) return {};
  // A wall thicker than the radius is no tube (the ring formulas would still give a positive area);
  // a wall of exactly the radius is the solid bar, and gives the bar's values.
  if (!in.bar && 2.0 * in.t > in.D) return {};
  double D = in.D;
  const double t = in.bar ? D / 2 : in.t;

  double A = 0.78539815 * (pow(D, 2) - pow(D - 2 * t, 2)) / 100;
  A = roundHalfUpScaled(A, 3);
  double G = A * 0.785;
  G = roundHalfUpScaled(G, 3);
  float U = single(D * 3.1415926 / 1000);
  U = single(roundHalfUpScaled(U, 3));
  double Ix = 0.049087384375 * (pow(D, 4) - pow(D - 2 * t, 4)) / 10000;
  Ix = roundHalfUpScaled(Ix, 3);

  if (A <= 0) A = 0.0001;
  if (Ix < 0) Ix = 0;
  const double ix = truncTo(std::sqrt(Ix / A), 3);
  const double Ip = truncTo(2 * Ix, 3);

  if (D <= 0) D = 0.0001;
  float Wt = single(10 * (4 * Ix / D));
  Wt = single(truncTo(Wt, 3));

  Outcome<RoundTubeResult> o;
  RoundTubeResult& r = o.result;
  if (!allFinite({A, G, U, Ix, ix, Ip, Wt})) {
    return {};
  }
  r.values = {A, G, U, Ix, ix, Ip, Wt};
  r.text.Ix = signedText(Ix);
  r.text.ix = signedText(ix);
  r.text.Ip = signedText(Ip);
  r.text.Wt = signedText(Wt);
  // A vanished area shows as a plain nought rather than the stand-in that keeps ix finite.
  r.text.A = A == 0.0001 ? std::string("0") : signedText(A);
  r.text.G = signedText(G);
  r.text.U = signedText(U);
  o.status = CheckStatus::Ok;
  return o;
}

Outcome<LippedChannelResult> computeLippedChannel(const LippedChannelInput& in) {
  if (anyNegative(in)) return {};
  double h = in.h, b = in.b;
  const double c = in.c, t = in.t;

  double A = ((h + 2 * b + 2 * c) * t - 4 * pow(t, 2)) / 100;
  if (A < 0) return {};  // a thickness beyond what the developed width can hold
  const double G = A * 0.785;
  if (A == 0) A = 0.00001;

  double x0 =
      (2 * c * t * (b - 0.5 * t) + b * b * t + 0.5 * h * t * t - 2 * t * t * (b - 0.5 * t) - pow(t, 3)) / (A * 100);

  const double Ix = (t * pow(h, 3) / 12 + t * pow(c, 3) / 6 + 0.5 * c * t * pow(h - c, 2) + b * pow(t, 3) / 6 +
                     0.5 * b * t * pow(h - t, 2) - pow(t, 4) / 3 - pow(t, 2) * pow(h - t, 2)) /
                    10000;
  const double ix = std::sqrt(Ix / A);

  if (h == 0) h = 0.00001;
  const double Wx = 20 * Ix / h;

  const double Iy = (h * pow(t, 3) / 12 + h * t * pow(x0 - 0.5 * t, 2) + t * pow(b, 3) / 6 +
                     2 * b * t * pow(0.5 * b - x0, 2) + c * pow(t, 3) / 6 + 2 * c * t * pow(b - x0 - 0.5 * t, 2) -
                     pow(t, 4) / 3 - 2 * pow(t, 2) * pow(x0 - 0.5 * t, 2) - 2 * pow(t, 2) * pow(b - x0 - 0.5 * t, 2)) /
                    10000;
  const double iy = std::sqrt(Iy / A);

  if (x0 == 0) x0 = 0.00001;
  const double Wymax = Iy / x0 * 10;
  if (b == x0) b = b * 1.05;
  const double Wymin = Iy / (b - x0) * 10;
  x0 = x0 / 10;

  Outcome<LippedChannelResult> o;
  LippedChannelResult& r = o.result;
  const std::initializer_list<double> shown = {h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, G};
  bool finite = allFinite(shown);
  for (double x : shown) finite = finite && isFiniteNumber(truncTo(x, 2));
  if (!finite) {
    return {};
  }
  r.values = {h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, G};
  r.text = {trunc2Signed(h),  trunc2Signed(b),  trunc2Signed(c),  trunc2Signed(t),     trunc2Signed(Ix),
            trunc2Signed(Wx), trunc2Signed(ix), trunc2Signed(Iy), trunc2Signed(Wymax), trunc2Signed(Wymin),
            trunc2Signed(iy), trunc2Signed(x0), trunc2Signed(A),  trunc2Signed(G)};
  o.status = CheckStatus::Ok;
  return o;
}

Outcome<LippedZResult> computeLippedZ(const LippedZInput& in) {
  if (anyNegative(in)) return {};
  const double h = in.h, b = in.b, c = in.c, t = in.t;

  const double A = ((h + 2 * b + 2 * c) * t - 2.828 * t * t) / 100;
  if (A < 0) return {};  // a thickness beyond what the developed width can hold
  const double G = A * 0.785;

  double Ix1 = t * pow(h, 3) / 12 + b * pow(t, 3) / 6 + 2 * b * t * pow(0.5 * h - 0.5 * t, 2);
  Ix1 = Ix1 + t * pow(c, 3) / 12 + c * pow(t, 3) / 12 + 2 * c * t * pow(0.5 * h - (0.5 * c + 0.5 * t) * 0.7071, 2);
  Ix1 = Ix1 - 2 * (pow(t, 4) / 12 + pow(t, 2) * pow(0.5 * h - 0.5 * t, 2)) -
        0.828 * pow(t, 2) * pow(0.5 * h - 0.5 * t, 2);
  Ix1 = Ix1 / 10000;

  // Horizontal distance of the lip's centroid from the web's centre line.
  const double e = b - 0.5 * t + (0.5 * c - 0.5 * t) * 0.7071;
  double Iy1 = h * pow(t, 3) / 12 + t * pow(b, 3) / 6 + 2 * b * t * pow(0.5 * b - 0.5 * t, 2) + t * pow(c, 3) / 12 +
               c * pow(t, 3) / 12;
  Iy1 = Iy1 + 2 * c * t * pow(e, 2) - pow(t, 4) / 6 - 0.828 * pow(t, 2) * pow(e, 2);
  Iy1 = Iy1 / 10000;

  const double Ixy = ((b - t) * t * (h - t) / 2 * b + c * t * (h - (c + t) * 0.7071) * e) / 10000;

  // With Ix1 = Iy1 the quotient is ±inf and the arctangent gives the exact ±45° of that case; only
  // a section with no product of inertia either (0/0) leaves the angle undefined.
  const double theta = -(std::atan(Ixy * (-2) / (Ix1 - Iy1)) * 0.5 * 180 / 3.1415927);

  const double Wxx1 = 20 * Ix1 / h;
  // The y1-y1 modulus takes the farthest point of the section from the web's centre line: the
  // outer corner at the free end of the 45° lip, b - t/2 + c·cos 45° away.
  const double Wyy1 = 10 * Iy1 / (b - 0.5 * t + 0.7071 * c);

  const double ix1 = std::sqrt(Ix1 / A);
  const double iy1 = std::sqrt(Iy1 / A);

  const double R = std::sqrt(pow(Ix1 - Iy1, 2) + pow(Ixy, 2) * 4);
  const double Ix = 0.5 * (Ix1 + Iy1) + R * 0.5;
  const double Iy = 0.5 * (Ix1 + Iy1) - R * 0.5;
  const double ix = std::sqrt(Ix / A);
  const double iy = std::sqrt(Iy / A);

  const double rad = theta * 3.1415927 / 180;
  const double e1 = 0.5 * h * std::cos(rad) - 0.5 * t * std::sin(rad);
  const double e2 = 0.5 * h * std::sin(rad) + 0.5 * t * std::cos(rad);
  const double e3 = b * std::cos(rad) - e2;

  const double Wx1 = 10 * Ix / e1;
  const double Wx2 = 10 * Ix / (e1 + b * std::sin(rad));
  const double Wy1 = 10 * Iy / e2;
  const float Wy2 = single(10 * Iy / e3);
  const float Wy2Shown = truncSingle(Wy2, 3);

  Outcome<LippedZResult> o;
  LippedZResult& r = o.result;
  const std::initializer_list<double> shown = {h,   b,   c,    t,  A,  G,   theta, Ix1, ix1, Wxx1,
                                               Iy1, iy1, Wyy1, Ix, ix, Wx1, Wx2,   Iy,  iy,  Wy1};
  bool finite = allFinite(shown) && isFiniteNumber(Wy2) && isFiniteNumber(Wy2Shown);
  for (double x : shown) finite = finite && isFiniteNumber(truncTo(x, 3));
  if (!finite) {
    return {};
  }
  r.values = {h, b, c, t, A, G, theta, Ix1, ix1, Wxx1, Iy1, iy1, Wyy1, Ix, ix, Wx1, Wx2, Iy, iy, Wy1, Wy2};
  r.text.h = trunc3Signed(h);
  r.text.b = trunc3Signed(b);
  r.text.c = trunc3Signed(c);
  r.text.t = trunc3Signed(t);
  r.text.A = trunc3Signed(A);
  r.text.G = trunc3Signed(G);
  r.text.theta = trunc3Signed(theta);
  r.text.Ix1 = trunc3Signed(Ix1);
  r.text.ix1 = trunc3Signed(ix1);
  r.text.Wxx1 = trunc3Signed(Wxx1);
  r.text.Iy1 = trunc3Signed(Iy1);
  r.text.iy1 = trunc3Signed(iy1);
  r.text.Wyy1 = trunc3Signed(Wyy1);
  r.text.Ix = trunc3Signed(Ix);
  r.text.ix = trunc3Signed(ix);
  r.text.Wx1 = trunc3Signed(Wx1);
  r.text.Wx2 = trunc3Signed(Wx2);
  r.text.Iy = trunc3Signed(Iy);
  r.text.iy = trunc3Signed(iy);
  r.text.Wy1 = trunc3Signed(Wy1);
  r.text.Wy2 = signedText(Wy2Shown);
  o.status = CheckStatus::Ok;
  return o;
}

}  // namespace ostrel::section
