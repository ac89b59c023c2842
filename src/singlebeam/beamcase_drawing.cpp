#include "singlebeam/beamcase_drawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/drawing_kit.h"

namespace ostrel::singlebeam {
namespace {

// The drawing canvas in logical units. Full pictures use all of it; icons only the band of the
// beam, its supports and its loads.
constexpr double kCanvasW = 320.0;
constexpr double kCanvasH = 200.0;
constexpr double kIconTop = 26.0;
constexpr double kIconBottom = 112.0;

constexpr double kXA = 52.0;
constexpr double kXB = 268.0;
constexpr double kBeamY = 86.0;
constexpr double kForceTop = 34.0;
constexpr double kLoadBase = kBeamY - 4.0;
constexpr double kLoadHeight = 40.0;
constexpr double kDimFirstRow = 130.0;
constexpr double kDimRowStep = 24.0;

const QColor& kBeamColour = ui::palette::kText;
const QColor& kLoadColour = ui::palette::kLoad;
const QColor& kLoadFill = ui::palette::kLoadFill;
const QColor& kDimColour = ui::palette::kDimension;

struct Canvas {
  QPainter& p;
  double scale;  // device pixels per logical unit
  bool withTexts;

  // A pen at least `minDevice` pixels wide, so thin lines survive at icon size.
  QPen pen(const QColor& colour, double logical, double minDevice = 1.0) const {
    QPen pen(colour, std::max(logical, minDevice / scale));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }

  // A length of at least `minDevice` pixels (arrowheads, symbols).
  double size(double logical, double minDevice) const { return std::max(logical, minDevice / scale); }

