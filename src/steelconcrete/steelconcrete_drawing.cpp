#include "steelconcrete/steelconcrete_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "ui/drawing_kit.h"

namespace ostrel::steelconcrete {
namespace {

const QColor& kSteel = ui::palette::kSteelFill;
const QColor& kConcrete = ui::palette::kConcreteFill;
const QColor& kAxis = ui::palette::kAxis;
const QColor& kDimension = ui::palette::kDimension;

// A size that can be drawn: a typed zero, negative or absurd value is drawn as a plain square
// outline of the available room rather than distorting the picture.
bool drawable(double x) { return isFiniteNumber(x) && x > 0 && x < 1e9; }

void label(QPainter& p, const QRectF& box, const QString& text, Qt::Alignment align, const QColor& colour) {
  p.save();
  QFont f = p.font();
  f.setPointSizeF(8.5);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(box, static_cast<int>(align), text);
  p.restore();
}

void dimensionH(QPainter& p, double x1, double x2, double y, const QString& text) {
  p.save();
  p.setPen(ui::dimensionPen());
  ui::drawDimensionLine(p, QPointF(x1, y), QPointF(x2, y));
  p.restore();
  label(p, ui::textBeside(QPointF(x1, y), QPointF(x2, y), QSizeF(80, 14), ui::Beside::Above, 2), text, Qt::AlignCenter,
        kDimension);
}

// The text stands right of the line and may use the room up to `right`.
void dimensionV(QPainter& p, double x, double y1, double y2, double right, const QString& text) {
  p.save();
  p.setPen(ui::dimensionPen());
  ui::drawDimensionLine(p, QPointF(x, y1), QPointF(x, y2));
  p.restore();
  label(p,
        ui::textBeside(QPointF(x, y1), QPointF(x, y2), QSizeF(std::max(52.0, right - x - 4), 14), ui::Beside::Right, 4),
        text, Qt::AlignLeft | Qt::AlignVCenter, kDimension);
}

void axes(QPainter& p, const QPointF& c, double halfW, double halfH) {
  p.save();
  QPen pen(kAxis, 1, Qt::DashDotLine);
  p.setPen(pen);
  p.drawLine(QPointF(c.x() - halfW, c.y()), QPointF(c.x() + halfW, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - halfH), QPointF(c.x(), c.y() + halfH));
  p.restore();
  label(p, QRectF(c.x() + halfW - 12, c.y() - 15, 14, 14), QStringLiteral("X"), Qt::AlignCenter, kAxis);
  label(p, QRectF(c.x() + 2, c.y() - halfH - 2, 14, 14), QStringLiteral("Y"), Qt::AlignCenter, kAxis);
}

}  // namespace

void drawCircularSection(QPainter& p, const QRectF& area, double d) {
  const QRectF room = area.adjusted(18, 34, -18, -12);
  const double side = std::min(room.width(), room.height());
  if (side <= 10) return;
  const QPointF c = room.center();
  const double r = side / 2;
  const double wall = std::max(2.0, r / 14);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kSteel);
  p.drawEllipse(c, r, r);
  p.setBrush(kConcrete);
  p.drawEllipse(c, r - wall, r - wall);
  p.restore();
  axes(p, c, r + 12, r + 8);
  const QString text = drawable(d) ? QStringLiteral("d=") + QString::fromStdString(plainText(d)) : QStringLiteral("d");
  dimensionH(p, c.x() - r, c.x() + r, room.top() - 18, text);
}

void drawRectangularSection(QPainter& p, const QRectF& area, double a, double b, double t) {
  const QRectF room = area.adjusted(14, 24, -54, -16);
  if (room.width() <= 10 || room.height() <= 10) return;
  const bool sized = drawable(a) && drawable(b);
  const double wa = sized ? a : 1;
  const double hb = sized ? b : 1;
  const double scale = std::min(room.width() / wa, room.height() / hb);
  const double w = wa * scale;
  const double h = hb * scale;
  const QRectF outer(room.center().x() - w / 2, room.center().y() - h / 2, w, h);
  // The wall is drawn at its true proportion, but never thinner than a visible line nor so thick
  // that the core disappears unless the typed wall really fills it.
  double wall = sized && drawable(t) ? t * scale : std::min(w, h) / 20;
  wall = std::clamp(wall, 1.5, std::min(w, h) / 2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kSteel);
  p.drawRect(outer);
  const QRectF core = outer.adjusted(wall, wall, -wall, -wall);
  if (core.width() > 0 && core.height() > 0) {
    p.setBrush(kConcrete);
    p.drawRect(core);
  }
  p.restore();
  axes(p, outer.center(), w / 2 + 10, h / 2 + 10);
  auto number = [](const char* name, double v) {
    return QString::fromLatin1(name) + QLatin1Char('=') + QString::fromStdString(plainText(v));
  };
  dimensionH(p, outer.left(), outer.right(), outer.top() - 10, number("a", a));
  dimensionV(p, outer.right() + 8, outer.top(), outer.bottom(), area.right(), number("b", b));
  label(p, QRectF(outer.right() + 4, outer.bottom() + 1, std::max(52.0, area.right() - outer.right() - 4), 14),
        number("t", t), Qt::AlignLeft | Qt::AlignTop, kDimension);
}

}  // namespace ostrel::steelconcrete
