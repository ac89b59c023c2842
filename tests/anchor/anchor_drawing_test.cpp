// The column-base picture keeps every text clear of its lines, of the other texts and of its border,
// at the window's defaults and at inputs far from them.
#include <QImage>
#include <QPainter>

#include "anchor/anchor_window_fixture.h"
#include "ui/picture_box.h"
#include "ui/sketch.h"

namespace ostrel::anchor {
namespace {

using namespace Qt::StringLiterals;

// A named input drawn at the window's picture size.
struct PictureRow {
  const char* name;
  AnchorInput input;
  bool checked;  // with the numbers of a check, or the sketch before one
};

// Differs from the calculation test's helper: the last argument is the bolt-count text, and the
// size stays at its default.
AnchorInput with(double M, double N, double L, double B, double d, const char* count = " 2 颗 ") {
  AnchorInput in;
  in.M = M;
  in.N = N;
  in.L = L;
  in.B = B;
  in.d = d;
  in.boltsPerSide = count;
  return in;
}

// Combines the window fixture, which supplies the shown window, with a row parameter.
class AnchorPicture : public AnchorWindowTest, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(AnchorPicture, TextsKeepClearOfLinesAndOfEachOther) {
  const PictureRow& row = GetParam();
  w->show();
  // The window must be shown first, so that the picture box has its real content size.
  const QSize size = child<ui::PictureBox>("Picture1")->contentsRect().size();
  ASSERT_GT(size.width(), 100);
  ColumnBaseView v;
  v.bolts = boltsPerSide(row.input.boltsPerSide);
  v.L = row.input.L;
  v.B = row.input.B;
  v.d = row.input.d;
  v.M = row.input.M;
  v.N = row.input.N;
  // Unchecked rows draw the sketch without result numbers.
  if (row.checked) {
    const Outcome<AnchorResult> o = CheckAnchorBolts(row.input);
    ASSERT_TRUE(o.ok());
    v.result = o.result;
  }
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  ui::DrawnLayout drawn;
  {
    QPainter p(&image);
    drawColumnBase(p, QRectF(QPointF(0, 0), QSizeF(size)), v, &drawn);
  }
  // When ANCHOR_PICTURES names a folder, each row's image is written there for inspection.
  if (const char* dirName = std::getenv("ANCHOR_PICTURES"))
    image.save(QString::fromLocal8Bit(dirName) + u"/"_s + QString::fromLatin1(row.name) + u".png"_s);
  // Lower bounds guard against a drawing that skipped most of its parts and so had nothing to
  // clash.
  EXPECT_GE(drawn.texts.size(), 12u);
  EXPECT_GE(drawn.lines.size(), 40u);
  // Each clash between texts, lines or the border becomes its own failure.
  for (const QString& clash : ui::layoutClashes(drawn)) ADD_FAILURE() << clash.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AnchorPicture,
    ::testing::Values(PictureRow{"DefaultsBeforeACheck", AnchorInput{}, false},
                      PictureRow{"DefaultsChecked", with(50, 100, 700, 300, 650), true},
                      PictureRow{"FullCompression", with(5, 100, 700, 300, 650, " 4 颗 "), true},
                      PictureRow{"MomentZero", with(0, 100, 700, 300, 650), true},
                      PictureRow{"LargeMomentThreeBolts", with(99999.99, 0, 700, 300, 650, " 3 颗 "), true},
                      PictureRow{"LongNumbers", with(123.456789, 98765.4321, 12345.6789, 0.125, 12000.5), true},
                      PictureRow{"BoltOutsideThePlate", with(50, 100, 700, 300, 1400), true},
                      PictureRow{"NarrowPlate", with(50, 100, 200, 5000, 150), true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrel::anchor
