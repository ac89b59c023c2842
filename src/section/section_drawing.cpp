#include "section/section_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "section/section_outline.h"
#include "ui/drawing_kit.h"

// Each picture is an outline in millimetres (built in section_outline.cpp) plus its annotations:
// dimension lines measured off the outline's bounding box, leaders that name a thickness, and the
// centroidal axes. Here the outline is fitted into the area with room around it for the
// annotations, and everything is drawn in device pixels so lines and letters stay crisp at any size.

namespace ostrel::section {

namespace {

const QColor& kSteel = ui::palette::kSteelFill;
const QColor& kOutline = ui::palette::kSteelEdge;
const QColor& kAxis = ui::palette::kAxis;
const QColor& kDimension = ui::palette::kDimension;
const QColor& kLetter = ui::palette::kText;

// Letters in engineering style: italic serif, the characters after the first as a subscript
// ("tw", "b1", "z0").
class Lettering {
 public:
  explicit Lettering(double pixelSize) {
    base_.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                       QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    base_.setItalic(true);
    base_.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    sub_ = base_;
    sub_.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize * 0.7))));
  }

  QSizeF size(const QString& text) const {
    const QFontMetricsF b(base_), s(sub_);
    const double w = b.horizontalAdvance(text.left(1)) + s.horizontalAdvance(text.mid(1));
    return {w, b.ascent() + (text.size() > 1 ? s.descent() + b.descent() * 0.3 : b.descent())};
  }

  // Draws the text with its box centred on `centre`.
  void draw(QPainter& p, const QPointF& centre, const QString& text) const {
    const QFontMetricsF b(base_);
    const QSizeF sz = size(text);
    const QPointF origin(centre.x() - sz.width() / 2, centre.y() - sz.height() / 2 + b.ascent());
    p.setFont(base_);
    p.drawText(origin, text.left(1));
    if (text.size() > 1) {
      p.setFont(sub_);
      p.drawText(QPointF(origin.x() + b.horizontalAdvance(text.left(1)), origin.y() + b.ascent() * 0.3), text.mid(1));
    }
  }

 private:
  QFont base_, sub_;
};

// Space around the outline, in pixels, as the annotations of a figure need it.
struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Geometry {
  double fontPx = 10;
  double axisOverhang = 10;  // axes run this far past the outline
  double band = 14;          // gap between the outline and the first dimension line
  double levelX = 0;         // width of one level of dimensions on the left or right
  double levelY = 0;         // height of one level of dimensions above or below
  double leaderWidth = 0;    // room for a leader's letter
};

Geometry geometryFor(const QRectF& area) {
  Geometry g;
  g.fontPx = std::clamp(std::min(area.width(), area.height()) / 13.0, 8.0, 15.0);
  g.axisOverhang = g.fontPx * 0.9;
  g.band = g.axisOverhang + g.fontPx * 0.8;
  g.levelX = g.fontPx * 1.9;
  g.levelY = g.fontPx * 1.5;
  g.leaderWidth = g.fontPx * 2.2;
  return g;
}

int levels(const Figure& f, Side side) {
  int n = 0;
  for (const Dimension& d : f.dimensions) {
    if (d.side == side) n = std::max(n, d.level + 1);
  }
  return n;
}

bool hasLeader(const Figure& f, Side side) {
  return std::any_of(f.leaders.begin(), f.leaders.end(), [side](const Leader& l) { return l.side == side; });
}

Margins marginsFor(const Figure& f, const Geometry& g) {
  Margins m;
  const double axisRoom = g.axisOverhang + g.fontPx;
  m.left =
      std::max(axisRoom, g.band + levels(f, Side::Left) * g.levelX + (hasLeader(f, Side::Left) ? g.leaderWidth : 0));
  m.right =
      std::max(axisRoom, g.band + levels(f, Side::Right) * g.levelX + (hasLeader(f, Side::Right) ? g.leaderWidth : 0));
  m.top = std::max(axisRoom, g.band + levels(f, Side::Top) * g.levelY);
  m.bottom = std::max(axisRoom, g.band + levels(f, Side::Bottom) * g.levelY);
  m.left += 2, m.right += 2, m.top += 2, m.bottom += 2;
  return m;
}

