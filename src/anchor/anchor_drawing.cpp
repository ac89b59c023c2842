#include "anchor/anchor_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "ui/sketch.h"

namespace ostrel::anchor {
namespace {

const QColor& kSteel = ui::palette::kSteelEdge;
const QColor& kBolt = ui::palette::kBolt;
const QColor kStress(0, 90, 200);

using Away = ui::Sketch::Away;

QString symbolText(const char* symbol, std::optional<double> value) {
  QString t = QString::fromUtf8(symbol);
  if (value) t += QLatin1Char('=') + QString::fromStdString(plainText(*value));
  return t;
}

// A horizontal dimension between x0 and x1 at height y, its text above the line.
void dimension(ui::Sketch& s, double x0, double x1, double y, const QString& text) {
  if (x1 < x0) std::swap(x0, x1);
  QPainter& p = s.painter();
  p.save();
  p.setPen(ui::dimensionPen());
  s.line(QPointF(x0, y - 4), QPointF(x0, y + 4));
  s.line(QPointF(x1, y - 4), QPointF(x1, y + 4));
  s.dimension(QPointF(x0, y), QPointF(x1, y));
  p.setPen(Qt::black);
  s.label(text, QPointF((x0 + x1) / 2, y - 11));
  p.restore();
}

// A vertical dimension between y0 and y1 at x, its text left of the line.
void verticalDimension(ui::Sketch& s, double y0, double y1, double x, const QString& text) {
  QPainter& p = s.painter();
  p.save();
  p.setPen(ui::dimensionPen());
  s.line(QPointF(x - 4, y0), QPointF(x + 4, y0));
  s.line(QPointF(x - 4, y1), QPointF(x + 4, y1));
  s.dimension(QPointF(x, y0), QPointF(x, y1));
  p.setPen(Qt::black);
  s.label(text, QPointF(x - 4, (y0 + y1) / 2), Qt::AlignRight, Away::Horizontally);
  p.restore();
}

// Where the picture's parts go. Positions along the plate in mm from the tension edge (left) are
// mapped to pixels; anything outside a little more than the plate (a compressed length far longer
// than L, a bolt outside the plate) is drawn at the margin.
struct Geometry {
  double left = 0, width = 0, L = 1;
  double lineHeight = 0;
  int bolts = 2;
  QRectF plate;             // the plan
  double cx = 0, colW = 0;  // the column's centre and width
  double edge = 0;          // bolt line from the plate edge, mm
  double boltU = 0;         // the tension-side bolt, mm
  double baseY = 0;         // the plate's top in the elevation
  double px(double u) const { return left + width * std::clamp(u / L, -0.25, 1.05); }
};

Geometry geometryOf(const QRectF& area, const ColumnBaseView& v, double lineHeight) {
  Geometry g;
  g.L = v.L > 0 ? v.L : 1;
  g.left = area.left() + area.width() * 0.26;
  g.width = area.width() * 0.6;
  g.lineHeight = lineHeight;
  g.bolts = std::clamp(v.bolts, 2, 4);
  const double planTop = area.top() + lineHeight + 6;
  // The plan keeps to the upper quarter, so that the elevation and its six dimension rows fit below.
  const double planHeight = area.height() * 0.22;
  const double aspect = std::clamp(v.B / g.L, 0.35, 1.0);
  const double plateH = std::min(planHeight, g.width * aspect);
  g.plate = QRectF(g.px(0), planTop + (planHeight - plateH) / 2, g.px(g.L) - g.px(0), plateH);
  g.cx = g.plate.center().x();
  g.colW = g.plate.width() * 0.5;
  g.edge = std::clamp(g.L - v.d, g.L * 0.06, g.L * 0.2);
  g.boltU = g.L - v.d;
  g.baseY = g.plate.bottom() + 26 + lineHeight + area.height() * 0.2;
  return g;
}

// The plan: plate, column section, bolts, L and B, and the bolt count above.
void drawPlan(ui::Sketch& s, const Geometry& g, const ColumnBaseView& v) {
  QPainter& p = s.painter();
  const QRectF& plate = g.plate;
  p.setPen(QPen(kSteel, 1.5));
  p.setBrush(ui::palette::kPlateFill);
  s.rect(plate);
  // The column's H section: flanges across the width, the web along the plane of the moment.
  const double colH = plate.height() * 0.55;
  p.setBrush(ui::palette::kSteelFill);
  s.rect(QRectF(g.cx - g.colW / 2, plate.center().y() - colH / 2, 5, colH));
  s.rect(QRectF(g.cx + g.colW / 2 - 5, plate.center().y() - colH / 2, 5, colH));
  s.rect(QRectF(g.cx - g.colW / 2, plate.center().y() - 2, g.colW, 4));
  p.setPen(QPen(kBolt, 1.2));
  p.setBrush(Qt::white);
  for (double u : {g.edge, g.L - g.edge}) {
    for (int i = 0; i < g.bolts; ++i) {
      const double y = plate.top() + plate.height() * (0.15 + 0.7 * i / (g.bolts - 1));
      s.ellipse(QPointF(g.px(u), y), 4.5, 4.5);
      s.line(QPointF(g.px(u) - 6, y), QPointF(g.px(u) + 6, y));
      s.line(QPointF(g.px(u), y - 6), QPointF(g.px(u), y + 6));
    }
  }
  p.setBrush(Qt::NoBrush);
  dimension(s, plate.left(), plate.right(), plate.bottom() + 16, symbolText("L", v.L));
  verticalDimension(s, plate.top(), plate.bottom(), plate.left() - 12, symbolText("B", v.B));
  p.setPen(Qt::black);
  s.label(QStringLiteral("单侧锚栓 %1 颗").arg(g.bolts),
          QPointF(plate.center().x(), s.area().top() + 3 + g.lineHeight / 2));
}

// The elevation: column, plate, N, M, the bolts and the bolt tension Nt.
void drawElevation(ui::Sketch& s, const Geometry& g, const ColumnBaseView& v) {
  QPainter& p = s.painter();
  const double elevTop = g.plate.bottom() + 26 + g.lineHeight;
  const double colLeft = g.cx - g.colW / 2;
  const double colRight = g.cx + g.colW / 2;
  p.setPen(QPen(kSteel, 1.5));
  s.line(QPointF(colLeft, elevTop + 14), QPointF(colLeft, g.baseY));
  s.line(QPointF(colRight, elevTop + 14), QPointF(colRight, g.baseY));
  p.setBrush(ui::palette::kSteelFill);
  s.rect(QRectF(g.px(0), g.baseY, g.px(g.L) - g.px(0), 6));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.5));
  s.arrow(QPointF(g.cx, elevTop), QPointF(g.cx, g.baseY - 14));
  s.label(symbolText("N", v.N), QPointF(g.cx - 4, elevTop + 4), Qt::AlignRight, Away::Horizontally);
  // M turning towards the compressed (right) edge; its name right of the column, clear of its lines.
  const QRectF arc(g.cx - 26, elevTop + 14, 52, 36);
  s.arc(arc, 150, -120);
  const double tipAngle = 30 * M_PI / 180;
  const QPointF tip(arc.center().x() + 26 * std::cos(tipAngle), arc.center().y() - 18 * std::sin(tipAngle));
  s.arrowHead(tip, QPointF(tip.x() - 4, tip.y() - 5));
  s.label(symbolText("M", v.M), QPointF(std::max(arc.right(), colRight) + 4, arc.top() + 6), Qt::AlignLeft,
          Away::Horizontally);
  // The bolts through the plate; the tension Nt pulls on the bolt of the tension side.
  const double xBolt = g.px(g.boltU);
  p.setPen(QPen(kBolt, 2));
  s.line(QPointF(xBolt, g.baseY - 10), QPointF(xBolt, g.baseY + 22));
  s.line(QPointF(g.px(g.L - g.edge), g.baseY - 10), QPointF(g.px(g.L - g.edge), g.baseY + 22));
  p.setPen(QPen(kBolt, 1.5));
  s.arrow(QPointF(xBolt, g.baseY + 22), QPointF(xBolt, g.baseY + 42));
  p.setPen(kBolt);
  s.label(symbolText("Nt", v.result ? std::optional(v.result->Nt) : std::nullopt), QPointF(xBolt - 4, g.baseY + 38),
          Qt::AlignRight, Away::Horizontally);
}

