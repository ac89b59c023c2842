#include "joint/joint_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "ui/sketch.h"

namespace ostrel::joint {
namespace {

const QColor& kPlate = ui::palette::kPlateFill;
const QColor& kSteel = ui::palette::kSteelEdge;
const QColor& kBolt = ui::palette::kBolt;

bool usable(double x) { return std::isfinite(x) && x > 0; }

// The gaps of the chain in their order down the plate.
std::vector<int> chainOrder(int n) {
  std::vector<int> order = {1};
  for (int k = 3; k <= n + 3; k += 2) order.push_back(k);
  const int lastEven = (n + 3) % 2 == 0 ? n + 3 : n + 2;
  for (int k = lastEven; k >= 4; k -= 2) order.push_back(k);
  order.push_back(2);
  return order;
}

std::vector<Station> stationKinds(int n) {
  std::vector<Station> s = {{StationKind::Edge, 0, 0}, {StationKind::Row, 1, 0}, {StationKind::Flange, 0, 0}};
  for (int r = 3; r <= n; r += 2) s.push_back({StationKind::Row, r, 0});
  for (int r = n % 2 == 0 ? n : n - 1; r >= 4; r -= 2) s.push_back({StationKind::Row, r, 0});
  s.push_back({StationKind::Flange, 0, 0});
  s.push_back({StationKind::Row, 2, 0});
  s.push_back({StationKind::Edge, 0, 0});
  return s;
}

int clampRows(int n) { return std::clamp(n, 2, 10); }

// A gap of zero or less (or not a number) is drawn with a least length, so that every station stays
// apart and every gap keeps room for its name.
std::vector<double> drawnGaps(const BoltLayoutPicture& p) {
  const std::vector<int> order = chainOrder(clampRows(p.n));
  double total = 0;
  for (int k : order)
    if (usable(p.ef[static_cast<size_t>(k)])) total += p.ef[static_cast<size_t>(k)];
  if (total <= 0 || !std::isfinite(total)) total = 100.0 * static_cast<double>(order.size());
  const double least = total * 0.04;
  std::vector<double> gaps;
  for (int k : order) {
    const double g = p.ef[static_cast<size_t>(k)];
    gaps.push_back(usable(g) && g < 1e12 ? std::max(g, least) : least);
  }
  return gaps;
}

QString valueText(const char* name, double v) {
  return QString::fromLatin1(name) + QLatin1Char('=') + QString::fromStdString(plainText(v));
}

}  // namespace

std::vector<Station> layoutStations(const BoltLayoutPicture& p) {
  std::vector<Station> s = stationKinds(clampRows(p.n));
  const std::vector<double> gaps = drawnGaps(p);
  double at = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    s[i].at = at;
    if (i < gaps.size()) at += gaps[i];
  }
  return s;
}

std::vector<Gap> layoutChain(const BoltLayoutPicture& p) {
  const std::vector<Station> s = layoutStations(p);
  const std::vector<int> order = chainOrder(clampRows(p.n));
  std::vector<Gap> chain;
  for (size_t i = 0; i < order.size(); ++i) chain.push_back({order[i], s[i].at, s[i + 1].at});
  return chain;
}

