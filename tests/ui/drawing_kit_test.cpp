#include "ui/drawing_kit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <cmath>

#include "ui/sketch.h"

namespace ostrel::ui {
namespace {

double kitDistance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

struct HeadCase {
  const char* name;
  QPointF tip;
  QPointF from;
  double length;
};

class ArrowHeadShape : public ::testing::TestWithParam<HeadCase> {};

// Whichever way an arrow points and however long its shaft, its head has the same proportion: the
// tip first, the base kArrowLength (or the asked length) behind the tip on the shaft, and the base
// kArrowWidth times the length wide, split evenly either side of the shaft.
TEST_P(ArrowHeadShape, KeepsOneProportionInEveryDirection) {
  const HeadCase& c = GetParam();
  const QPolygonF head = arrowHeadShape(c.tip, c.from, c.length);
  ASSERT_EQ(head.size(), 3) << c.name;
  EXPECT_EQ(head[0], c.tip) << c.name;
  const QPointF baseMiddle = (head[1] + head[2]) / 2;
  EXPECT_NEAR(kitDistance(baseMiddle, c.tip), c.length, 1e-9) << c.name;
  EXPECT_NEAR(kitDistance(head[1], head[2]), kArrowWidth * c.length, 1e-9) << c.name;
  EXPECT_NEAR(kitDistance(head[1], c.tip), kitDistance(head[2], c.tip), 1e-9) << c.name;
  // The base lies on the shaft, between the tip and where the shaft starts.
  const QLineF shaft(c.from, c.tip);
  const QLineF toBase(c.tip, baseMiddle);
  EXPECT_NEAR(std::fabs(shaft.angleTo(toBase) - 180), 0, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Directions, ArrowHeadShape,
                         ::testing::Values(HeadCase{"right", {50, 20}, {10, 20}, kArrowLength},
                                           HeadCase{"left", {10, 20}, {50, 20}, kArrowLength},
                                           HeadCase{"down", {30, 60}, {30, 5}, kArrowLength},
                                           HeadCase{"up", {30, 5}, {30, 60}, kArrowLength},
                                           HeadCase{"slanting", {40, 40}, {37, 44}, kArrowLength},
                                           HeadCase{"scaled icon", {40, 40}, {0, 0}, 2.5}),
                         [](const auto& caseInfo) {
                           std::string n = caseInfo.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(ArrowHeadShapeEdges, NoHeadWithoutADirectionOrALength) {
  EXPECT_TRUE(arrowHeadShape({5, 5}, {5, 5}).isEmpty());
  EXPECT_TRUE(arrowHeadShape({5, 5}, {0, 0}, 0).isEmpty());
  EXPECT_TRUE(arrowHeadShape({5, 5}, {0, 0}, std::nan("")).isEmpty());
}

// The tick at a dimension line's end is a short stroke at 45° through the end point.
TEST(DimensionTickShape, CrossesTheEndAtFortyFiveDegrees) {
  for (const QPointF end : {QPointF(0, 0), QPointF(120.5, 33.25), QPointF(-4, 80)}) {
    const QLineF tick = dimensionTick(end);
    EXPECT_EQ(tick.center(), end);
    EXPECT_NEAR(std::fabs(tick.dx()), 2 * kTickHalf, 1e-9);
    EXPECT_NEAR(std::fabs(tick.dy()), 2 * kTickHalf, 1e-9);
    EXPECT_LT(tick.dx() * tick.dy(), 0);  // rising to the right on screen
  }
}

struct BesideCase {
  const char* name;
  QPointF a, b;
  Beside side;
  double gap;
};

class TextBesideLine : public ::testing::TestWithParam<BesideCase> {};

// The text box keeps its size, is centred on the line's middle along the line, and keeps the gap
// from the line on the asked side.
TEST_P(TextBesideLine, StandsTheGapAwayOnItsSide) {
  const BesideCase& c = GetParam();
  const QSizeF size(40, 14);
  const QRectF box = textBeside(c.a, c.b, size, c.side, c.gap);
  const QPointF mid = (c.a + c.b) / 2;
  EXPECT_EQ(box.size(), size) << c.name;
  switch (c.side) {
    case Beside::Above:
      EXPECT_DOUBLE_EQ(box.bottom(), mid.y() - c.gap) << c.name;
      EXPECT_DOUBLE_EQ(box.center().x(), mid.x()) << c.name;
      break;
    case Beside::Below:
      EXPECT_DOUBLE_EQ(box.top(), mid.y() + c.gap) << c.name;
      EXPECT_DOUBLE_EQ(box.center().x(), mid.x()) << c.name;
      break;
    case Beside::Left:
      EXPECT_DOUBLE_EQ(box.right(), mid.x() - c.gap) << c.name;
      EXPECT_DOUBLE_EQ(box.center().y(), mid.y()) << c.name;
      break;
    case Beside::Right:
      EXPECT_DOUBLE_EQ(box.left(), mid.x() + c.gap) << c.name;
      EXPECT_DOUBLE_EQ(box.center().y(), mid.y()) << c.name;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, TextBesideLine,
                         ::testing::Values(BesideCase{"above", {10, 50}, {90, 50}, Beside::Above, 2},
                                           BesideCase{"below", {10, 50}, {90, 50}, Beside::Below, 1},
                                           BesideCase{"left", {30, 10}, {30, 70}, Beside::Left, 4},
                                           BesideCase{"right", {30, 10}, {30, 70}, Beside::Right, 3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

int kitPixelsOf(const QImage& image, const QColor& colour, const QRect& where) {
  int n = 0;
  for (int y = where.top(); y <= where.bottom(); ++y)
    for (int x = where.left(); x <= where.right(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

// A drawn dimension line has its ticks at both ends in the pen's colour, and an arrow its head at the
// tip only.
TEST(DrawingKitPainting, TicksAtBothEndsHeadAtTheTipOnly) {
  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setPen(dimensionPen());
    drawDimensionLine(p, QPointF(20, 15), QPointF(100, 15));
    p.setPen(QPen(palette::kLoad, 1));
    drawArrow(p, QPointF(20, 45), QPointF(100, 45));
  }
  // Off the line, only a tick can ink the corner squares beside each end.
  for (const int x : {20, 100}) {
    EXPECT_GT(kitPixelsOf(image, palette::kDimension, QRect(x + 1, 12, 2, 2)), 0) << x;
    EXPECT_GT(kitPixelsOf(image, palette::kDimension, QRect(x - 2, 16, 2, 2)), 0) << x;
  }
  // The head widens the arrow just behind its tip, and nowhere near its start.
  EXPECT_GT(kitPixelsOf(image, palette::kLoad, QRect(96, 42, 3, 2)), 0);
  EXPECT_EQ(kitPixelsOf(image, palette::kLoad, QRect(20, 40, 10, 4)), 0);
}

// A sketch records an arrowhead and a dimension line as it draws them, so that the layout checks of
// every picture see them.
TEST(DrawingKitSketch, RecordsHeadsAndTicks) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  DrawnLayout record;
  {
    QPainter p(&image);
    Sketch s(p, QRectF(0, 0, 100, 100), &record);
    s.arrow(QPointF(10, 10), QPointF(80, 10));
    s.dimension(QPointF(10, 50), QPointF(80, 50));
  }
  // Arrow: shaft and the three sides of its head. Dimension: line and two ticks.
  ASSERT_EQ(record.lines.size(), 1u + 3u + 1u + 2u);
  EXPECT_EQ(record.lines[0], QLineF(QPointF(10, 10), QPointF(80, 10)));
  const QPolygonF head = arrowHeadShape(QPointF(80, 10), QPointF(10, 10));
  EXPECT_EQ(record.lines[1].p1(), head[0]);
  EXPECT_EQ(record.lines[5], dimensionTick(QPointF(10, 50)));
  EXPECT_EQ(record.lines[6], dimensionTick(QPointF(80, 50)));
}

}  // namespace
}  // namespace ostrel::ui
