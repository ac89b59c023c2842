#include "combinbeam/combinbeam_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <limits>

namespace ostrel::combinbeam {
namespace {

// Pixels of a colour family in a drawing of the section on white.
struct Counts {
  int steel = 0;
  int axis = 0;
};
Counts draw(const CompositeDrawing& d) {
  QImage img(240, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    drawCompositeSection(p, QRectF(0, 0, 240, 200), d);
  }
  Counts c;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor q = img.pixelColor(x, y);
      if (q.blue() > q.red() + 30 && q.blue() < 200) ++c.steel;
      if (q.red() > 150 && q.green() < 80 && q.blue() < 80) ++c.axis;
    }
  return c;
}

TEST(CompositeDrawing, SteelAndAxisFollowTheData) {
  CompositeDrawing d;
  const Counts before = draw(d);
  EXPECT_GT(before.steel, 50);
  EXPECT_EQ(before.axis, 0);
  d.neutralAxisDepth = 117.27;
  EXPECT_GT(draw(d).axis, 50);
  // A deeper steel beam in the same slab is a larger part of the picture.
  CompositeDrawing deep;
  deep.section.hs = 800;
  EXPECT_GT(draw(deep).steel, before.steel);
}

struct OddCase {
  const char* name;
  double hs, be, hc1;
  double axis;
  bool axisDrawn;
};
class CompositeDrawingOdd : public ::testing::TestWithParam<OddCase> {};
TEST_P(CompositeDrawingOdd, DrawsWithoutFailing) {
  CompositeDrawing d;
  d.section.hs = GetParam().hs;
  d.section.be = GetParam().be;
  d.section.hc1 = GetParam().hc1;
  d.neutralAxisDepth = GetParam().axis;
  // Nothing drawable, or an axis outside the section or not a number: no axis.
  EXPECT_EQ(draw(d).axis > 0, GetParam().axisDrawn);
}
INSTANTIATE_TEST_SUITE_P(
    Inputs, CompositeDrawingOdd,
    ::testing::Values(OddCase{"OnlyHaunchAndFlangesLeft", 0, 0, 0, 0, true},
                      OddCase{"Negative", -250, -1500, -100, -5, false},
                      OddCase{"Huge", 1e300, 1e300, 1e300, 1e300, false},
                      OddCase{"InfiniteSteelDepth", std::numeric_limits<double>::infinity(), 1500, 100, 50, true},
                      OddCase{"NaNAxis", 250, 1500, 100, std::numeric_limits<double>::quiet_NaN(), false},
                      OddCase{"AxisBelowTheSection", 250, 1500, 100, 600, false},
                      OddCase{"HairThinSteel", 0.001, 1e9, 100, 50, true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrel::combinbeam
