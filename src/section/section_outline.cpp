#include "section/section_outline.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ostrel::section {

namespace {

constexpr double kCos45 = 0.70710678118654752;
// Sizes beyond this are typing accidents, not sections; they would also overflow the geometry.
constexpr double kLargestSize = 1e6;

bool drawable(std::initializer_list<double> sizes) {
  return std::all_of(sizes.begin(), sizes.end(),
                     [](double x) { return std::isfinite(x) && x > 0 && x <= kLargestSize; });
}

SectionDims typical(SectionPicture kind) {
  SectionDims d;
  switch (kind) {
    case SectionPicture::HSymmetric:
      d.h = 300, d.b = 200, d.tw = 6, d.t = 8;
      break;
    case SectionPicture::HUnsymmetric:
      d.h = 300, d.b = 200, d.b2 = 150, d.tw = 6, d.t = 8, d.t2 = 10;
      break;
    case SectionPicture::RectTube:
      d.h = 120, d.b = 80, d.t = 6;
      break;
    case SectionPicture::RoundTube:
      d.D = 89, d.t = 2.5;
      break;
    case SectionPicture::RoundBar:
      d.D = 50;
      break;
    case SectionPicture::LippedChannel:
    case SectionPicture::LippedZ:
      d.h = 160, d.b = 60, d.c = 20, d.t = 2.5;
      break;
    case SectionPicture::IBeam:
      d.h = 200, d.b = 100, d.tw = 7, d.t = 11.4, d.r = 9;
      break;
    case SectionPicture::Channel:
      d.h = 200, d.b = 73, d.tw = 7, d.t = 11, d.r = 11;
      break;
    case SectionPicture::AngleEqual:
      d.h = 100, d.b = 100, d.t = 10, d.r = 12;
      break;
    case SectionPicture::AngleUnequal:
      d.h = 100, d.b = 63, d.t = 8, d.r = 10;
      break;
    case SectionPicture::Custom:
      break;
  }
  return d;
}

// Root radius of a rolled section: as given when it fits between web and flange tip, else the
// usual proportion of the kind.
double rootRadius(const SectionDims& d, double usualPerThickness, double room) {
  double r = (std::isfinite(d.r) && d.r > 0) ? d.r : usualPerThickness * d.t;
  return std::min(r, 0.45 * room);
}

bool fits(SectionPicture kind, const SectionDims& d) {
  switch (kind) {
    case SectionPicture::HSymmetric:
      return drawable({d.h, d.b, d.tw, d.t}) && d.tw < d.b && 2 * d.t < d.h;
    case SectionPicture::HUnsymmetric:
      return drawable({d.h, d.b, d.b2, d.tw, d.t, d.t2}) && d.tw < std::min(d.b, d.b2) && d.t + d.t2 < d.h;
    case SectionPicture::RectTube:
      return drawable({d.h, d.b, d.t}) && 2 * d.t <= std::min(d.h, d.b);
    case SectionPicture::RoundTube:
      return drawable({d.D, d.t}) && 2 * d.t <= d.D;
    case SectionPicture::RoundBar:
      return drawable({d.D});
    case SectionPicture::LippedChannel:
    case SectionPicture::LippedZ:
      return drawable({d.h, d.b, d.t}) && std::isfinite(d.c) && d.c >= 0 && 2 * d.t < d.h && 2 * d.t < d.b &&
             d.c < d.h / 2;
    case SectionPicture::IBeam:
    case SectionPicture::Channel:
      return drawable({d.h, d.b, d.tw, d.t}) && d.tw < d.b && 2 * d.t < d.h;
    case SectionPicture::AngleEqual:
      return drawable({d.b, d.t}) && 2 * d.t < d.b;
    case SectionPicture::AngleUnequal:
      return drawable({d.h, d.b, d.t}) && 2 * d.t < std::min(d.h, d.b);
    case SectionPicture::Custom:
      return true;
  }
  return false;
}

// A closed polygon whose corners are rounded where a radius is given (a quadratic arc with the
// corner as its control point: close to a circular fillet at right angles).
struct Corner {
  QPointF at;
  double radius = 0;
};

QPainterPath roundedPolygon(const std::vector<Corner>& corners) {
  QPainterPath path;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const QPointF prev = corners[(i + n - 1) % n].at, v = corners[i].at, next = corners[(i + 1) % n].at;
    const double inLen = std::hypot(v.x() - prev.x(), v.y() - prev.y());
    const double outLen = std::hypot(next.x() - v.x(), next.y() - v.y());
    const double cut = std::min({corners[i].radius, 0.45 * inLen, 0.45 * outLen});
    if (cut <= 0 || inLen <= 0 || outLen <= 0) {
      i == 0 ? path.moveTo(v) : path.lineTo(v);
      continue;
    }
    const QPointF a = v + (prev - v) * (cut / inLen), b = v + (next - v) * (cut / outLen);
    i == 0 ? path.moveTo(a) : path.lineTo(a);
    path.quadTo(v, b);
  }
  path.closeSubpath();
  return path;
}

