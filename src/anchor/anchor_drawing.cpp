#include "anchor/anchor_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"

namespace ostrel::anchor {
namespace {

const QColor kSteel(40, 40, 40);
const QColor kBolt(200, 0, 0);
const QColor kStress(0, 90, 200);
const QColor kDimension(90, 90, 90);

QString symbolText(const char* symbol, std::optional<double> value) {
  QString t = QString::fromUtf8(symbol);
  if (value) t += QLatin1Char('=') + QString::fromStdString(plainText(*value));
  return t;
}

QRectF labelBox(QPointF at, Qt::Alignment align) {
  QRectF placed(at.x() - 80, at.y() - 8, 160, 16);
  if (align & Qt::AlignLeft) placed.moveLeft(at.x() + 2);
  if (align & Qt::AlignRight) placed.moveRight(at.x() - 2);
  return placed;
}

// The rectangle that label() below fills with ink, for keeping two labels apart.
QRectF labelInk(const QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter) {
  return QFontMetricsF(p.font()).boundingRect(labelBox(at, align), static_cast<int>(align | Qt::AlignVCenter), text);
}

void label(QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter) {
  p.drawText(labelBox(at, align), static_cast<int>(align | Qt::AlignVCenter), text);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  const double dx = tip.x() - from.x();
  const double dy = tip.y() - from.y();
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  const double ux = dx / len;
  const double uy = dy / len;
  const double s = 5;
  QPolygonF head;
  head << tip << QPointF(tip.x() - s * ux + 0.5 * s * uy, tip.y() - s * uy - 0.5 * s * ux)
       << QPointF(tip.x() - s * ux - 0.5 * s * uy, tip.y() - s * uy + 0.5 * s * ux);
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF tip) {
  p.drawLine(from, tip);
  arrowHead(p, tip, from);
}

// A horizontal dimension between x0 and x1 at height y, with its text above the line.
void dimension(QPainter& p, double x0, double x1, double y, const QString& text) {
  if (x1 < x0) std::swap(x0, x1);
  p.save();
  p.setPen(QPen(kDimension, 1));
  p.drawLine(QPointF(x0, y - 4), QPointF(x0, y + 4));
  p.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
  if (x1 - x0 > 12) {
    arrow(p, QPointF((x0 + x1) / 2, y), QPointF(x0, y));
    arrow(p, QPointF((x0 + x1) / 2, y), QPointF(x1, y));
  } else {
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
  }
  p.setPen(Qt::black);
  label(p, QPointF((x0 + x1) / 2, y - 8), text);
  p.restore();
}

}  // namespace

void drawColumnBase(QPainter& p, const QRectF& area, const ColumnBaseView& v) {
  p.save();
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);
  const std::optional<AnchorResult>& r = v.result;
  const int n = std::clamp(v.bolts, 2, 4);

  // Positions along the plate in mm from the tension edge (left) are mapped to pixels; anything
  // outside a little more than the plate (a compressed length far longer than L, a bolt outside the
  // plate) is drawn at the margin.
  const double L = v.L > 0 ? v.L : 1;
  const double left = area.left() + area.width() * 0.22;
  const double width = area.width() * 0.6;
  auto px = [&](double u) { return left + width * std::clamp(u / L, -0.25, 1.05); };

