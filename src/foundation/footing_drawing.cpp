/*
 * Draws a footing as a plan and a section, side by side when the area is at least as wide as it is
 * tall, stacked otherwise. footingShape first turns the view's values into drawing proportions in
 * metres. A value that is not finite or not positive is replaced by a default, and each value is
 * clamped relative to L so that the picture stays readable. The plan and the section each scale
 * those proportions into their own part. Their dimension texts show the view's own numbers, not
 * the clamped ones. drawFooting saves and restores the painter, so the antialiasing and 8-point
 * font it sets do not reach the caller.
 */
#include "foundation/footing_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "ui/drawing_kit.h"

namespace ostrel::foundation {
namespace {

// Both tests are needed: NaN fails x > 0 on its own, but infinity would pass it.
bool drawable(double x) { return std::isfinite(x) && x > 0; }

const QColor& kFootingFill = ui::palette::kConcreteFill;
const QColor kColumnFill(170, 170, 170);
const QColor& kLoadColour = ui::palette::kLoad;

// A dimension line between a and b with its text beside the middle (before: above or left).
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, bool textBefore) {
  // The dimension pen is set only between save and restore, so the caller's pen comes back
  // afterwards.
  p.save();
  p.setPen(ui::dimensionPen());
  ui::drawDimensionLine(p, a, b);
  // A line that runs further in x than in y counts as horizontal and takes its text above or
  // below; any other line takes its text left or right.
  const bool horizontal = std::abs(a.y() - b.y()) < std::abs(a.x() - b.x());
  const QFontMetricsF fm(p.font());
  const QSizeF size(fm.horizontalAdvance(text), fm.height());
  const ui::Beside side = horizontal ? (textBefore ? ui::Beside::Above : ui::Beside::Below)
                                     : (textBefore ? ui::Beside::Left : ui::Beside::Right);
  p.drawText(ui::textBeside(a, b, size, side, horizontal ? 1 : 4), Qt::AlignCenter, text);
  p.restore();
}

QString sizeText(const char* symbol, double value) {
  // A value that is not finite shows only the symbol; otherwise up to six significant digits are
  // shown, so 2.4 gives "L=2.4" and 1234567 gives "L=1.23457e+06".
  if (!std::isfinite(value)) return QString::fromLatin1(symbol);
  return QString::fromLatin1(symbol) + QLatin1Char('=') + QString::number(value, 'g', 6);
}

void drawPlan(QPainter& p, const QRectF& area, const FootingShape& s, const FootingView& v) {
  const QFontMetricsF fm(p.font());
  // The left margin grows with the B text so that the vertical dimension's text fits, and it is
  // never less than 30 px.
  const double left = std::max(30.0, fm.horizontalAdvance(sizeText("B", v.B)) + 18);
  const double right = 16, top = 16, bottom = 22;
  // One scale for both directions keeps the plan's proportions. For example, a 300×200 px area
  // with a 30 px left margin gives min(254/L, 162/B), which is 81 px per metre for L = B = 2.
  const double scale = std::min((area.width() - left - right) / s.L, (area.height() - top - bottom) / s.B);
  // An area too small for its margins gives a zero, negative or NaN scale, and nothing is drawn.
  if (!(scale > 0)) return;
  const double w = s.L * scale, h = s.B * scale;
  const QPointF centre(area.left() + left + (area.width() - left - right) / 2,
                       area.top() + top + (area.height() - top - bottom) / 2);
  const QRectF footing(centre.x() - w / 2, centre.y() - h / 2, w, h);
  const QRectF column(centre.x() - s.ac * scale / 2, centre.y() - s.bc * scale / 2, s.ac * scale, s.bc * scale);

  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(kFootingFill);
  p.drawRect(footing);
  p.setBrush(kColumnFill);
  p.drawRect(column);
  p.setBrush(Qt::NoBrush);

  // The axes through the centre, positive x along L and y along B.
  p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  p.drawLine(QPointF(footing.left() - 6, centre.y()), QPointF(footing.right() + 4, centre.y()));
  p.drawLine(QPointF(centre.x(), footing.bottom() + 6), QPointF(centre.x(), footing.top() - 4));
  p.setPen(QPen(Qt::black, 1));
  ui::drawArrow(p, QPointF(footing.right() + 2, centre.y()), QPointF(footing.right() + 13, centre.y()));
  ui::drawArrow(p, QPointF(centre.x(), footing.top() - 2), QPointF(centre.x(), footing.top() - 13));
  p.drawText(QPointF(footing.right() + 4, centre.y() - 4), QStringLiteral("x"));
  p.drawText(QPointF(centre.x() + 4, footing.top() - 6), QStringLiteral("y"));

  // The texts carry the view's values, so a plan drawn with clamped sizes still labels the sizes
  // typed.
  dimension(p, QPointF(footing.left(), footing.bottom() + 12), QPointF(footing.right(), footing.bottom() + 12),
            sizeText("L", v.L), false);
  dimension(p, QPointF(footing.left() - 12, footing.top()), QPointF(footing.left() - 12, footing.bottom()),
            sizeText("B", v.B), true);
  p.save();
  p.setPen(ui::palette::kDimension);
  // The size names sit beside the axes, never on them: ac above the column left of the y axis, bc right
  // of the column above the x axis.
  p.drawText(QRectF(centre.x() - 40, column.top() - 14, 37, 13), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("ac"));
  p.drawText(QRectF(column.right() + 2, centre.y() - 15, 20, 13), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("bc"));
  p.restore();
}

void drawSection(QPainter& p, const QRectF& area, const FootingShape& s, const FootingView& v) {
  // Without an h0 in the view, the label is the bare symbol.
  const QString h0Text = v.h0 ? sizeText("h0", *v.h0) : QStringLiteral("h0");
  const QString dText = sizeText("d", v.d);
  const QFontMetricsF fm(p.font());
  const double left = std::max(34.0, fm.horizontalAdvance(h0Text) + 16);
  const double right = std::max(20.0, fm.horizontalAdvance(dText) + 22);
  const double top = 30, bottom = 8;
  // The column is drawn a little above the ground line, where the loads act.
  const double columnAboveGround = 0.3 * s.d;
  // The vertical fit covers the embedment depth plus the column stub above the ground.
  const double scale =
      std::min((area.width() - left - right) / s.L, (area.height() - top - bottom) / (s.d + columnAboveGround));
  if (!(scale > 0)) return;
  const double w = s.L * scale;
  const double cx = area.left() + left + (area.width() - left - right) / 2;
  // The leftover height is split evenly above and below, which centres the drawing vertically.
  const double spare = area.height() - top - bottom - (s.d + columnAboveGround) * scale;
  const double base = area.bottom() - bottom - spare / 2;
  // Screen y grows downward, so a level higher up subtracts from base: the footing top is h above
  // it and the ground d above it.
  const double footingTop = base - s.h * scale;
  const double ground = base - s.d * scale;
  const double columnTop = ground - columnAboveGround * scale;
  const QRectF footing(cx - w / 2, footingTop, w, s.h * scale);
  const QRectF column(cx - s.ac * scale / 2, columnTop, s.ac * scale, footingTop - columnTop);

  // Ground line with its hatching, interrupted by the column.
  p.setPen(QPen(QColor(110, 80, 40), 1));
  const double gl = footing.left() - 10, gr = footing.right() + 10;
  p.drawLine(QPointF(gl, ground), QPointF(column.left(), ground));
  p.drawLine(QPointF(column.right(), ground), QPointF(gr, ground));
  // Hatch ticks fall every 8 px and slant 4 px down-left; ticks from 4 px left of the column to 2
  // px right of it are skipped so that none cross it.
  for (double x = gl + 4; x < gr; x += 8) {
    if (x > column.left() - 4 && x < column.right() + 2) continue;
    p.drawLine(QPointF(x, ground), QPointF(x - 4, ground + 4));
  }

  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(kFootingFill);
  p.drawRect(footing);
  p.setBrush(kColumnFill);
  p.drawRect(column);
  p.setBrush(Qt::NoBrush);

  // The bottom bars at the effective height below the top.
  const double barLevel = footingTop + s.h0 * scale;
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(footing.left() + 3, barLevel), QPointF(footing.right() - 3, barLevel));