QPainterPath polygonPath(const std::vector<QPointF>& points) {
  std::vector<Corner> corners;
  for (const QPointF& p : points) corners.push_back({p, 0});
  return roundedPolygon(corners);
}

// Centroid of a single closed outline (no holes), from its flattened polygon.
QPointF centroidOf(const QPainterPath& path) {
  const QList<QPolygonF> polys = path.toSubpathPolygons();
  double a = 0, cx = 0, cy = 0;
  for (const QPolygonF& poly : polys) {
    for (qsizetype i = 0; i < poly.size(); ++i) {
      const QPointF p = poly[i], q = poly[(i + 1) % poly.size()];
      const double cross = p.x() * q.y() - q.x() * p.y();
      a += cross;
      cx += (p.x() + q.x()) * cross;
      cy += (p.y() + q.y()) * cross;
    }
  }
  if (std::abs(a) < 1e-12) return path.boundingRect().center();
  return {cx / (3 * a), cy / (3 * a)};
}

// Direction (degrees, counter-clockwise as seen) of the principal axis through the centroid about
// which the outline's second moment is greatest; the least is at right angles to it.
double majorAxisDeg(const QPainterPath& path, const QPointF& centroid) {
  double area = 0, ixx = 0, iyy = 0, ixy = 0;  // about the centroid, y up, as multiples
  for (const QPolygonF& poly : path.toSubpathPolygons()) {
    for (qsizetype i = 0; i < poly.size(); ++i) {
      const QPointF p = poly[i] - centroid, q = poly[(i + 1) % poly.size()] - centroid;
      const double x1 = p.x(), y1 = -p.y(), x2 = q.x(), y2 = -q.y();
      const double cross = x1 * y2 - x2 * y1;
      area += cross;
      ixx += cross * (y1 * y1 + y1 * y2 + y2 * y2);
      iyy += cross * (x1 * x1 + x1 * x2 + x2 * x2);
      ixy += cross * (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1);
    }
  }
  // Ixx = ixx/12, Iyy = iyy/12, Ixy = ixy/24 for an outline run counter-clockwise; a clockwise
  // one gives them all negated.
  const double sign = area < 0 ? -1 : 1;
  return 0.5 * std::atan2(-sign * ixy, sign * (ixx - iyy)) * 180 / M_PI;
}

void addXYAxes(Figure& f, const QString& x = QStringLiteral("x"), const QString& y = QStringLiteral("y")) {
  f.axes.push_back({0, x});
  f.axes.push_back({90, y});
}

