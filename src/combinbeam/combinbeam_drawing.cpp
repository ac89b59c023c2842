#include "combinbeam/combinbeam_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "ui/drawing_kit.h"

namespace ostrel::combinbeam {
namespace {

// A typed dimension as it can be drawn: negative, non-finite or absurdly large values draw as 0.
double drawable(double x) { return std::isfinite(x) && x > 0 && x < 1e12 ? x : 0.0; }

const QColor& kConcrete = ui::palette::kConcreteFill;
// Concrete that cracks in tension near a support is drawn lighter.
const QColor kCrackedConcrete = ui::palette::kConcreteFill.lighter(110);
const QColor& kSteel = ui::palette::kSteelFill;
const QColor& kAxis = ui::palette::kAxis;

QString axisName() { return QStringLiteral("中和轴"); }
QFont axisFont(QFont f) {
  f.setPointSizeF(8);
  return f;
}

}  // namespace

void drawCompositeSection(QPainter& p, const QRectF& area, const CompositeDrawing& d) {
  const CompositeInput& s = d.section;
  const double be = drawable(s.be), hc1 = drawable(s.hc1), hc2 = drawable(s.hc2);
  const double hs = drawable(s.hs), b1 = drawable(s.b1), b2 = drawable(s.b2), tw = drawable(s.tw);
  const double t1 = std::min(drawable(s.t1), hs);
  const double t2 = std::min(drawable(s.t2), hs - t1);
  const double width = std::max({be, b1, b2});
  const double height = hc1 + hc2 + hs;
  if (width <= 0 || height <= 0 || area.width() < 20 || area.height() < 20) return;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // Room on the right for the axis's name, so that it never lies on the slab.
  const double nameRoom = QFontMetricsF(axisFont(p.font())).horizontalAdvance(axisName()) + 4;
  const QRectF inner = area.adjusted(10, 10, -10 - nameRoom, -10);
  const double k = std::min(inner.width() / width, inner.height() / height);
  const double cx = inner.center().x();
  const double top = inner.center().y() - height * k / 2;
  // A horizontal band centred on the section's axis, from depth y0 below the slab top.
  auto band = [&](double w, double y0, double h) { return QRectF(cx - w * k / 2, top + y0 * k, w * k, h * k); };

  const bool cracked = s.region == Region::NearSupport;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(cracked ? kCrackedConcrete : kConcrete);
  p.drawRect(band(be, 0, hc1));
  if (hc2 > 0) {
    // The haunch widens from the top flange at 45° up to the slab, never wider than the slab.
    const double bottomWidth = std::min(b2, be);
    const double topWidth = std::min(bottomWidth + 2 * hc2, be);
    QPolygonF haunch;
    haunch << QPointF(cx - topWidth * k / 2, top + hc1 * k) << QPointF(cx + topWidth * k / 2, top + hc1 * k)
           << QPointF(cx + bottomWidth * k / 2, top + (hc1 + hc2) * k)
           << QPointF(cx - bottomWidth * k / 2, top + (hc1 + hc2) * k);
    p.drawPolygon(haunch);
  }
  if (cracked) {
    const double ar = std::clamp(drawable(s.ar), 0.0, hc1);
    p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    p.drawLine(QPointF(cx - be * k / 2 + 3, top + ar * k), QPointF(cx + be * k / 2 - 3, top + ar * k));
    p.setPen(QPen(Qt::black, 1));
  }

  const double steelTop = hc1 + hc2;
  p.setBrush(kSteel);
  p.setPen(QPen(kSteel.darker(140), 1));
  p.drawRect(band(b2, steelTop, t2));
  p.drawRect(band(tw, steelTop + t2, std::max(0.0, hs - t1 - t2)));
  p.drawRect(band(b1, steelTop + hs - t1, t1));

  if (d.neutralAxisDepth && std::isfinite(*d.neutralAxisDepth)) {
    const double x = *d.neutralAxisDepth;
    if (x >= 0 && x <= height) {
      const double y = top + x * k;
      const double half = std::max(width * k / 2 + 6, 30.0);
      p.setPen(QPen(kAxis, 1.5, Qt::DashDotLine));
      p.drawLine(QPointF(cx - half, y), QPointF(std::min(cx + half, area.right() - 2), y));
      p.setFont(axisFont(p.font()));
      p.setPen(kAxis);
      const QRectF text(area.left() + 2, y - 14, area.width() - 4, 13);
      p.drawText(text, Qt::AlignRight | Qt::AlignBottom, axisName());
    }
  }
  p.restore();
}

}  // namespace ostrel::combinbeam