void drawBoltLayout(QPainter& painter, const QRectF& area, const BoltLayoutPicture& p, ui::DrawnLayout* record) {
  const std::vector<Station> stations = layoutStations(p);
  const std::vector<Gap> chain = layoutChain(p);
  const double length = stations.back().at;
  const double b = usable(p.b) && p.b < 1e12 ? p.b : 220;
  const double ew = usable(p.ew) && p.ew < b / 2 ? p.ew : b / 4;

  painter.save();
  QFont font = painter.font();
  font.setPointSizeF(7.5);
  painter.setFont(font);
  ui::Sketch s(painter, area, record);
  const double lh = QFontMetricsF(font).height();
  const double chainRoom = QFontMetricsF(font).horizontalAdvance(QStringLiteral("ef13")) + 22;
  // Above the plate: the b dimension and its name; below: the ew dimensions and their names.
  const QRectF room = area.adjusted(6, lh + 12, -chainRoom, -(lh + 12));
  const double scale = std::min(room.width() / b, room.height() / length);
  const double w = b * scale;
  const double h = length * scale;
  const QRectF plate(room.left() + (room.width() - w) / 2, room.top() + (room.height() - h) / 2, w, h);
  const double cx = plate.center().x();
  auto yAt = [&](double at) { return plate.top() + at * scale; };

  painter.setPen(QPen(kSteel, 1));
  painter.setBrush(kPlate);
  s.rect(plate);

  double flangeTop = plate.top(), flangeBottom = plate.bottom();
  bool first = true;
  for (const Station& st : stations) {
    if (st.kind != StationKind::Flange) continue;
    (first ? flangeTop : flangeBottom) = yAt(st.at);
    first = false;
  }
  // The member: its web between the flanges, the flanges across the plate.
  painter.setPen(QPen(kSteel, 2.5));
  s.line(QPointF(cx, flangeTop), QPointF(cx, flangeBottom));
  painter.setPen(QPen(kSteel, 3.5));
  for (double y : {flangeTop, flangeBottom}) s.line(QPointF(plate.left(), y), QPointF(plate.right(), y));

  const double r = std::clamp(std::min(w, h) * 0.035, 2.0, 5.0);
  painter.setPen(QPen(kBolt, 1.2));
  painter.setBrush(Qt::white);
  for (const Station& st : stations) {
    if (st.kind != StationKind::Row) continue;
    for (double x : {cx - ew * scale, cx + ew * scale}) {
      s.ellipse(QPointF(x, yAt(st.at)), r, r);
      s.line(QPointF(x - r - 2, yAt(st.at)), QPointF(x + r + 2, yAt(st.at)));
    }
  }

  // The dimension chain down the right side, each gap named beside its middle.
  painter.setPen(ui::dimensionPen());
  painter.setBrush(Qt::NoBrush);
  const double xd = plate.right() + 10;
  s.line(QPointF(xd, plate.top()), QPointF(xd, plate.bottom()));
  for (const Station& st : stations) s.line(QPointF(plate.right() + 2, yAt(st.at)), QPointF(xd + 4, yAt(st.at)));
  for (const Gap& g : chain)
    s.label(QStringLiteral("ef%1").arg(g.k), QPointF(xd + 6, (yAt(g.from) + yAt(g.to)) / 2), Qt::AlignLeft);
  // b across the top, ew either side of the web below.
  const double yb = plate.top() - 6;
  s.dimension(QPointF(plate.left(), yb), QPointF(plate.right(), yb));
  s.label(QStringLiteral("b"), QPointF(cx, yb - 3 - lh / 2));
  const double ye = plate.bottom() + 6;
  s.dimension(QPointF(cx - ew * scale, ye), QPointF(cx, ye));
  s.dimension(QPointF(cx, ye), QPointF(cx + ew * scale, ye));
  s.label(QStringLiteral("ew"), QPointF(cx - ew * scale / 2, ye + 3 + lh / 2));
  s.label(QStringLiteral("ew"), QPointF(cx + ew * scale / 2, ye + 3 + lh / 2));
  s.placeLabels();
  painter.restore();
}