  // d is measured from the base to the ground, and h0 from the bar level up to the footing top.
  dimension(p, QPointF(footing.right() + 14, base), QPointF(footing.right() + 14, ground), dText, false);
  dimension(p, QPointF(footing.left() - 8, barLevel), QPointF(footing.left() - 8, footingTop), h0Text, true);

  // The loads where the column meets the ground, in their positive directions: N down, Vx along +x
  // and Mx turning the same way as Vx about the base.
  p.setPen(QPen(kLoadColour, 1.3));
  // N ends 1 px above the column top, pointing down onto it.
  ui::drawArrow(p, QPointF(cx, columnTop - 24), QPointF(cx, columnTop - 1));
  p.drawText(QPointF(cx + 4, columnTop - 14), QStringLiteral("N"));
  const double vxLevel = ground - 4;
  ui::drawArrow(p, QPointF(column.left() - 26, vxLevel), QPointF(column.left() - 1, vxLevel));
  p.drawText(QPointF(column.left() - 28, vxLevel - 4), QStringLiteral("Vx"));
  // The moment arc clears the column's half width by 8 px and has a radius of at least 12 px.
  const double radius = std::max(s.ac * scale / 2 + 8, 12.0);
  const QPointF c(cx, ground - columnAboveGround * scale / 2);
  const QRectF circle(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  // Qt angles run counter-clockwise from three o'clock, so starting at 150° and sweeping -120°
  // turns clockwise over the top and ends at 30°.
  const double startDeg = 150, sweepDeg = -120;
  arc.arcMoveTo(circle, startDeg);
  arc.arcTo(circle, startDeg, sweepDeg);
  p.drawPath(arc);
  // The end point uses minus sine because screen y points down.
  const double endRad = (startDeg + sweepDeg) * M_PI / 180;
  const QPointF end(c.x() + radius * std::cos(endRad), c.y() - radius * std::sin(endRad));
  // Subtracting the clockwise tangent (sin θ, cos θ) from the end gives a point just behind the
  // tip along the arc's travel, and that sets the head's direction.
  ui::drawArrowHead(p, end, end - QPointF(std::sin(endRad), std::cos(endRad)));
  p.drawText(QPointF(end.x() + 4, end.y() - 2), QStringLiteral("Mx"));
}

}  // namespace