Figure hSection(const SectionDims& d, bool symmetric, double minWall) {
  const double b1 = d.b, b2 = symmetric ? d.b : d.b2;
  const double width = std::max(b1, b2), cx = width / 2, h = d.h;
  const double tw = std::min(std::max(d.tw, minWall), 0.5 * std::min(b1, b2));
  const double t1 = std::min(std::max(d.t, minWall), 0.3 * h);
  const double t2 = std::min(std::max(symmetric ? d.t : d.t2, minWall), 0.3 * h);
  Figure f;
  f.outline = polygonPath({{cx - b1 / 2, 0},
                           {cx + b1 / 2, 0},
                           {cx + b1 / 2, t1},
                           {cx + tw / 2, t1},
                           {cx + tw / 2, h - t2},
                           {cx + b2 / 2, h - t2},
                           {cx + b2 / 2, h},
                           {cx - b2 / 2, h},
                           {cx - b2 / 2, h - t2},
                           {cx - tw / 2, h - t2},
                           {cx - tw / 2, t1},
                           {cx - b1 / 2, t1}});
  f.centroid = centroidOf(f.outline);
  f.dimensions.push_back({Side::Left, 0, 0, h, QStringLiteral("h")});
  f.leaders.push_back({{cx + tw / 2, h * 0.7}, Side::Right, 0, QStringLiteral("tw")});
  if (symmetric) {
    f.dimensions.push_back({Side::Bottom, 0, cx - b2 / 2, cx + b2 / 2, QStringLiteral("b")});
    f.leaders.push_back({{cx + b1 / 2 - b1 * 0.06, t1 / 2}, Side::Right, 0, QStringLiteral("t")});
  } else {
    f.dimensions.push_back({Side::Top, 0, cx - b1 / 2, cx + b1 / 2, QStringLiteral("b1")});
    f.dimensions.push_back({Side::Bottom, 0, cx - b2 / 2, cx + b2 / 2, QStringLiteral("b2")});
    f.leaders.push_back({{cx + b1 / 2 - b1 * 0.06, t1 / 2}, Side::Right, 0, QStringLiteral("t1")});
    f.leaders.push_back({{cx + b2 / 2 - b2 * 0.06, h - t2 / 2}, Side::Right, 0, QStringLiteral("t2")});
  }
  addXYAxes(f);
  return f;
}

Figure rectTube(const SectionDims& d, double minWall) {
  const double h = d.h, b = d.b;
  const double t = std::min(std::max(d.t, minWall), 0.5 * std::min(h, b));
  Figure f;
  f.outline.addRect(QRectF(0, 0, b, h));
  if (b - 2 * t > 0 && h - 2 * t > 0) f.outline.addRect(QRectF(t, t, b - 2 * t, h - 2 * t));
  f.centroid = {b / 2, h / 2};
  f.dimensions.push_back({Side::Left, 0, 0, h, QStringLiteral("b1")});
  f.dimensions.push_back({Side::Bottom, 0, 0, b, QStringLiteral("b2")});
  f.leaders.push_back({{b - t / 2, h * 0.75}, Side::Right, 0, QStringLiteral("t")});
  addXYAxes(f);
  return f;
}

Figure roundSection(const SectionDims& d, bool bar, double minWall) {
  const double r = d.D / 2;
  Figure f;
  f.outline.addEllipse(QPointF(r, r), r, r);
  if (!bar) {
    const double t = std::min(std::max(d.t, minWall), r);
    if (r - t > 0) f.outline.addEllipse(QPointF(r, r), r - t, r - t);
    const double mid = r - t / 2;
    f.leaders.push_back({{r + mid * std::cos(0.6), r + mid * std::sin(0.6)}, Side::Right, 0, QStringLiteral("t")});
  }
  f.centroid = {r, r};
  f.dimensions.push_back({Side::Bottom, 0, 0, d.D, QStringLiteral("D")});
  addXYAxes(f);
  return f;
}

