#pragma once
// The rigid column base, drawn from what the window holds: the base plate L × B in plan with its
// anchor bolts (2, 3 or 4 per side), and under it the elevation with N, M, the bolt tension Nt and
// the bearing-stress diagram with σmax, σmin, e, e/3, a, L/2, x and d.
#include <optional>

#include "anchor/anchor_calc.h"

class QPainter;
class QRectF;

namespace ostrel::ui {
struct DrawnLayout;
}

namespace ostrel::anchor {

struct ColumnBaseView {
  int bolts = 2;  // per side
  double L = 700;
  double B = 300;
  double d = 650;
  double M = 50;
  double N = 100;
  // The last anchor-bolt check while the window still holds its inputs: the diagram takes its shape
  // (lift-off triangle or full-compression trapezoid) and its numbers. Without it the diagram is a
  // schematic with the symbols alone.
  std::optional<AnchorResult> result;
};

// record, when given, receives every line and text box drawn (their texts never cross a line, another
// text or the border).
void drawColumnBase(QPainter& p, const QRectF& area, const ColumnBaseView& view, ui::DrawnLayout* record = nullptr);

}  // namespace ostrel::anchor
