#pragma once
// The pad footing drawn from what the window holds: the plan L × B with the column ac × bc and the
// x and y axes, and beside it the section along L with the ground line, the embedment d, the effective
// height h0 and the positive directions of N, Vx and Mx at the top of the footing. Sizes are drawn in
// their proportions; a size that cannot be drawn (zero, negative, far out of proportion) is drawn at
// a stand-in size, its label still giving the typed value.
#include <optional>

class QPainter;
class QRectF;

namespace ostrel::foundation {

struct FootingView {
  double ac = 700;  // mm
  double bc = 500;  // mm
  double L = 2;     // m
  double B = 2;     // m
  double d = 1.2;   // m
  // The effective height (mm) typed or used by the last calculation; without it the section shows a
  // footing of a stand-in depth.
  std::optional<double> h0;
};

// The drawing's proportions, in metres, after stand-ins (exposed for tests).
struct FootingShape {
  double L = 0, B = 0, ac = 0, bc = 0, d = 0, h = 0, h0 = 0;
};
FootingShape footingShape(const FootingView& view);

void drawFooting(QPainter& p, const QRectF& area, const FootingView& view);

}  // namespace ostrel::foundation