Figure lippedChannel(const SectionDims& d, double minWall) {
  const double h = d.h, b = d.b;
  const double t = std::min(std::max(d.t, minWall), 0.3 * std::min(h, b));
  const bool lips = d.c > t;
  const double c = lips ? std::min(d.c, h / 2 - t) : 0;
  Figure f;
  if (lips) {
    f.outline = polygonPath({{0, 0},
                             {b, 0},
                             {b, c},
                             {b - t, c},
                             {b - t, t},
                             {t, t},
                             {t, h - t},
                             {b - t, h - t},
                             {b - t, h - c},
                             {b, h - c},
                             {b, h},
                             {0, h}});
  } else {
    f.outline = polygonPath({{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h - t}, {b, h - t}, {b, h}, {0, h}});
  }
  f.centroid = centroidOf(f.outline);
  f.dimensions.push_back({Side::Left, 0, 0, h, QStringLiteral("h")});
  f.dimensions.push_back({Side::Bottom, 0, 0, b, QStringLiteral("b")});
  f.dimensions.push_back({Side::Top, 0, 0, f.centroid.x(), QStringLiteral("x0")});
  if (lips) {
    f.dimensions.push_back({Side::Right, 0, 0, c, QStringLiteral("c")});
    f.leaders.push_back({{b - t / 2, h - c / 2}, Side::Right, 0, QStringLiteral("t")});
  } else {
    f.leaders.push_back({{t / 2, h * 0.7}, Side::Right, 0, QStringLiteral("t")});
  }
  addXYAxes(f);
  return f;
}

// Point-symmetric about the web's centre, which is the centroid; built in y-up coordinates and
// turned over at the end.
Figure lippedZ(const SectionDims& d, double minWall) {
  const double h = d.h, b = d.b;
  const double t = std::min(std::max(d.t, minWall), 0.3 * std::min(h, b));
  const QPointF along(kCos45, -kCos45), inward(-kCos45, -kCos45);  // the lip's direction, its inner side
  const double seat = (t - kCos45 * t) / kCos45;                   // where the lip's inner face meets the flange's
  const bool lips = d.c > seat + t * 0.2;
  const double c = lips ? std::min(d.c, (h / 2 - t) / kCos45) : 0;
  const QPointF p1(-t / 2, h / 2), p2(b - t / 2, h / 2), p6(t / 2, h / 2 - t);
  std::vector<QPointF> half{p1, p2};
  if (lips) {
    const QPointF p3 = p2 + along * c;
    half.push_back(p3);
    half.push_back(p3 + inward * t);
    half.push_back(p2 + inward * t + along * seat);
  } else {
    half.push_back({b - t / 2, h / 2 - t});
  }
  half.push_back(p6);
  std::vector<QPointF> all = half;
  for (const QPointF& p : half) all.push_back(-p);
  for (QPointF& p : all) p.setY(-p.y());
  Figure f;
  f.outline = polygonPath(all);
  f.centroid = {0, 0};
  f.dimensions.push_back({Side::Left, 0, -h / 2, h / 2, QStringLiteral("h")});
  f.dimensions.push_back({Side::Top, 0, -t / 2, b - t / 2, QStringLiteral("b")});
  if (lips) {
    const QPointF mid = p2 + along * (c / 2) + inward * (t / 2);
    f.leaders.push_back({{mid.x(), -mid.y()}, Side::Right, 0, QStringLiteral("c")});
  }
  f.leaders.push_back({{t / 2, h * 0.3}, Side::Right, 0, QStringLiteral("t")});
  addXYAxes(f, QStringLiteral("x1"), QStringLiteral("y1"));
  if (std::isfinite(d.thetaDeg) && d.thetaDeg != 0 && std::abs(d.thetaDeg) < 90) {
    f.axes.push_back({d.thetaDeg, QStringLiteral("x")});
    f.axes.push_back({d.thetaDeg + 90, QStringLiteral("y")});
  }
  return f;
}