// Model millimetres (y down) to device pixels: a uniform scale, except that a section more than
// eight times as tall as it is wide (or the reverse) is widened to 1 : 8 so that it stays legible.
QTransform fitTransform(const QRectF& bounds, const QRectF& inner) {
  double sx = inner.width() / bounds.width();
  double sy = inner.height() / bounds.height();
  double s = std::min(sx, sy);
  sx = sy = s;
  const double aspect = bounds.height() / bounds.width();
  if (aspect > 8) sx = std::min(inner.width() / bounds.width(), s * aspect / 8);
  if (aspect < 1.0 / 8) sy = std::min(inner.height() / bounds.height(), s / (aspect * 8));
  const double w = bounds.width() * sx, h = bounds.height() * sy;
  const double ox = inner.left() + (inner.width() - w) / 2 - bounds.left() * sx;
  const double oy = inner.top() + (inner.height() - h) / 2 - bounds.top() * sy;
  return QTransform(sx, 0, 0, sy, ox, oy);
}

void drawDimension(QPainter& p, const Dimension& d, const QRectF& box, const Geometry& g, const Lettering& letters,
                   const QTransform& t) {
  const bool horizontal = d.side == Side::Top || d.side == Side::Bottom;
  QPointF a, b, textAt;
  double edge = 0;
  if (horizontal) {
    const double x1 = t.map(QPointF(d.from, 0)).x(), x2 = t.map(QPointF(d.to, 0)).x();
    const double y =
        d.side == Side::Top ? box.top() - g.band - d.level * g.levelY : box.bottom() + g.band + d.level * g.levelY;
    edge = d.side == Side::Top ? box.top() - 2 : box.bottom() + 2;
    a = {x1, y}, b = {x2, y};
    textAt = {(x1 + x2) / 2, d.side == Side::Top ? y - g.fontPx * 0.55 : y + g.fontPx * 0.6};
    p.drawLine(QPointF(x1, edge), QPointF(x1, y + (d.side == Side::Top ? -3 : 3)));
    p.drawLine(QPointF(x2, edge), QPointF(x2, y + (d.side == Side::Top ? -3 : 3)));
  } else {
    const double y1 = t.map(QPointF(0, d.from)).y(), y2 = t.map(QPointF(0, d.to)).y();
    const double x =
        d.side == Side::Left ? box.left() - g.band - d.level * g.levelX : box.right() + g.band + d.level * g.levelX;
    edge = d.side == Side::Left ? box.left() - 2 : box.right() + 2;
    a = {x, y1}, b = {x, y2};
    const double half = letters.size(d.text).width() / 2 + 2;
    textAt = {d.side == Side::Left ? x - half : x + half, (y1 + y2) / 2};
    p.drawLine(QPointF(edge, y1), QPointF(x + (d.side == Side::Left ? -3 : 3), y1));
    p.drawLine(QPointF(edge, y2), QPointF(x + (d.side == Side::Left ? -3 : 3), y2));
  }
  ui::drawDimensionLine(p, a, b);
  p.save();
  p.setPen(kLetter);
  letters.draw(p, textAt, d.text);
  p.restore();
}