void drawSupportConditions(QPainter& painter, const QRectF& area, const SupportPicture& p, ui::DrawnLayout* record) {
  painter.save();
  QFont font = painter.font();
  font.setPointSizeF(7.5);
  painter.setFont(font);
  ui::Sketch s(painter, area, record);
  const QFontMetricsF metrics(font);
  const double lh = metrics.height();
  const double b = usable(p.b) && p.b < 1e12 ? p.b : 220;
  const double ew = usable(p.ew) && p.ew < b / 2 ? p.ew : b / 4;
  const double ef = usable(p.ef) && p.ef < 2 * b ? p.ef : b / 4;
  const double a = usable(p.a) && p.a < 3 * b ? p.a : 0;

  // Each elevation: the extension above the flange, the flange, then the part beside the web.
  const double plateLength = 2 * ef + ef + (a > 0 ? 2 * ef + a : 3 * ef);
  // Each half: the region names left of its plate, the plate, the values of ef or a right of it;
  // b or bs above and ew or a below, each a line of text beside its dimension line.
  const double half = area.width() / 2;
  const double namesRoom = metrics.horizontalAdvance(QStringLiteral("三边")) + 14;
  const double valuesRoom = std::min(half * 0.35, metrics.horizontalAdvance(QStringLiteral("ef=00.0")) + 14);
  const double top = lh + 12;
  const double bottom = lh + 12;
  const double scale = std::min((half - namesRoom - valuesRoom) / b, (area.height() - top - bottom) / plateLength);
  const double w = b * scale;
  const double h = plateLength * scale;

  for (int side = 0; side < 2; ++side) {
    const bool stiffened = side == 1;
    const double halfLeft = area.left() + side * half;
    const QRectF plate(halfLeft + namesRoom + (half - namesRoom - valuesRoom - w) / 2, area.top() + top, w, h);
    const double cx = plate.center().x();
    const double yFlange = plate.top() + 2 * ef * scale;
    const double yAbove = yFlange - ef * scale;
    const double yBelow = yFlange + ef * scale;

    painter.setPen(QPen(kSteel, 1));
    painter.setBrush(kPlate);
    s.rect(plate);
    painter.setPen(QPen(kSteel, 3));
    s.line(QPointF(plate.left(), yFlange), QPointF(plate.right(), yFlange));
    painter.setPen(QPen(kSteel, 2));
    s.line(QPointF(cx, yFlange), QPointF(cx, plate.bottom()));
    if (stiffened) s.line(QPointF(cx, plate.top()), QPointF(cx, yFlange));

    std::vector<double> rows = {yAbove, yBelow};
    if (stiffened && a > 0) rows.push_back(yBelow + a * scale);
    painter.setPen(QPen(kBolt, 1.2));
    painter.setBrush(Qt::white);
    for (double y : rows)
      for (double x : {cx - ew * scale, cx + ew * scale}) s.ellipse(QPointF(x, y), 3, 3);

    // The regions, named left of the plate with a leader to where they lie.
    painter.setPen(QPen(Qt::darkGreen, 1));
    painter.setBrush(Qt::NoBrush);
    auto region = [&](const QString& name, double x, double y, double labelY) {
      const QPointF end(plate.left() - 4, labelY);
      s.line(end, QPointF(x, y));
      s.ellipse(QPointF(x, y), 1.5, 1.5);
      s.label(name, QPointF(end.x() - 2, labelY), Qt::AlignRight, ui::Sketch::Away::Horizontally);
    };
    const double xIn = cx - ew * scale / 2;
    if (stiffened) {
      region(QStringLiteral("三边"), xIn, plate.top() + ef * scale * 0.5, plate.top() + lh / 2);
      const double yLow = a > 0 ? yBelow + a * scale / 2 : (yBelow + plate.bottom()) / 2;
      region(QStringLiteral("无肋"), xIn, yLow, yLow);
    } else {
      region(QStringLiteral("伸臂"), xIn, plate.top() + ef * scale * 0.5, plate.top() + lh / 2);
      const double yLow = (yFlange + yBelow) / 2;
      region(QStringLiteral("两边"), xIn, yLow, yLow + lh);
    }

    painter.setPen(ui::dimensionPen());
    const double xd = plate.right() + 6;
    const double yb = plate.top() - 6;
    const double yTextAbove = yb - 3 - lh / 2;
    if (!stiffened) {
      s.dimension(QPointF(plate.left(), yb), QPointF(plate.right(), yb));
      s.label(valueText("b", p.b), QPointF(cx, yTextAbove));
      const double yd = plate.bottom() + 6;
      s.dimension(QPointF(cx, yd), QPointF(cx + ew * scale, yd));
      s.label(valueText("ew", p.ew), QPointF(cx, yd + 3 + lh / 2));
      s.dimension(QPointF(xd, yFlange), QPointF(xd, yBelow));
      s.label(valueText("ef", p.ef), QPointF(xd + 4, (yFlange + yBelow) / 2), Qt::AlignLeft);
    } else {
      s.dimension(QPointF(cx, yb), QPointF(plate.right(), yb));
      s.label(valueText("bs", p.bs), QPointF((cx + plate.right()) / 2, yTextAbove));
      if (a > 0) {
        s.dimension(QPointF(xd, yBelow), QPointF(xd, yBelow + a * scale));
        s.label(valueText("a", p.a), QPointF(xd + 4, yBelow + a * scale / 2), Qt::AlignLeft);
      } else {
        s.label(valueText("a", 0), QPointF(cx, plate.bottom() + 6 + lh / 2));
      }
    }
  }
  s.placeLabels();
  painter.restore();
}

}  // namespace ostrel::joint