// The bearing stresses under the plate: σmax at the right edge, the line through σmin at the left,
// the resultant at e/3 from the compressed edge. Returns the diagram's lowest point.
double drawStresses(ui::Sketch& s, const Geometry& g, const ColumnBaseView& v, double& e) {
  QPainter& p = s.painter();
  const std::optional<AnchorResult>& r = v.result;
  const double sigmaMax = r ? r->sigmaMax : 1.0;
  const double sigmaMin = r ? r->sigmaMin : -0.6;
  const double scale = std::max({std::fabs(sigmaMax), std::fabs(sigmaMin), 1e-9});
  const double depth = s.area().height() * 0.12;
  const double y0 = g.baseY + 6;
  auto sy = [&](double sig) { return y0 + depth * sig / scale; };
  e = r ? r->e : (sigmaMax * g.L / (sigmaMax - sigmaMin));
  QPolygonF shape;
  if (sigmaMin >= 0 || sigmaMax <= 0) {
    shape << QPointF(g.px(0), y0) << QPointF(g.px(0), sy(sigmaMin)) << QPointF(g.px(g.L), sy(sigmaMax))
          << QPointF(g.px(g.L), y0);
  } else {
    shape << QPointF(g.px(g.L - e), y0) << QPointF(g.px(g.L), sy(sigmaMax)) << QPointF(g.px(g.L), y0);
    p.setPen(QPen(kStress, 1, Qt::DashLine));
    s.line(QPointF(g.px(0), sy(sigmaMin)), QPointF(g.px(g.L - e), y0));
  }
  p.setPen(QPen(kStress, 1.2));
  p.setBrush(QColor(0, 90, 200, 50));
  s.polygon(shape);
  p.setBrush(Qt::NoBrush);
  const double resultantU = g.L - e / 3;
  p.setPen(QPen(kStress, 1.5));
  s.arrow(QPointF(g.px(resultantU), y0 + depth * 0.9), QPointF(g.px(resultantU), y0 + 2));
  s.label(symbolText("σmax", r ? std::optional(r->sigmaMax) : std::nullopt),
          QPointF(g.px(g.L) + 3, sy(sigmaMax) + (sigmaMax >= 0 ? 8 : -8)), Qt::AlignLeft);
  s.label(symbolText("σmin", r ? std::optional(r->sigmaMin) : std::nullopt), QPointF(g.px(0) - 3, sy(sigmaMin)),
          Qt::AlignRight);
  return y0 + depth;
}