  // ---- Plan: plate, column, bolts.
  const double planTop = area.top() + 22;
  // The plan keeps to the upper quarter, so that the elevation and its six dimension rows fit below.
  const double planHeight = area.height() * 0.24;
  const double aspect = std::clamp(v.B / L, 0.35, 1.0);
  const double plateH = std::min(planHeight, width * aspect);
  const double plateY = planTop + (planHeight - plateH) / 2;
  const QRectF plate(px(0), plateY, px(L) - px(0), plateH);
  p.setPen(QPen(kSteel, 1.5));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(plate);
  // The column's H section: flanges across the width, the web along the plane of the moment.
  const double cx = plate.center().x();
  const double colW = plate.width() * 0.5;
  const double colH = plate.height() * 0.55;
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(cx - colW / 2, plate.center().y() - colH / 2, 5, colH));
  p.drawRect(QRectF(cx + colW / 2 - 5, plate.center().y() - colH / 2, 5, colH));
  p.drawRect(QRectF(cx - colW / 2, plate.center().y() - 2, colW, 4));
  const double edge = std::clamp(L - v.d, L * 0.06, L * 0.2);  // bolt line from the plate edge
  p.setPen(QPen(kBolt, 1.2));
  p.setBrush(Qt::white);
  for (double u : {edge, L - edge}) {
    for (int i = 0; i < n; ++i) {
      const double y = plate.top() + plate.height() * (0.15 + 0.7 * i / (n - 1));
      p.drawEllipse(QPointF(px(u), y), 4.5, 4.5);
      p.drawLine(QPointF(px(u) - 6, y), QPointF(px(u) + 6, y));
      p.drawLine(QPointF(px(u), y - 6), QPointF(px(u), y + 6));
    }
  }
  p.setBrush(Qt::NoBrush);
  dimension(p, plate.left(), plate.right(), plate.bottom() + 16, symbolText("L", v.L));
  p.save();
  p.translate(plate.left() - 14, plate.center().y());
  p.rotate(-90);
  dimension(p, -plate.height() / 2, plate.height() / 2, 0, symbolText("B", v.B));
  p.restore();
  p.setPen(Qt::black);
  label(p, QPointF(plate.center().x(), planTop - 12), QStringLiteral("单侧锚栓 %1 颗").arg(n));

  // ---- Elevation: column, plate, loads and bolts.
  const double elevTop = plate.bottom() + 36;
  const double baseY = elevTop + area.height() * 0.2;
  p.setPen(QPen(kSteel, 1.5));
  p.drawLine(QPointF(cx - colW / 2, elevTop + 14), QPointF(cx - colW / 2, baseY));
  p.drawLine(QPointF(cx + colW / 2, elevTop + 14), QPointF(cx + colW / 2, baseY));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(px(0), baseY, px(L) - px(0), 6));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.5));
  arrow(p, QPointF(cx, elevTop), QPointF(cx, baseY - 14));
  label(p, QPointF(cx - 4, elevTop + 4), symbolText("N", v.N), Qt::AlignRight);
  // M turning towards the compressed (right) edge.
  const QRectF arc(cx - 26, elevTop + 14, 52, 36);
  p.drawArc(arc, 150 * 16, -120 * 16);
  const double tipAngle = 30 * M_PI / 180;
  const QPointF tip(arc.center().x() + 26 * std::cos(tipAngle), arc.center().y() - 18 * std::sin(tipAngle));
  arrowHead(p, tip, QPointF(tip.x() - 4, tip.y() - 5));
  label(p, QPointF(arc.right() + 2, arc.top() + 4), symbolText("M", v.M), Qt::AlignLeft);
  const double boltU = L - v.d;
  p.setPen(QPen(kBolt, 2));
  p.drawLine(QPointF(px(boltU), baseY - 10), QPointF(px(boltU), baseY + 22));
  p.drawLine(QPointF(px(L - edge), baseY - 10), QPointF(px(L - edge), baseY + 22));
  arrow(p, QPointF(px(boltU) - 14, baseY - 30), QPointF(px(boltU) - 14, baseY - 4));
  p.setPen(kBolt);
  const QPointF ntAt(px(boltU) - 16, baseY - 30);
  const QString ntText = symbolText("Nt", r ? std::optional(r->Nt) : std::nullopt);
  label(p, ntAt, ntText, Qt::AlignRight);
  const QRectF ntInk = labelInk(p, ntAt, ntText, Qt::AlignRight);

  // ---- Bearing stresses under the plate: σmax at the right edge, the line through σmin at the left.
  const double sigmaMax = r ? r->sigmaMax : 1.0;
  const double sigmaMin = r ? r->sigmaMin : -0.6;
  const double scale = std::max({std::fabs(sigmaMax), std::fabs(sigmaMin), 1e-9});
  const double depth = area.height() * 0.13;
  const double y0 = baseY + 6;
  auto sy = [&](double s) { return y0 + depth * s / scale; };
  const double e = r ? r->e : (sigmaMax * L / (sigmaMax - sigmaMin));
  QPolygonF shape;
  if (sigmaMin >= 0 || sigmaMax <= 0) {
    shape << QPointF(px(0), y0) << QPointF(px(0), sy(sigmaMin)) << QPointF(px(L), sy(sigmaMax)) << QPointF(px(L), y0);
  } else {
    shape << QPointF(px(L - e), y0) << QPointF(px(L), sy(sigmaMax)) << QPointF(px(L), y0);
    p.setPen(QPen(kStress, 1, Qt::DashLine));
    p.drawLine(QPointF(px(0), sy(sigmaMin)), QPointF(px(L - e), y0));
  }
  p.setPen(QPen(kStress, 1.2));
  p.setBrush(QColor(0, 90, 200, 50));
  p.drawPolygon(shape);
  p.setBrush(Qt::NoBrush);
  label(p, QPointF(px(L), sy(sigmaMax) + (sigmaMax >= 0 ? 10 : -10)),
        symbolText("σmax", r ? std::optional(r->sigmaMax) : std::nullopt), Qt::AlignRight);
  // σmin stands beside the tension edge, where the bolt tension is written too: it steps away from
  // that label rather than run into it.
  const QString minText = symbolText("σmin", r ? std::optional(r->sigmaMin) : std::nullopt);
  QPointF minAt(px(0), sy(sigmaMin));
  const double away = minAt.y() <= ntAt.y() ? -1 : 1;
  for (int i = 0; i < 3 && labelInk(p, minAt, minText, Qt::AlignRight).intersects(ntInk); ++i)
    minAt.ry() += away * 7;
  label(p, minAt, minText, Qt::AlignRight);
  // The resultant of the bearing stresses at e/3 from the compressed edge.
  const double resultantU = L - e / 3;
  p.setPen(QPen(kStress, 1.5));
  arrow(p, QPointF(px(resultantU), y0 + depth * 0.9), QPointF(px(resultantU), y0 + 2));

  // ---- Dimensions, one row each (they overlap one another when the plate is fully compressed):
  // e, e/3, L/2, a, x, d. The first row keeps clear of the σmax label under the diagram.
  auto opt = [&](double AnchorResult::*field) { return r ? std::optional((*r).*field) : std::nullopt; };
  double row = y0 + depth + 34;
  const double step = 20;
  dimension(p, px(L - e), px(L), row, symbolText("e", opt(&AnchorResult::e)));
  row += step;
  dimension(p, px(resultantU), px(L), row, QStringLiteral("e/3"));
  row += step;
  dimension(p, px(0), px(L / 2), row, symbolText("L/2", v.L / 2));
  row += step;
  dimension(p, px(L / 2), px(resultantU), row, symbolText("a", opt(&AnchorResult::a)));
  row += step;
  dimension(p, px(boltU), px(resultantU), row, symbolText("x", opt(&AnchorResult::x)));
  row += step;
  dimension(p, px(boltU), px(L), row, symbolText("d", v.d));
  p.restore();
}

}  // namespace ostrel::anchor