// Leaders of one side, their letters stacked so that they never overlap.
void drawLeaders(QPainter& p, const Figure& f, Side side, const QRectF& box, const Geometry& g,
                 const Lettering& letters, const QTransform& t) {
  std::vector<const Leader*> ls;
  for (const Leader& l : f.leaders) {
    if (l.side == side) ls.push_back(&l);
  }
  std::sort(ls.begin(), ls.end(),
            [&t](const Leader* a, const Leader* b) { return t.map(a->target).y() < t.map(b->target).y(); });
  const double x0 = side == Side::Right ? box.right() + g.band * 0.5 + levels(f, side) * g.levelX
                                        : box.left() - g.band * 0.5 - levels(f, side) * g.levelX;
  double lastY = -1e9;
  for (const Leader* l : ls) {
    const QPointF target = t.map(l->target);
    double y = std::max(target.y() + l->rise * g.fontPx, lastY + g.fontPx * 1.15);
    lastY = y;
    const QPointF knee(x0, y);
    p.drawLine(target, knee);
    p.setBrush(kDimension);
    p.drawEllipse(target, 1.6, 1.6);
    const double half = letters.size(l->text).width() / 2;
    p.save();
    p.setPen(kLetter);
    letters.draw(p, QPointF(side == Side::Right ? x0 + 3 + half : x0 - 3 - half, y), l->text);
    p.restore();
  }
}

void drawAxis(QPainter& p, const QPointF& centre, double angleDeg, const QString& name, const QPainterPath& outline,
              const Geometry& g, const Lettering& letters) {
  const QRectF box = outline.boundingRect();
  const double rad = angleDeg * M_PI / 180;
  const QPointF u(std::cos(rad), -std::sin(rad));  // device y runs down
  // Each end runs to the bounding box, then past it by the overhang; an inclined axis a little
  // further, so that its letters stand clear of those of the x and y axes.
  auto reach = [&box, &centre](const QPointF& dir) {
    double d = 1e9;
    if (std::abs(dir.x()) > 1e-9)
      d = std::min(d, (dir.x() > 0 ? box.right() - centre.x() : centre.x() - box.left()) / std::abs(dir.x()));
    if (std::abs(dir.y()) > 1e-9)
      d = std::min(d, (dir.y() > 0 ? box.bottom() - centre.y() : centre.y() - box.top()) / std::abs(dir.y()));
    return std::max(d, 0.0);
  };
  const bool inclined = std::fmod(std::abs(angleDeg), 90.0) != 0;
  const double over = g.axisOverhang * (inclined ? 1.7 : 1.0);
  const QPointF a = centre - u * (reach(-u) + over), b = centre + u * (reach(u) + over);
  p.drawLine(a, b);
  // The axis letter stands beside both ends of the line, except where it would sit on the section
  // (an inclined axis of an angle leaves the outline across a leg); one end always keeps it.
  const QPointF n(-u.y(), u.x());
  const double off = g.fontPx * 0.6;
  auto clear = [&](const QPointF& at) {
    const QSizeF sz = letters.size(name);
    return !outline.intersects(QRectF(at - QPointF(sz.width() / 2, sz.height() / 2), sz));
  };
  const bool atB = clear(b - n * off), atA = clear(a - n * off);
  p.save();
  p.setPen(kAxis);
  if (atB || !atA) letters.draw(p, b - n * off, name);
  if (atA) letters.draw(p, a - n * off, name);
  p.restore();
}

}  // namespace

namespace {

struct Placement {
  Geometry g;
  Figure figure;
  QTransform toDevice;
};

Placement place(SectionPicture kind, const SectionDims& dims, const QRectF& area) {
  Placement pl;
  pl.g = geometryFor(area);
  pl.figure = buildFigure(kind, dims, 0);
  const Margins m = marginsFor(pl.figure, pl.g);
  QRectF inner = area.adjusted(m.left, m.top, -m.right, -m.bottom);
  if (inner.width() < 8 || inner.height() < 8) inner = area.adjusted(2, 2, -2, -2);
  pl.toDevice = fitTransform(pl.figure.bounds, inner);
  // Walls thinner than about a pixel and a half are drawn at that, so a thin section still shows.
  const double minWall = 1.6 / std::min(pl.toDevice.m11(), pl.toDevice.m22());
  if (minWall > 0) {
    pl.figure = buildFigure(kind, dims, minWall);
    pl.toDevice = fitTransform(pl.figure.bounds, inner);
  }
  return pl;
}

}  // namespace

QRectF sectionOutlineRect(SectionPicture kind, const SectionDims& dims, const QRectF& area) {
  const Placement pl = place(kind, dims, area);
  return pl.toDevice.map(pl.figure.outline).boundingRect();
}