Figure iBeam(const SectionDims& d, double minWall) {
  const double h = d.h, b = d.b, cx = b / 2;
  const double tw = std::min(std::max(d.tw, minWall), 0.5 * b);
  const double t = std::min(std::max(d.t, minWall), 0.3 * h);
  // Inner flange faces slope 1:6; t is the thickness a quarter of the way in from the toe.
  const double slope = (b - tw) / 24;
  const double toe = t - slope > 0.4 * t ? t - slope : t, root = toe == t ? t : t + slope;
  const double R = rootRadius(d, 0.8, std::min((b - tw) / 2, h / 2 - root));
  const double r1 = R / 2;
  Figure f;
  f.outline = roundedPolygon({{{0, 0}, 0},
                              {{b, 0}, 0},
                              {{b, toe}, r1},
                              {{cx + tw / 2, root}, R},
                              {{cx + tw / 2, h - root}, R},
                              {{b, h - toe}, r1},
                              {{b, h}, 0},
                              {{0, h}, 0},
                              {{0, h - toe}, r1},
                              {{cx - tw / 2, h - root}, R},
                              {{cx - tw / 2, root}, R},
                              {{0, toe}, r1}});
  f.centroid = {cx, h / 2};
  f.dimensions.push_back({Side::Left, 0, 0, h, QStringLiteral("h")});
  f.dimensions.push_back({Side::Bottom, 0, 0, b, QStringLiteral("b")});
  f.leaders.push_back({{b - (b - tw) / 8, toe / 2}, Side::Right, 0, QStringLiteral("t")});
  f.leaders.push_back({{cx + tw / 2 + R * 0.3, root + R * 0.3}, Side::Right, 0, QStringLiteral("R")});
  f.leaders.push_back({{cx + tw / 2, h * 0.7}, Side::Right, 0, QStringLiteral("d")});
  addXYAxes(f);
  return f;
}

Figure channel(const SectionDims& d, double minWall) {
  const double h = d.h, b = d.b;
  const double tw = std::min(std::max(d.tw, minWall), 0.5 * b);
  const double t = std::min(std::max(d.t, minWall), 0.3 * h);
  // Inner flange faces slope 1:10; t is the thickness half way along the flange.
  const double slope = (b - tw) / 20;
  const double toe = t - slope > 0.4 * t ? t - slope : t, root = toe == t ? t : t + slope;
  const double R = rootRadius(d, 1.0, std::min(b - tw, h / 2 - root));
  const double r1 = R / 2;
  Figure f;
  f.outline = roundedPolygon({{{0, 0}, 0},
                              {{b, 0}, 0},
                              {{b, toe}, r1},
                              {{tw, root}, R},
                              {{tw, h - root}, R},
                              {{b, h - toe}, r1},
                              {{b, h}, 0},
                              {{0, h}, 0}});
  f.centroid = centroidOf(f.outline);
  f.dimensions.push_back({Side::Left, 0, 0, h, QStringLiteral("h")});
  f.dimensions.push_back({Side::Bottom, 0, 0, b, QStringLiteral("b")});
  f.dimensions.push_back({Side::Top, 0, 0, f.centroid.x(), QStringLiteral("z0")});
  f.leaders.push_back({{b - (b - tw) / 6, toe / 2}, Side::Right, 0, QStringLiteral("t")});
  f.leaders.push_back({{tw + R * 0.3, root + R * 0.3}, Side::Right, 0, QStringLiteral("R")});
  f.leaders.push_back({{tw, h * 0.7}, Side::Right, 0, QStringLiteral("d")});
  addXYAxes(f);
  return f;
}