FootingShape footingShape(const FootingView& v) {
  FootingShape s;
  // A missing L is drawn as 2.
  s.L = drawable(v.L) ? v.L : 2;
  // B is kept between L/5 and 5·L, so L = 10 with B = 0.5 draws B as 2; a missing B draws a
  // square.
  s.B = drawable(v.B) ? std::clamp(v.B, s.L / 5, s.L * 5) : s.L;
  // Column sizes arrive in mm and are kept between 5% and 95% of their side. For example, ac = 700
  // with L = 2 gives 0.7, while ac = 3000 gives 1.9.
  s.ac = drawable(v.ac) ? std::clamp(v.ac / 1000, 0.05 * s.L, 0.95 * s.L) : 0.35 * s.L;
  s.bc = drawable(v.bc) ? std::clamp(v.bc / 1000, 0.05 * s.B, 0.95 * s.B) : 0.25 * s.B;
  // d is kept between 0.15·L and 2·L.
  s.d = drawable(v.d) ? std::clamp(v.d, 0.15 * s.L, 2 * s.L) : 0.6 * s.L;
  // The footing's depth is the effective height and a 40 mm cover under the bars; it stays below
  // the ground line.
  const double h0 = v.h0 && drawable(*v.h0) ? *v.h0 / 1000 : 0.25 * s.d;
  // For example, h0 = 412 mm with d = 1.2 gives h = clamp(0.452, 0.072, 1.02) = 0.452. A missing
  // h0 takes a quarter of d.
  s.h = std::clamp(h0 + 0.04, 0.06 * s.d, 0.85 * s.d);
  // The cover is 40 mm unless h is under 0.2 m; there it shrinks to a fifth of h, which keeps the
  // bar line inside the footing.
  s.h0 = s.h - std::min(0.04, 0.2 * s.h);
  return s;
}

void drawFooting(QPainter& p, const QRectF& area, const FootingView& view) {
  const FootingShape s = footingShape(view);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont font = p.font();
  font.setPointSizeF(8);
  p.setFont(font);
  const bool sideBySide = area.width() >= area.height();
  QRectF plan, section;
  if (sideBySide) {
    // Side by side, the plan takes 46% of the width and the section takes the rest.
    const double split = area.width() * 0.46;
    plan = QRectF(area.left(), area.top(), split, area.height());
    section = QRectF(area.left() + split, area.top(), area.width() - split, area.height());
  } else {
    // The plan and the section share the height as their drawn heights ask.
    const double share = std::clamp(s.B / (s.B + 1.3 * s.d), 0.35, 0.65);
    const double split = area.height() * share;
    plan = QRectF(area.left(), area.top(), area.width(), split);
    section = QRectF(area.left(), area.top() + split, area.width(), area.height() - split);
  }
  // A 2 px inset keeps the two drawings from touching each other or the edge of the area.
  drawPlan(p, plan.adjusted(2, 2, -2, -2), s, view);
  drawSection(p, section.adjusted(2, 2, -2, -2), s, view);
  p.restore();
}

}  // namespace ostrel::foundation
