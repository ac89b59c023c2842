#include "beam/beam_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/drawing_kit.h"

namespace ostrel::beam {
namespace {

const QColor& kSteel = ui::palette::kSteelEdge;
const QColor& kLoad = ui::palette::kLoad;
const QColor kStrip(255, 235, 170);

// A dimension line between a and b with its text in the middle, above a horizontal line and right
// of a vertical one.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text) {
  p.save();
  p.setPen(ui::dimensionPen());
  ui::drawDimensionLine(p, a, b);
  QFont f = p.font();
  f.setPointSizeF(9);
  f.setItalic(true);
  p.setFont(f);
  const bool horizontal = std::abs(a.y() - b.y()) < 0.5;
  if (horizontal) {
    p.drawText(ui::textBeside(a, b, QSizeF(40, 14), ui::Beside::Above, 2), Qt::AlignCenter, text);
  } else {
    p.drawText(ui::textBeside(a, b, QSizeF(24, 14), ui::Beside::Right, 3), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  p.restore();
}

// A load arrow of the given length ending at tip.
void arrowDown(QPainter& p, QPointF tip, double length) { ui::drawArrow(p, tip - QPointF(0, length), tip); }

void pinSupport(QPainter& p, QPointF top, double size, bool roller) {
  QPolygonF tri;
  tri << top << top + QPointF(-size / 2, size) << top + QPointF(size / 2, size);
  p.drawPolygon(tri);
  const double ground = top.y() + size + (roller ? size / 3 + 2 : 0);
  if (roller) {
    for (double dx : {-size / 3, size / 3})
      p.drawEllipse(QPointF(top.x() + dx, top.y() + size + size / 6 + 1), size / 6, size / 6);
  }
  p.drawLine(QPointF(top.x() - size * 0.7, ground), QPointF(top.x() + size * 0.7, ground));
  for (double x = top.x() - size * 0.6; x < top.x() + size * 0.7; x += size / 4)
    p.drawLine(QPointF(x, ground), QPointF(x - size / 5, ground + size / 5));
}

void caption(QPainter& p, const QRectF& box, const QString& text, Qt::Alignment align) {
  p.save();
  QFont f = p.font();
  f.setPointSizeF(8.5);
  p.setFont(f);
  p.setPen(kSteel);
  p.drawText(box, align, text);
  p.restore();
}

}  // namespace

void drawBeamLayout(QPainter& p, const QRectF& area) {
  p.save();
  // Plan on the left, elevation on the right.
  const QRectF plan(area.left() + 6, area.top() + 8, area.width() * 0.52 - 12, area.height() - 30);
  const QRectF elev(area.left() + area.width() * 0.55, area.top() + 8, area.width() * 0.45 - 8, area.height() - 16);

  const double x0 = plan.left() + 6, x1 = plan.right() - 22;
  const double y0 = plan.top() + 4, y1 = plan.bottom();
  const int beams = 4;
  const double step = (y1 - y0) / (beams - 1);
  // The strip of floor one secondary beam carries: half a spacing to each side.
  const double yLoaded = y0 + step;
  p.fillRect(QRectF(QPointF(x0, yLoaded - step / 2), QPointF(x1, yLoaded + step / 2)), kStrip);
  p.setPen(QPen(kSteel, 1.2));
  for (int i = 0; i < beams; ++i) {
    const double y = y0 + i * step;
    p.setPen(QPen(kSteel, i == 1 ? 2.2 : 1.2));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
  }
  p.setPen(QPen(kSteel, 3.5));
  p.drawLine(QPointF(x0, y0 - 4), QPointF(x0, y1 + 4));
  p.drawLine(QPointF(x1, y0 - 4), QPointF(x1, y1 + 4));
  dimension(p, QPointF(x0, y1 + 16), QPointF(x1, y1 + 16), QStringLiteral("l"));
  dimension(p, QPointF(x1 + 8, y0 + step * 2), QPointF(x1 + 8, y0 + step * 3), QStringLiteral("b"));
  caption(p, QRectF(x0 + 4, yLoaded - step / 2, x1 - x0 - 8, step / 2), QStringLiteral("次梁"),
          Qt::AlignHCenter | Qt::AlignVCenter);
  caption(p, QRectF(x0 + 4, yLoaded, x1 - x0 - 8, step / 2), QStringLiteral("受荷面宽 b"),
          Qt::AlignHCenter | Qt::AlignVCenter);

  // Elevation: the secondary beam on a pin and a roller under its line load.
  const double ex0 = elev.left() + 10, ex1 = elev.right() - 10;
  const double beamY = elev.top() + elev.height() * 0.55;
  const double loadTop = elev.top() + elev.height() * 0.22;
  p.setPen(QPen(kLoad, 1));
  p.setBrush(kLoad);
  p.drawLine(QPointF(ex0, loadTop), QPointF(ex1, loadTop));
  const int arrows = 7;
  for (int i = 0; i < arrows; ++i) {
    const double x = ex0 + (ex1 - ex0) * i / (arrows - 1);
    arrowDown(p, QPointF(x, beamY - 3), beamY - 3 - loadTop);
  }
  caption(p, QRectF(ex0, elev.top() - 6, ex1 - ex0, loadTop - elev.top() + 4), QStringLiteral("q = (g+q)·b"),
          Qt::AlignHCenter | Qt::AlignVCenter);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSteel, 3));
  p.drawLine(QPointF(ex0, beamY), QPointF(ex1, beamY));
  p.setPen(QPen(kSteel, 1));
  p.setBrush(Qt::white);
  pinSupport(p, QPointF(ex0, beamY + 2), 10, false);
  pinSupport(p, QPointF(ex1, beamY + 2), 10, true);
  dimension(p, QPointF(ex0, elev.bottom() - 2), QPointF(ex1, elev.bottom() - 2), QStringLiteral("l"));
  p.restore();
}

