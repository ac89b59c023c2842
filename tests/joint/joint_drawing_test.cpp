#include "joint/joint_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "joint/joint_window_fixture.h"
#include "ui/sketch.h"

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

// Both pictures keep every text clear of their lines, of the other texts and of their border, at the
// window's defaults and at inputs far from them, in the window's own font and in a CJK font (whose
// lines are taller).
struct LayoutRow {
  const char* name;
  BoltLayoutPicture layout;
  SupportPicture support;
};

BoltLayoutPicture gaps(int n, std::initializer_list<double> from3, double b = 220, double ew = 61) {
  BoltLayoutPicture p;
  p.n = n;
  p.b = b;
  p.ew = ew;
  int k = 3;
  for (double g : from3) p.ef[static_cast<size_t>(k++)] = g;
  return p;
}

class JointPictures : public JointWindowTest, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(JointPictures, TextsKeepClearOfLinesAndOfEachOther) {
  const LayoutRow& row = GetParam();
  w->show();
  const std::pair<const char*, bool> boxes[] = {{"Image2", true}, {"Image1", false}};
  for (const auto& [name, isLayout] : boxes) {
    const QSize size = child<QWidget>(name)->contentsRect().size();
    ASSERT_GT(size.height(), 100) << name;
    for (const QString& family : {QString(), u"Noto Sans CJK SC"_s}) {
      QImage image(size, QImage::Format_ARGB32);
      image.fill(Qt::white);
      ui::DrawnLayout drawn;
      {
        QPainter p(&image);
        if (!family.isEmpty()) p.setFont(QFont(family));
        const QRectF area(QPointF(0, 0), QSizeF(size));
        if (isLayout) {
          drawBoltLayout(p, area, row.layout, &drawn);
        } else {
          drawSupportConditions(p, area, row.support, &drawn);
        }
      }
      if (const char* dirName = std::getenv("JOINT_PICTURES"))
        image.save(QString::fromLocal8Bit(dirName) + u"/"_s + QString::fromLatin1(row.name) + u"_"_s +
                   QString::fromLatin1(name) + (family.isEmpty() ? u""_s : u"_cjk"_s) + u".png"_s);
      EXPECT_GE(drawn.texts.size(), isLayout ? static_cast<size_t>(row.layout.n + 6) : 9u) << name;
      for (const QString& clash : ui::layoutClashes(drawn))
        ADD_FAILURE() << name << (family.isEmpty() ? "" : " (CJK)") << ": " << clash.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, JointPictures,
                         ::testing::Values(LayoutRow{"Defaults", gaps(4, {50, 50, 60, 60, 230}), {}},
                                           LayoutRow{"TwoRows", gaps(2, {50, 50, 60}), {220, 100, 61, 50, 90}},
                                           LayoutRow{"TenRowsEven",
                                                     gaps(10, {50, 50, 60, 60, 80, 80, 80, 80, 80, 80, 80}),
                                                     {1250.5, 100.5, 61.25, 45.75, 1250.5}},
                                           LayoutRow{"NineRowsUneven",
                                                     gaps(9, {35, 40, 45, 300, 20, 20, 20, 20, 20, 20}, 400, 150),
                                                     {100, 400, 20, 120, 60}},
                                           LayoutRow{"ZeroGaps", gaps(6, {0, 0, 0, 0, 0, 0, 0}, 0, 0), {0, 0, 0, 0, 0}},
                                           LayoutRow{
                                               "LongValues",
                                               gaps(5, {50.125, 50.125, 60.5, 60.5, 230.75, 230.75}, 123456.789, 61.5),
                                               {123456.789, 98765.4321, 61.123, 45.678, 12345.678}}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrel::joint