  void text(const QRectF& box, const QString& s, int align = Qt::AlignCenter, bool italic = true) const {
    if (!withTexts) return;
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(QPen(kBeamColour));
    p.drawText(box, align, s);
  }
};

double xOf(double position) { return kXA + (kXB - kXA) * std::clamp(position, 0.0, 1.0); }

double xOf(const Station& s, const CaseLengths& len) { return xOf(s.at(len.L, len.a, len.b, len.c)); }

void arrowHead(Canvas& cv, QPointF tip, QPointF from, double size) {
  const QPolygonF head = ui::arrowHeadShape(tip, from, size);
  if (head.isEmpty()) return;
  cv.p.setPen(Qt::NoPen);
  cv.p.setBrush(kLoadColour);
  cv.p.drawPolygon(head);
  cv.p.setBrush(Qt::NoBrush);
}

void downArrow(Canvas& cv, double x, double top, double bottom, double width) {
  const double head = cv.size(8.0, 5.0);
  cv.p.setPen(cv.pen(kLoadColour, width, 1.4));
  cv.p.drawLine(QPointF(x, top), QPointF(x, bottom - head * 0.75));
  arrowHead(cv, QPointF(x, bottom), QPointF(x, top), head);
}

// ---- Supports --------------------------------------------------------------------------------

void groundHatch(Canvas& cv, double x0, double x1, double y) {
  cv.p.setPen(cv.pen(kBeamColour, 1.6));
  cv.p.drawLine(QPointF(x0, y), QPointF(x1, y));
  cv.p.setPen(cv.pen(kBeamColour, 0.9, 0.5));
  for (double x = x0 + 3.0; x <= x1; x += 5.0) cv.p.drawLine(QPointF(x, y), QPointF(x - 5.0, y + 6.0));
}

void pinSupport(Canvas& cv, double x) {
  QPolygonF tri;
  tri << QPointF(x, kBeamY + 2.0) << QPointF(x - 10.0, kBeamY + 18.0) << QPointF(x + 10.0, kBeamY + 18.0);
  cv.p.setPen(cv.pen(kBeamColour, 1.6));
  cv.p.setBrush(Qt::white);
  cv.p.drawPolygon(tri);
  cv.p.setBrush(Qt::NoBrush);
  groundHatch(cv, x - 16.0, x + 16.0, kBeamY + 18.0);
}

void rollerSupport(Canvas& cv, double x) {
  QPolygonF tri;
  tri << QPointF(x, kBeamY + 2.0) << QPointF(x - 10.0, kBeamY + 13.0) << QPointF(x + 10.0, kBeamY + 13.0);
  cv.p.setPen(cv.pen(kBeamColour, 1.6));
  cv.p.setBrush(Qt::white);
  cv.p.drawPolygon(tri);
  cv.p.drawEllipse(QPointF(x - 5.5, kBeamY + 15.5), 2.5, 2.5);
  cv.p.drawEllipse(QPointF(x + 5.5, kBeamY + 15.5), 2.5, 2.5);
  cv.p.setBrush(Qt::NoBrush);
  groundHatch(cv, x - 16.0, x + 16.0, kBeamY + 18.0);
}

// A clamped end: a wall at x, hatched on the side away from the span (side -1 left, +1 right).
void fixedSupport(Canvas& cv, double x, double side) {
  cv.p.setPen(cv.pen(kBeamColour, 2.2));
  cv.p.drawLine(QPointF(x, kBeamY - 24.0), QPointF(x, kBeamY + 24.0));
  cv.p.setPen(cv.pen(kBeamColour, 0.9, 0.5));
  for (double y = kBeamY - 22.0; y <= kBeamY + 24.0; y += 6.0)
    cv.p.drawLine(QPointF(x, y), QPointF(x + side * 8.0, y - 8.0));
}

void supports(Canvas& cv, SupportKind kind) {
  switch (kind) {
    case SupportKind::SimplySupported:
      pinSupport(cv, kXA);
      rollerSupport(cv, kXB);
      break;
    case SupportKind::Propped:
      pinSupport(cv, kXA);
      fixedSupport(cv, kXB, 1.0);
      break;
    case SupportKind::FixedBothEnds:
      fixedSupport(cv, kXA, -1.0);
      fixedSupport(cv, kXB, 1.0);
      break;
    case SupportKind::Cantilever:
      fixedSupport(cv, kXB, 1.0);
      break;
  }
  cv.text(QRectF(kXA - 40.0, kBeamY - 12.0, 22.0, 24.0), QStringLiteral("A"), Qt::AlignCenter, false);
  cv.text(QRectF(kXB + 18.0, kBeamY - 12.0, 22.0, 24.0), QStringLiteral("B"), Qt::AlignCenter, false);
}

// ---- Loads -----------------------------------------------------------------------------------

void pointForce(Canvas& cv, double x) {
  downArrow(cv, x, kForceTop, kBeamY - 3.0, 2.0);
  cv.text(QRectF(x - 12.0, kForceTop - 22.0, 24.0, 20.0), QStringLiteral("P"));
}

// Where a row of equal forces stands, for spacing c on the span L.
std::vector<double> forceRow(ForceRow row, const CaseLengths& len) {
  std::vector<double> xs;
  const double c = len.c > 0.0 ? len.c : len.L;
  const int n = std::max(1, static_cast<int>(std::lround(len.L / c)));
  switch (row) {
    case ForceRow::Interior:
      for (int i = 1; i < n; ++i) xs.push_back(i * c / len.L);
      break;
    case ForceRow::Centred:
      for (int i = 0; i < n; ++i) xs.push_back((i + 0.5) * c / len.L);
      break;
    case ForceRow::FromFreeEnd:
      for (int i = 0; i < n; ++i) xs.push_back(i * c / len.L);
      break;
  }
  return xs;
}

void distributed(Canvas& cv, const std::vector<ShapePoint>& shape, const CaseLengths& len) {
  if (shape.size() < 2) return;
  std::vector<QPointF> top;  // (x, y of the load's upper edge)
  for (const ShapePoint& sp : shape)
    top.emplace_back(xOf(sp.at, len), kLoadBase - kLoadHeight * std::clamp(sp.intensity, 0.0, 1.0));
  const double x0 = top.front().x();
  const double x1 = top.back().x();
  if (x1 - x0 <= 0.5) return;

  QPolygonF outline;
  outline << QPointF(x0, kLoadBase);
  for (const QPointF& t : top) outline << t;
  outline << QPointF(x1, kLoadBase);
  cv.p.setPen(Qt::NoPen);
  cv.p.setBrush(kLoadFill);
  cv.p.drawPolygon(outline);
  cv.p.setBrush(Qt::NoBrush);
  cv.p.setPen(cv.pen(kLoadColour, 1.6, 1.2));
  QPolygonF edge;
  for (const QPointF& t : top) edge << t;
  cv.p.drawPolyline(edge);
  cv.p.drawLine(QPointF(x0, kLoadBase), QPointF(x1, kLoadBase));

  // The upper edge at x, by linear interpolation between the shape points.
  auto topAt = [&](double x) {
    for (size_t i = 1; i < top.size(); ++i) {
      if (x <= top[i].x() || i + 1 == top.size()) {
        const double span = top[i].x() - top[i - 1].x();
        const double t = span > 0.0 ? (x - top[i - 1].x()) / span : 0.0;
        return top[i - 1].y() + (top[i].y() - top[i - 1].y()) * std::clamp(t, 0.0, 1.0);
      }
    }
    return top.back().y();
  };
  const int gaps = std::max(1, static_cast<int>(std::lround((x1 - x0) / 14.0)));
  for (int i = 0; i <= gaps; ++i) {
    const double x = x0 + (x1 - x0) * i / gaps;
    const double y = topAt(x);
    if (kLoadBase - y < 9.0) continue;
    cv.p.setPen(cv.pen(kLoadColour, 1.0));
    cv.p.drawLine(QPointF(x, y), QPointF(x, kLoadBase - 5.0));
    arrowHead(cv, QPointF(x, kLoadBase), QPointF(x, y), 5.0);
  }

  const auto peak =
      std::min_element(top.begin(), top.end(), [](const QPointF& l, const QPointF& r) { return l.y() < r.y(); });
  cv.text(QRectF(peak->x() - 12.0, peak->y() - 20.0, 24.0, 18.0), QStringLiteral("q"));
}

void pointMoment(Canvas& cv, double x) {
  const double r = cv.size(15.0, 6.5);
  const QRectF box(x - r, kBeamY - r, 2.0 * r, 2.0 * r);
  // Qt angles: counter-clockwise from three o'clock, in 1/16 degree. The arc runs over the top of
  // the beam, clockwise, and ends in an arrowhead on the right.
  const double startDeg = 200.0;
  const double spanDeg = -205.0;
  cv.p.setPen(cv.pen(kLoadColour, 2.0, 1.4));
  cv.p.drawArc(box, static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
  const double endRad = (startDeg + spanDeg) * M_PI / 180.0;
  const QPointF tip(x + r * std::cos(endRad), kBeamY - r * std::sin(endRad));
  // The tangent of a clockwise arc at angle θ points along (sin θ, cos θ) in screen coordinates.
  const double head = cv.size(8.0, 5.0);
  const QPointF from(tip.x() - head * std::sin(endRad), tip.y() - head * std::cos(endRad));
  arrowHead(cv, tip, from, head);
  cv.p.setPen(cv.pen(kLoadColour, 1.0));
  cv.p.setBrush(kLoadColour);
  cv.p.drawEllipse(QPointF(x, kBeamY), 2.2, 2.2);
  cv.p.setBrush(Qt::NoBrush);
  cv.text(QRectF(x - 14.0, kBeamY - r - 22.0, 28.0, 20.0), QStringLiteral("M"));
}

void loads(Canvas& cv, const BeamCase& bc, const CaseLengths& len) {
  for (const LoadItem& item : bc.drawing.loads) {
    switch (item.pattern) {
      case LoadPattern::PointForce:
        pointForce(cv, xOf(item.at, len));
        break;
      case LoadPattern::EqualForces:
        for (double pos : forceRow(item.row, len)) pointForce(cv, xOf(pos));
        break;
      case LoadPattern::Distributed:
        distributed(cv, item.shape, len);
        break;
      case LoadPattern::PointMoment:
        pointMoment(cv, xOf(item.at, len));
        break;
    }
  }
}

// ---- Dimension lines -------------------------------------------------------------------------

struct PlacedDimension {
  double x0;
  double x1;
  int row;
  QString label;
};

// The lengths a, b, c on the rows nearest the beam, without overlaps; L on the row below them.
std::vector<PlacedDimension> placeDimensions(const BeamCase& bc, const CaseLengths& len) {
  std::vector<PlacedDimension> placed;
  int lastRow = -1;
  for (const DimensionLine& d : bc.drawing.dimensions) {
    if (d.label == "L") continue;
    double x0 = xOf(d.from, len);
    double x1 = xOf(d.to, len);
    if (x1 < x0) std::swap(x0, x1);
    if (x1 - x0 < 1.0) continue;
    int row = 0;
    for (;; ++row) {
      const bool clash = std::any_of(placed.begin(), placed.end(), [&](const PlacedDimension& o) {
        return o.row == row && x0 < o.x1 - 0.5 && o.x0 < x1 - 0.5;
      });
      if (!clash) break;
    }
    placed.push_back({x0, x1, row, QString::fromStdString(d.label)});
    lastRow = std::max(lastRow, row);
  }
  for (const DimensionLine& d : bc.drawing.dimensions) {
    if (d.label != "L") continue;
    placed.push_back({xOf(d.from, len), xOf(d.to, len), lastRow + 1, QStringLiteral("L")});
  }
  return placed;
}

void dimensions(Canvas& cv, const BeamCase& bc, const CaseLengths& len) {
  for (const PlacedDimension& d : placeDimensions(bc, len)) {
    const double y = kDimFirstRow + kDimRowStep * d.row;
    cv.p.setPen(cv.pen(kDimColour, 0.8, 0.5));
    cv.p.drawLine(QPointF(d.x0, kBeamY + 28.0), QPointF(d.x0, y + 5.0));
    cv.p.drawLine(QPointF(d.x1, kBeamY + 28.0), QPointF(d.x1, y + 5.0));
    cv.p.setPen(cv.pen(kDimColour, 1.0));
    cv.p.drawLine(QPointF(d.x0 - 3.0, y), QPointF(d.x1 + 3.0, y));
    cv.p.setPen(cv.pen(kDimColour, ui::kTickPenWidth));
    for (double x : {d.x0, d.x1}) cv.p.drawLine(ui::dimensionTick(QPointF(x, y)));
    cv.text(QRectF(d.x0, y - 19.0, d.x1 - d.x0, 18.0), d.label, Qt::AlignHCenter | Qt::AlignBottom);
  }
}

}  // namespace

CaseLengths sketchLengths(const BeamCase& beamCase) {
  CaseLengths len{1.0, 0.0, 0.0, 0.0};
  switch (beamCase.rule) {
    case GeometryRule::Sum:
      len.a = 0.4;
      len.b = 0.6;
      break;
    case GeometryRule::SumPatch:
      len.a = 0.45;
      len.b = 0.55;
      len.c = 0.3;
      break;
    case GeometryRule::HalfSpan:
      len.a = 0.28;
      break;
    case GeometryRule::ThreePartSum:
      len.a = 0.28;
      len.b = 0.3;
      len.c = 0.42;
      break;
    case GeometryRule::Spacing:
      len.c = 0.25;
      break;
    case GeometryRule::HalfSpanPatch:
      len.a = 0.12;
      len.b = 0.12;
      len.c = 0.22;
      break;
    case GeometryRule::None:
      break;
  }
  return len;
}

CaseLengths pictureLengths(const BeamCase& beamCase, const CaseLengths* typed) {
  if (!typed) return sketchLengths(beamCase);
  const CaseLengths& g = *typed;
  const LengthsUsed used = beamCase.lengths;
  auto given = [](double x) { return std::isfinite(x) && x > 0.0001; };
  const bool usable = std::isfinite(g.L) && g.L > 0.0 && (!used.a || given(g.a)) && (!used.b || given(g.b)) &&
                      (!used.c || given(g.c)) && CheckGeometry(beamCase.key, g, LengthFields{}).empty() &&
                      (beamCase.rule != GeometryRule::Spacing || g.L / g.c <= 16.0);
  if (!usable) return sketchLengths(beamCase);
  return {1.0, used.a ? g.a / g.L : 0.0, used.b ? g.b / g.L : 0.0, used.c ? g.c / g.L : 0.0};
}

void drawBeamCase(QPainter& painter, const QRectF& area, const BeamCase& beamCase, CaseDetail detail,
                  const CaseLengths* typed) {
  if (area.width() <= 0.0 || area.height() <= 0.0) return;
  const bool full = detail == CaseDetail::Full;
  const double top = full ? 0.0 : kIconTop;
  const double height = full ? kCanvasH : kIconBottom - kIconTop;
  const double scale = std::min(area.width() / kCanvasW, area.height() / height);
  const double deviceScale = scale * painter.device()->devicePixelRatioF();

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(area.center().x() - kCanvasW * scale / 2.0, area.center().y() - height * scale / 2.0);
  painter.scale(scale, scale);
  painter.translate(0.0, -top);

  Canvas cv{painter, deviceScale, full};
  const CaseLengths len = pictureLengths(beamCase, typed);
  if (full) dimensions(cv, beamCase, len);
  supports(cv, beamCase.kind);
  cv.p.setPen(cv.pen(kBeamColour, 4.0, 2.0));
  cv.p.drawLine(QPointF(kXA, kBeamY), QPointF(kXB, kBeamY));
  loads(cv, beamCase, len);
  painter.restore();
}

QPixmap beamCasePixmap(std::string_view key, QSize size, CaseDetail detail, double pixelRatio) {
  const BeamCase* bc = findBeamCase(key);
  if (!bc || size.isEmpty() || !(pixelRatio > 0.0)) return QPixmap();
  QPixmap pixmap(size * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  drawBeamCase(painter, QRectF(QPointF(0, 0), QSizeF(size)), *bc, detail);
  return pixmap;
}

QIcon beamCaseIcon(std::string_view key, QSize size) {
  QIcon icon;
  const QPixmap normal = beamCasePixmap(key, size, CaseDetail::Icon);
  if (normal.isNull()) return icon;
  icon.addPixmap(normal);
  // Twice the pixels for high-density screens, so the icon stays crisp.
  icon.addPixmap(beamCasePixmap(key, size, CaseDetail::Icon, 2.0));
  return icon;
}

BeamCaseView::BeamCaseView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, true); }

void BeamCaseView::setCaseKey(std::string_view key) {
  const std::string next(key);
  if (next == key_) return;
  key_ = next;
  update();
}

void BeamCaseView::setLengths(const CaseLengths& lengths) {
  if (lengths == lengths_) return;
  lengths_ = lengths;
  update();
}

QSize BeamCaseView::sizeHint() const { return QSize(320, 200); }

void BeamCaseView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (const BeamCase* bc = findBeamCase(key_))
    drawBeamCase(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *bc, CaseDetail::Full, &lengths_);
}

}  // namespace ostrel::singlebeam
