#pragma once
// What every picture of the program draws the same way: its colours, its arrowheads and its
// dimension lines.
//
//   p.setPen(ui::dimensionPen());
//   ui::drawDimensionLine(p, a, b);                       line a-b with a 45° tick at each end
//   p.drawText(ui::textBeside(a, b, size, ui::Beside::Above, 2), Qt::AlignCenter, text);
//   p.setPen(QPen(ui::palette::kLoad, 1.3));
//   ui::drawArrow(p, from, tip);                          a force: line and a filled head at tip
//
// Forces, moments and axis directions end in an arrowhead; dimension lines end in short oblique
// ticks, as structural drawings show them. Both keep one proportion in every picture.
#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <cmath>

namespace ostrel::ui {

// The colours of the program's pictures.
namespace palette {
inline const QColor kSteelEdge(40, 40, 40);         // outlines of steel members and plates
inline const QColor kSteelFill(150, 168, 195);      // cut steel (sections)
inline const QColor kPlateFill(226, 232, 240);      // steel plates seen in elevation or plan
inline const QColor kConcreteFill(210, 210, 205);   // concrete, footings, bases
inline const QColor kLoad(0, 0, 176);               // loads and actions
inline const QColor kLoadFill(200, 210, 255, 150);  // the area under a distributed load
inline const QColor kBolt(200, 30, 30);             // bolts and anchors
inline const QColor kAxis(200, 30, 30);             // centroidal and neutral axes
inline const QColor kDimension(90, 90, 90);         // dimension lines and their texts
inline const QColor kText(0, 0, 0);                 // names and values
}  // namespace palette

// An arrowhead is kArrowLength long and kArrowWidth · its length wide at its base.
inline constexpr double kArrowLength = 6.0;
inline constexpr double kArrowWidth = 0.8;
// A dimension tick reaches kTickHalf along each axis from its end point, drawn kTickPenWidth wide.
inline constexpr double kTickHalf = 3.0;
inline constexpr double kTickPenWidth = 1.5;

// The filled triangle of an arrowhead at tip pointing away from from; empty when the two coincide.
inline QPolygonF arrowHeadShape(QPointF tip, QPointF from, double length = kArrowLength) {
  const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
  const double len = std::hypot(dx, dy);
  if (!(len > 0) || !(length > 0)) return {};
  const QPointF u(dx / len, dy / len);
  const QPointF side(-u.y() * length * kArrowWidth / 2, u.x() * length * kArrowWidth / 2);
  const QPointF base = tip - u * length;
  return QPolygonF({tip, base + side, base - side});
}

// Draws the head filled in the pen's colour; the painter's pen and brush are kept.
inline void drawArrowHead(QPainter& p, QPointF tip, QPointF from, double length = kArrowLength) {
  const QPolygonF head = arrowHeadShape(tip, from, length);
  if (head.isEmpty()) return;
  p.save();
  p.setBrush(p.pen().color());
  QPen outline = p.pen();
  outline.setWidthF(std::min(outline.widthF(), 1.0));
  outline.setStyle(Qt::SolidLine);
  outline.setJoinStyle(Qt::MiterJoin);
  p.setPen(outline);
  p.drawPolygon(head);
  p.restore();
}

// A line from from to tip ending in an arrowhead at tip.
inline void drawArrow(QPainter& p, QPointF from, QPointF tip, double length = kArrowLength) {
  p.drawLine(from, tip);
  drawArrowHead(p, tip, from, length);
}

// The pen of dimension lines.
inline QPen dimensionPen(double width = 1.0) { return QPen(palette::kDimension, width); }

// The tick at one end of a dimension line: a short stroke at 45°, rising to the right.
inline QLineF dimensionTick(QPointF end, double half = kTickHalf) {
  return QLineF(end + QPointF(-half, half), end + QPointF(half, -half));
}

// A dimension line between a and b with a tick at each end, in the pen's colour (the ticks a
// little heavier than the line).
inline void drawDimensionLine(QPainter& p, QPointF a, QPointF b, double tickHalf = kTickHalf) {
  p.drawLine(a, b);
  p.save();
  QPen tick = p.pen();
  tick.setWidthF(std::max(tick.widthF(), kTickPenWidth));
  tick.setStyle(Qt::SolidLine);
  p.setPen(tick);
  p.drawLine(dimensionTick(a, tickHalf));
  p.drawLine(dimensionTick(b, tickHalf));
  p.restore();
}

// Where a text of size goes beside the middle of the line a-b, gap away from it: above or below
// (centred horizontally), left or right (centred vertically).
enum class Beside { Above, Below, Left, Right };
inline QRectF textBeside(QPointF a, QPointF b, QSizeF size, Beside side, double gap) {
  const QPointF mid = (a + b) / 2;
  switch (side) {
    case Beside::Above:
      return QRectF(mid.x() - size.width() / 2, mid.y() - gap - size.height(), size.width(), size.height());
    case Beside::Below:
      return QRectF(mid.x() - size.width() / 2, mid.y() + gap, size.width(), size.height());
    case Beside::Left:
      return QRectF(mid.x() - gap - size.width(), mid.y() - size.height() / 2, size.width(), size.height());
    case Beside::Right:
      break;
  }
  return QRectF(mid.x() + gap, mid.y() - size.height() / 2, size.width(), size.height());
}

}  // namespace ostrel::ui
