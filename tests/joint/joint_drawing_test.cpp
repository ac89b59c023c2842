#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "joint/joint_drawing.h"
#include "joint/joint_window_fixture.h"

namespace ostrel::joint {
namespace {
using namespace Qt::StringLiterals;

QImage render(const BoltLayoutPicture& p) {
  QImage img(220, 420, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter painter(&img);
  drawBoltLayout(painter, QRectF(0, 0, 220, 420), p);
  return img;
}

BoltLayoutPicture defaults(int n) {
  BoltLayoutPicture p;
  p.n = n;
  p.ef = {0, 0, 0, 50, 50, 60, 60, 230, 0, 0, 0, 0, 0, 0};
  return p;
}

TEST(JointDrawing, EveryRowCountHasItsStationsAndGaps) {
  for (int n = 2; n <= 10; ++n) {
    const BoltLayoutPicture p = defaults(n);
    const std::vector<Station> s = layoutStations(p);
    const std::vector<Gap> chain = layoutChain(p);
    EXPECT_EQ(static_cast<int>(s.size()), n + 4) << n;
    ASSERT_EQ(static_cast<int>(chain.size()), n + 3) << n;
    int rows = 0;
    for (const Station& st : s) rows += st.kind == StationKind::Row;
    EXPECT_EQ(rows, n);
    for (const Gap& g : chain) EXPECT_GT(g.to, g.from) << n;
    // The middle gap ef(n+3) is part of the chain.
    bool middle = false;
    for (const Gap& g : chain) middle = middle || g.k == n + 3;
    EXPECT_TRUE(middle) << n;
  }
}

TEST(JointDrawing, AChangedGapMovesItsLine) {
  BoltLayoutPicture p = defaults(4);
  const std::vector<Station> before = layoutStations(p);
  p.ef[5] = 120;
  const std::vector<Station> after = layoutStations(p);
  // Row 3 follows the flange by ef5: it moves away from the flange, which stays ef3 below row 1.
  EXPECT_EQ(before[3].at - before[2].at, 60);
  EXPECT_EQ(after[3].at - after[2].at, 120);
  EXPECT_EQ(after[2].at - after[1].at, 50);
  EXPECT_NE(render(p), render(defaults(4)));
}

// Nothing of the support picture, its dimension values included, lies outside its area.
TEST(JointDrawing, SupportPictureKeepsLongValuesInside) {
  struct S {
    const char* name;
    SupportPicture p;
  };
  const S rows[] = {{"Defaults", {}},
                    {"UnstiffenedSpacing120", {220, 100, 61, 50, 120}},
                    {"LongValues", {1250.5, 100.5, 61.25, 45.75, 1250.5}}};
  for (const S& row : rows) {
    QImage img(360, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    drawSupportConditions(painter, QRectF(30, 24, 300, 152), row.p);
    painter.end();
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (!QRect(30, 24, 300, 152).contains(x, y) && img.pixel(x, y) != qRgb(255, 255, 255)) ++outside;
    EXPECT_EQ(outside, 0) << row.name;
  }
}

TEST_F(JointWindowTest, TypingAGapRedrawsTheLayout) {
  w->show();
  auto* box = child<QWidget>("Image2");
  const QImage before = box->grab().toImage();
  type("Text7", u"150"_s);
  const QImage after = box->grab().toImage();
  EXPECT_NE(before, after);
  if (qEnvironmentVariableIsSet("JOINT_SHOT")) {
    w->grab().save(u"/tmp/joint_main.png"_s);
    pick("Combo1", 8);
    option("Option8")->click();
    type("Text20", u"90"_s);
    w->grab().save(u"/tmp/joint_ten.png"_s);
    auto* standard = ui::openWindow<Joint_Standard0>();
    standard->grab().save(u"/tmp/joint_standard.png"_s);
  }
}

}  // namespace
}  // namespace ostrel::joint