void drawSection(QPainter& p, const QRectF& area, SectionPicture kind, const SectionDims& dims) {
  if (area.width() < 4 || area.height() < 4) return;
  const Placement pl = place(kind, dims, area);
  const Geometry& g = pl.g;
  const Figure& f = pl.figure;
  const QTransform& t = pl.toDevice;
  const Lettering letters(g.fontPx);

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  QPainterPath outline = t.map(f.outline);
  outline.setFillRule(Qt::OddEvenFill);
  const QRectF box = outline.boundingRect();
  p.setPen(QPen(kOutline, std::max(1.0, g.fontPx / 10), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kSteel);
  p.drawPath(outline);

  QPen axisPen(kAxis, 0.9, Qt::DashDotLine);
  axisPen.setCosmetic(true);
  p.setPen(axisPen);
  p.setBrush(Qt::NoBrush);
  const QPointF centre = t.map(f.centroid);
  for (const Axis& a : f.axes) drawAxis(p, centre, a.angleDeg, a.name, outline, g, letters);
  p.setBrush(kAxis);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, 2.0, 2.0);

  QPen dimPen(kDimension, 0.9);
  dimPen.setCosmetic(true);
  p.setPen(dimPen);
  p.setBrush(kDimension);
  for (const Dimension& d : f.dimensions) drawDimension(p, d, box, g, letters, t);
  p.setPen(dimPen);
  drawLeaders(p, f, Side::Right, box, g, letters, t);
  drawLeaders(p, f, Side::Left, box, g, letters, t);

  if (!f.caption.isEmpty()) {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("sans-serif")});
    font.setPixelSize(std::max(1, static_cast<int>(g.fontPx)));
    p.setFont(font);
    p.setPen(kLetter);
    p.drawText(area.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignBottom, f.caption);
  }
  p.restore();
}

QPixmap sectionPixmap(SectionPicture kind, const SectionDims& dims, QSize size, qreal devicePixelRatio) {
  const QSize device(std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio))),
                     std::max(1, static_cast<int>(std::lround(size.height() * devicePixelRatio))));
  QPixmap pixmap(device);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  drawSection(p, QRectF(QPointF(0, 0), QSizeF(size)), kind, dims);
  return pixmap;
}

namespace {

struct GalleryEntry {
  std::string_view name;
  SectionPicture kind;
  SectionDims dims;
};

// Typical sections for the beam windows' pictures; they show the kind, not the chosen size.
GalleryEntry galleryEntry(int number) {
  switch (number) {
    case 1:
      return {"对称H型钢", SectionPicture::HSymmetric, {}};
    case 2:
      return {"不对称H型钢", SectionPicture::HUnsymmetric, {}};
    case 3:
      return {"工字钢", SectionPicture::IBeam, {}};
    case 4:
      return {"槽钢", SectionPicture::Channel, {}};
    case 5: {
      SectionDims square;
      square.h = 150, square.b = 150, square.t = 8;
      return {"等边矩形管", SectionPicture::RectTube, square};
    }
    case 6:
      return {"不等边矩形管", SectionPicture::RectTube, {}};
    default:
      return {"自定义截面", SectionPicture::Custom, {}};
  }
}

}  // namespace

SectionPicture galleryPicture(int number) { return galleryEntry(number).kind; }

int galleryPictureNamed(std::string_view kindText) {
  for (int n = 1; n <= kGalleryPictureCount; ++n) {
    if (galleryEntry(n).name == kindText) return n;
  }
  return 0;
}

void drawGallerySection(QPainter& painter, const QRectF& area, int number) {
  const GalleryEntry e = galleryEntry(number);
  drawSection(painter, area, e.kind, e.dims);
}

QPixmap galleryPixmap(int number, QSize size, qreal devicePixelRatio) {
  const GalleryEntry e = galleryEntry(number);
  return sectionPixmap(e.kind, e.dims, size, devicePixelRatio);
}

}  // namespace ostrel::section