// The long leg stands up at the left, the short one lies along the bottom.
Figure angle(const SectionDims& d, bool equal, double minWall) {
  const double b = d.b, h = equal ? d.b : d.h;
  const double t = std::min(std::max(d.t, minWall), 0.4 * std::min(b, h));
  const double R = rootRadius(d, 1.2, std::min(b, h) - t);
  const double r1 = t / 3;
  Figure f;
  f.outline = roundedPolygon({{{0, 0}, 0}, {{t, 0}, r1}, {{t, h - t}, R}, {{b, h - t}, r1}, {{b, h}, 0}, {{0, h}, 0}});
  f.centroid = centroidOf(f.outline);
  f.dimensions.push_back({Side::Left, 0, 0, h, equal ? QStringLiteral("b") : QStringLiteral("B")});
  f.dimensions.push_back({Side::Bottom, 0, 0, b, QStringLiteral("b")});
  f.leaders.push_back({{t / 2, h * 0.15}, Side::Right, 0, QStringLiteral("d")});
  f.leaders.push_back({{t + R * 0.3, h - t - R * 0.3}, Side::Right, 0, QStringLiteral("R")});
  addXYAxes(f);
  // x0 is the principal axis of the greatest second moment (ix0 > ix), y0 that of the least
  // (iy0, the smallest radius of the section). For an equal angle x0 is the axis of symmetry.
  if (equal) {
    f.dimensions.push_back({Side::Bottom, 1, 0, f.centroid.x(), QStringLiteral("z0")});
    f.axes.push_back({45, QStringLiteral("x0")});
    f.axes.push_back({-45, QStringLiteral("y0")});
  } else {
    f.dimensions.push_back({Side::Bottom, 1, 0, f.centroid.x(), QStringLiteral("zx")});
    f.dimensions.push_back({Side::Left, 1, f.centroid.y(), h, QStringLiteral("zy")});
    f.axes.push_back({majorAxisDeg(f.outline, f.centroid) - 90, QStringLiteral("y0")});
  }
  return f;
}

// A section of no particular shape: the user types its properties.
Figure custom() {
  const std::vector<QPointF> pts{{10, 0},    {120, 8},  {150, 40}, {118, 70}, {135, 120},
                                 {100, 160}, {40, 150}, {55, 100}, {0, 70},   {20, 30}};
  Figure f;
  // A smooth closed curve through the midpoints of the polygon's sides.
  const size_t n = pts.size();
  f.outline.moveTo((pts[n - 1] + pts[0]) / 2);
  for (size_t i = 0; i < n; ++i) f.outline.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
  f.outline.closeSubpath();
  f.centroid = centroidOf(f.outline);
  addXYAxes(f);
  return f;
}

}  // namespace

SectionDims drawableDims(SectionPicture kind, const SectionDims& dims) {
  SectionDims d = dims;
  if (kind == SectionPicture::AngleEqual) d.h = d.b;
  if (!fits(kind, d)) {
    const double theta = dims.thetaDeg;
    d = typical(kind);
    d.thetaDeg = theta;
  }
  return d;
}

Figure buildFigure(SectionPicture kind, const SectionDims& dims, double minWall) {
  const SectionDims d = drawableDims(kind, dims);
  Figure f;
  switch (kind) {
    case SectionPicture::HSymmetric:
      f = hSection(d, true, minWall);
      break;
    case SectionPicture::HUnsymmetric:
      f = hSection(d, false, minWall);
      break;
    case SectionPicture::RectTube:
      f = rectTube(d, minWall);
      break;
    case SectionPicture::RoundTube:
      f = roundSection(d, false, minWall);
      break;
    case SectionPicture::RoundBar:
      f = roundSection(d, true, minWall);
      break;
    case SectionPicture::LippedChannel:
      f = lippedChannel(d, minWall);
      break;
    case SectionPicture::LippedZ:
      f = lippedZ(d, minWall);
      break;
    case SectionPicture::IBeam:
      f = iBeam(d, minWall);
      break;
    case SectionPicture::Channel:
      f = channel(d, minWall);
      break;
    case SectionPicture::AngleEqual:
      f = angle(d, true, minWall);
      break;
    case SectionPicture::AngleUnequal:
      f = angle(d, false, minWall);
      break;
    case SectionPicture::Custom:
      f = custom();
      break;
  }
  f.outline.setFillRule(Qt::OddEvenFill);
  f.bounds = f.outline.boundingRect();
  return f;
}

}  // namespace ostrel::section
