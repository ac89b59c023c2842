#pragma once
// A picture whose texts keep clear of its lines, of one another and of its border.
//
//   ui::Sketch s(painter, area, record);   // record: optional, receives what was drawn where
//   s.line(a, b); s.rect(r); s.polygon(shape); s.ellipse(c, r, r); ...   strokes, remembered
//   s.label(text, at, Qt::AlignRight);                                   a text, queued
//   s.placeLabels();                                                      (also on destruction)
//
// The strokes are drawn at once with the painter's current pen and brush. The texts are placed last,
// in the order queued, each at the first of its candidate places (the asked place, then steps away
// from it along the preferred direction, then across it) where its box crosses no stroke, no text
// placed before and stays inside the area. A text that finds no such place is drawn where asked, and
// the record shows it. The record lets a test check every picture at any input.
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/drawing_kit.h"

namespace ostrel::ui {

struct DrawnText {
  QString text;
  QRectF box;
};

struct DrawnLayout {
  QRectF area;
  std::vector<QLineF> lines;
  std::vector<DrawnText> texts;
};

// True when the segment passes through the inside of box (touching its sides does not count).
inline bool crosses(const QLineF& line, const QRectF& box) {
  const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
  if (inner.isEmpty()) return false;
  // Liang-Barsky clipping of the segment against the box.
  double t0 = 0, t1 = 1;
  const double dx = line.dx(), dy = line.dy();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1() - inner.left(), inner.right() - line.x1(), line.y1() - inner.top(),
                      inner.bottom() - line.y1()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// The problems of a drawn picture: texts outside the area, texts crossed by a stroke, texts on texts.
inline std::vector<QString> layoutClashes(const DrawnLayout& d) {
  std::vector<QString> found;
  const QRectF inside = d.area.adjusted(-0.5, -0.5, 0.5, 0.5);
  for (size_t i = 0; i < d.texts.size(); ++i) {
    const DrawnText& t = d.texts[i];
    if (!inside.contains(t.box)) found.push_back(QStringLiteral("\"%1\" leaves the picture").arg(t.text));
    for (const QLineF& l : d.lines)
      if (crosses(l, t.box)) {
        found.push_back(QStringLiteral("\"%1\" is crossed by a line").arg(t.text));
        break;
      }
    for (size_t j = i + 1; j < d.texts.size(); ++j)
      if (t.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(d.texts[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
        found.push_back(QStringLiteral("\"%1\" lies on \"%2\"").arg(t.text, d.texts[j].text));
  }
  return found;
}

class Sketch {
 public:
  // Where a text may move when its place is taken: along the preferred direction first.
  enum class Away { Vertically, Horizontally };

  Sketch(QPainter& painter, const QRectF& area, DrawnLayout* record = nullptr) : p_(painter), record_(record) {
    drawn_.area = area;
  }
  ~Sketch() {
    placeLabels();
    if (record_) *record_ = drawn_;
  }
  Sketch(const Sketch&) = delete;
  Sketch& operator=(const Sketch&) = delete;

  QPainter& painter() { return p_; }
  const QRectF& area() const { return drawn_.area; }

  void line(QPointF a, QPointF b) {
    p_.drawLine(a, b);
    remember(a, b);
  }
  void rect(const QRectF& r) {
    p_.drawRect(r);
    remember(r.topLeft(), r.topRight());
    remember(r.topRight(), r.bottomRight());
    remember(r.bottomRight(), r.bottomLeft());
    remember(r.bottomLeft(), r.topLeft());
  }
  void polygon(const QPolygonF& shape) {
    p_.drawPolygon(shape);
    for (int i = 0; i < shape.size(); ++i) remember(shape[i], shape[(i + 1) % shape.size()]);
  }
  void ellipse(QPointF centre, double rx, double ry) {
    p_.drawEllipse(centre, rx, ry);
    rememberCurve(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 0, 360);
  }
  // An arc of the ellipse in box, angles in degrees as QPainter::drawArc takes them (counter-clockwise).
  void arc(const QRectF& box, double startDegrees, double spanDegrees) {
    p_.drawArc(box, static_cast<int>(startDegrees * 16), static_cast<int>(spanDegrees * 16));
    rememberCurve(box, startDegrees, spanDegrees);
  }
  // A line with a filled head at tip (see drawing_kit.h for the head's proportion).
  void arrow(QPointF from, QPointF tip, double head = kArrowLength) {
    line(from, tip);
    arrowHead(tip, from, head);
  }
  void arrowHead(QPointF tip, QPointF from, double length = kArrowLength) {
    const QPolygonF head = arrowHeadShape(tip, from, length);
    if (head.isEmpty()) return;
    drawArrowHead(p_, tip, from, length);
    for (int i = 0; i < 3; ++i) remember(head[i], head[(i + 1) % 3]);
  }
  // A dimension line between a and b with a tick at each end, in the pen's colour.
  void dimension(QPointF a, QPointF b) {
    drawDimensionLine(p_, a, b);
    remember(a, b);
    for (const QPointF end : {a, b}) {
      const QLineF tick = dimensionTick(end);
      remember(tick.p1(), tick.p2());
    }
  }

  // Queues a text centred on at vertically; horizontally its left side (AlignLeft), right side
  // (AlignRight) or centre (AlignHCenter) is at at.x. The painter's current pen colour and font are
  // kept for it.
  void label(const QString& text, QPointF at, Qt::Alignment align = Qt::AlignHCenter, Away away = Away::Vertically) {
    queued_.push_back({text, at, align, away, p_.pen().color(), p_.font()});
  }

  // Places the queued texts (see the header comment).
  void placeLabels() {
    for (const Queued& asked : queued_) {
      // A long text that finds no place is tried again in smaller type.
      Queued q = asked;
      QRectF chosen = boxFor(q, q.at);
      bool placed = false;
      for (const double scale : {1.0, 0.9, 0.8, 0.7}) {
        q.font = asked.font;
        if (q.font.pixelSize() > 0) {
          q.font.setPixelSize(std::max(6, static_cast<int>(std::lround(asked.font.pixelSize() * scale))));
        } else {
          q.font.setPointSizeF(std::max(4.5, asked.font.pointSizeF() * scale));
        }
        for (const QPointF& offset : offsets(q.away)) {
          const QRectF tried = boxFor(q, q.at + offset);
          if (isClear(tried)) {
            chosen = tried;
            placed = true;
            break;
          }
        }
        if (placed) break;
      }
      if (!placed) q.font = asked.font;
      p_.save();
      p_.setPen(q.colour);
      p_.setFont(q.font);
      p_.drawText(chosen, Qt::AlignCenter | Qt::TextDontClip, q.text);
      p_.restore();
      drawn_.texts.push_back({q.text, chosen});
    }
    queued_.clear();
  }

 private:
  struct Queued {
    QString text;
    QPointF at;
    Qt::Alignment align;
    Away away;
    QColor colour;
    QFont font;
  };

  void remember(QPointF a, QPointF b) {
    const QTransform& t = p_.transform();
    drawn_.lines.emplace_back(t.map(a), t.map(b));
  }
  void rememberCurve(const QRectF& box, double startDegrees, double spanDegrees) {
    const int steps = std::max(4, static_cast<int>(std::fabs(spanDegrees) / 15));
    auto point = [&](double deg) {
      const double r = deg * M_PI / 180;
      return QPointF(box.center().x() + box.width() / 2 * std::cos(r),
                     box.center().y() - box.height() / 2 * std::sin(r));
    };
    for (int i = 0; i < steps; ++i)
      remember(point(startDegrees + spanDegrees * i / steps), point(startDegrees + spanDegrees * (i + 1) / steps));
  }

  static QRectF boxFor(const Queued& q, QPointF at) {
    const QFontMetricsF m(q.font);
    const double w = m.horizontalAdvance(q.text) + 2;
    const double h = m.height();
    double left = at.x() - w / 2;
    if (q.align & Qt::AlignLeft) left = at.x();
    if (q.align & Qt::AlignRight) left = at.x() - w;
    return QRectF(left, at.y() - h / 2, w, h);
  }

  bool isClear(const QRectF& box) const {
    if (!drawn_.area.adjusted(1, 1, -1, -1).contains(box)) return false;
    for (const QLineF& l : drawn_.lines)
      if (crosses(l, box)) return false;
    for (const DrawnText& t : drawn_.texts)
      if (t.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(box.adjusted(0.5, 0.5, -0.5, -0.5))) return false;
    return true;
  }

  // The asked place, then steps of 3 px away from it along the preferred direction (both ways, nearer
  // first), then across it, then both ways together.
  static std::vector<QPointF> offsets(Away away) {
    std::vector<QPointF> out = {QPointF(0, 0)};
    const bool vertical = away == Away::Vertically;
    for (int k = 1; k <= 16; ++k) {
      const double d = 3.0 * k;
      out.push_back(vertical ? QPointF(0, -d) : QPointF(d, 0));
      out.push_back(vertical ? QPointF(0, d) : QPointF(-d, 0));
    }
    for (int k = 1; k <= 16; ++k) {
      const double d = 4.0 * k;
      out.push_back(vertical ? QPointF(d, 0) : QPointF(0, -d));
      out.push_back(vertical ? QPointF(-d, 0) : QPointF(0, d));
    }
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 10; ++j)
        for (const QPointF s : {QPointF(1, -1), QPointF(-1, -1), QPointF(1, 1), QPointF(-1, 1)})
          out.emplace_back(s.x() * 4.0 * i, s.y() * 3.0 * j);
    return out;
  }

  QPainter& p_;
  DrawnLayout* record_;
  DrawnLayout drawn_;
  std::vector<Queued> queued_;
};

}  // namespace ostrel::ui