void drawSecondaryConnection(QPainter& p, const QRectF& area, int bolts) {
  p.save();
  const double h = std::min(area.height() * 0.86, area.width() * 0.6);
  const double top = area.center().y() - h / 2;
  const double girderX = area.left() + area.width() * 0.28;
  const double flange = std::max(3.0, h * 0.05);

  // Main girder in section, its web carrying the stiffener the plate is welded to.
  p.setPen(QPen(kSteel, 1));
  p.setBrush(ui::palette::kSteelFill);
  const double web = 6;
  const double halfFlange = 24;
  p.drawRect(QRectF(girderX - web / 2 - halfFlange, top - flange - 4, 2 * halfFlange, flange));
  p.drawRect(QRectF(girderX - web / 2 - halfFlange, top + h + 4, 2 * halfFlange, flange));
  p.drawRect(QRectF(girderX - web, top - 4, web, h + 8));

  // Secondary beam in elevation, its flanges stopping clear of the girder's flanges.
  const double beamX = girderX - web / 2 + halfFlange + 4;
  const double beamRight = area.right() - 6;
  p.setBrush(ui::palette::kPlateFill);
  p.drawRect(QRectF(beamX, top, beamRight - beamX, flange));
  p.drawRect(QRectF(beamX, top + h - flange, beamRight - beamX, flange));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(beamX, top + flange), QPointF(beamX, top + h - flange));

  // Connection plate, width Lp along the bolt row.
  const double plateTop = top + flange + h * 0.08;
  const double plateBottom = top + h - flange - h * 0.08;
  const QRectF plate(girderX, plateTop, (beamRight - girderX) * 0.32, plateBottom - plateTop);
  p.setBrush(ui::palette::kPlateFill);
  p.drawRect(plate);

  // The bolt row; many bolts are suggested by a few with a break.
  const int shown = std::clamp(bolts, 0, 6);
  const double boltX = plate.left() + plate.width() * 0.6;
  p.setPen(QPen(ui::palette::kBolt, 1));
  p.setBrush(ui::palette::kBolt);
  for (int i = 0; i < shown; ++i) {
    const double y = plate.top() + plate.height() * (i + 0.5) / shown;
    const double r = std::min(5.0, plate.height() / shown / 3.2);
    p.drawEllipse(QPointF(boltX, y), r, r);
    p.drawLine(QPointF(boltX - r - 3, y), QPointF(boltX + r + 3, y));
  }

  // Reaction V at the beam end.
  p.setPen(QPen(kLoad, 1.2));
  p.setBrush(kLoad);
  const double vx = plate.right() + (beamRight - plate.right()) * 0.35;
  arrowDown(p, QPointF(vx, top + h * 0.62), h * 0.3);
  caption(p, QRectF(vx + 4, top + h * 0.3, 30, 16), QStringLiteral("V"), Qt::AlignLeft | Qt::AlignVCenter);
  dimension(p, QPointF(plate.right() + 6, plate.top()), QPointF(plate.right() + 6, plate.bottom()),
            QStringLiteral("L"));
  caption(p, QRectF(area.left(), top + h * 0.4, girderX - web - 8 - area.left(), 30), QStringLiteral("主梁"),
          Qt::AlignRight | Qt::AlignVCenter);
  caption(p, QRectF(beamRight - 60, top + flange + 2, 56, 16), QStringLiteral("次梁"),
          Qt::AlignRight | Qt::AlignVCenter);
  p.restore();
}

}  // namespace ostrel::beam
