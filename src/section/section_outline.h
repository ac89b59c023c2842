#pragma once
// The outline of each section picture in millimetres (x to the right, y down) with what is written
// on it: dimension lines, leaders naming a thickness, centroidal axes. section_drawing.cpp fits it
// into a picture box and paints it.
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "section/section_drawing.h"

namespace ostrel::section {

enum class Side { Left, Top, Right, Bottom };

// A dimension along one side of the outline's bounding box, measuring [from, to] in x (top,
// bottom) or y (left, right); level 0 is nearest the outline.
struct Dimension {
  Side side = Side::Bottom;
  int level = 0;
  double from = 0, to = 0;
  QString text;
};

// A thin line from a point of the outline out to a letter in the left or right margin.
struct Leader {
  QPointF target;
  Side side = Side::Right;
  double rise = 0;  // letter offset from the target's height, in letter heights
  QString text;
};

struct Axis {
  double angleDeg = 0;  // counter-clockwise as seen
  QString name;
};

struct Figure {
  QPainterPath outline;
  QRectF bounds;
  QPointF centroid;
  std::vector<Dimension> dimensions;
  std::vector<Leader> leaders;
  std::vector<Axis> axes;
  QString caption;
};

// The dimensions to draw: the given ones when they describe the shape, otherwise a typical section
// of that kind. A missing root radius of a rolled section takes the usual proportion.
SectionDims drawableDims(SectionPicture kind, const SectionDims& dims);

// minWall (mm): walls thinner than this are drawn at this thickness.
Figure buildFigure(SectionPicture kind, const SectionDims& dims, double minWall);

// Where drawSection puts the outline inside `area`, in the area's coordinates.
QRectF sectionOutlineRect(SectionPicture kind, const SectionDims& dims, const QRectF& area);

}  // namespace ostrel::section