// The dimensions under the diagram, one row each: e, e/3, L/2, a, x, d.
void drawDimensions(ui::Sketch& s, const Geometry& g, const ColumnBaseView& v, double e, double top) {
  const std::optional<AnchorResult>& r = v.result;
  auto opt = [&](double AnchorResult::*field) { return r ? std::optional((*r).*field) : std::nullopt; };
  const double resultantU = g.L - e / 3;
  auto px = [&](double u) { return g.px(u); };
  double row = std::max(top, g.baseY + 42) + 10 + g.lineHeight;
  const double step = std::max(20.0, g.lineHeight + 8);
  dimension(s, px(g.L - e), px(g.L), row, symbolText("e", opt(&AnchorResult::e)));
  row += step;
  dimension(s, px(resultantU), px(g.L), row, QStringLiteral("e/3"));
  row += step;
  dimension(s, px(0), px(g.L / 2), row, symbolText("L/2", v.L / 2));
  row += step;
  dimension(s, px(g.L / 2), px(resultantU), row, symbolText("a", opt(&AnchorResult::a)));
  row += step;
  dimension(s, px(g.boltU), px(resultantU), row, symbolText("x", opt(&AnchorResult::x)));
  row += step;
  dimension(s, px(g.boltU), px(g.L), row, symbolText("d", v.d));
}

}  // namespace

void drawColumnBase(QPainter& p, const QRectF& area, const ColumnBaseView& v, ui::DrawnLayout* record) {
  p.save();
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);
  {
    ui::Sketch s(p, area, record);
    const Geometry g = geometryOf(area, v, QFontMetricsF(f).height());
    drawPlan(s, g, v);
    drawElevation(s, g, v);
    double e = 0;
    const double bottom = drawStresses(s, g, v, e);
    drawDimensions(s, g, v, e, bottom);
  }
  p.restore();
}

}  // namespace ostrel::anchor
