// The case pictures: every case of the library draws, at icon and at full size, and no two cases
// look alike.
#include "singlebeam/beamcase_drawing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace ostrel::singlebeam {
namespace {

struct Ink {
  int dark = 0;  // beam, supports, texts
  int load = 0;  // the load colour (blue)
};

Ink inkOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++ink.dark;
      if (c.blue() > 120 && c.red() < 90 && c.green() < 90) ++ink.load;
    }
  }
  return ink;
}

struct Size {
  const char* name;
  QSize size;
  CaseDetail detail;
};

class EveryCasePicture : public ::testing::TestWithParam<Size> {};

TEST_P(EveryCasePicture, ShowsBeamAndLoadAndDiffersFromEveryOtherCase) {
  const Size& s = GetParam();
  std::map<QByteArray, std::string> seen;
  ASSERT_EQ(beamCases().size(), 55u);
  for (const BeamCase& bc : beamCases()) {
    const QPixmap picture = beamCasePixmap(bc.key, s.size, s.detail);
    ASSERT_FALSE(picture.isNull()) << bc.key;
    EXPECT_EQ(picture.size(), s.size) << bc.key;
    const Ink ink = inkOf(picture);
    // The beam alone spans two thirds of the width.
    EXPECT_GT(ink.dark, s.size.width() / 2) << bc.key;
    EXPECT_GT(ink.load, 4) << bc.key << ": no load drawn";
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()), QCryptographicHash::Md5);
    const auto [it, fresh] = seen.emplace(hash, bc.key);
    EXPECT_TRUE(fresh) << bc.key << " looks like " << it->second;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryCasePicture,
                         ::testing::Values(Size{"Icon", QSize(100, 38), CaseDetail::Icon},
                                           Size{"Full", QSize(336, 206), CaseDetail::Full},
                                           Size{"LargePrint", QSize(960, 600), CaseDetail::Full}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CasePicture, FullPictureCarriesTheDimensionsTheIconLeavesOut) {
  // Same case, same scale: the full picture adds letters and dimension lines below the beam.
  const QPixmap icon = beamCasePixmap("1-4", QSize(320, 86), CaseDetail::Icon);
  const QPixmap full = beamCasePixmap("1-4", QSize(320, 200), CaseDetail::Full);
  EXPECT_GT(inkOf(full).dark, inkOf(icon).dark + 200);
}

TEST(CasePicture, KeyOutsideTheLibraryDrawsNothing) {
  for (const char* key : {"", "1-", "1-16", "5-1", "1-01", " 1-1"}) {
    EXPECT_TRUE(beamCasePixmap(key, QSize(100, 40), CaseDetail::Icon).isNull()) << key;
    EXPECT_TRUE(beamCaseIcon(key, QSize(100, 40)).isNull()) << key;
  }
  EXPECT_TRUE(beamCasePixmap("1-1", QSize(0, 40), CaseDetail::Full).isNull());
}

TEST(CasePicture, SketchLengthsKeepEachCasesGeometryRule) {
  for (const BeamCase& bc : beamCases()) {
    const CaseLengths l = sketchLengths(bc);
    EXPECT_TRUE(CheckGeometry(bc.key, l, LengthFields{}).empty()) << bc.key;
  }
}

// The picture beside the key follows the lengths typed where they make a picture of the case, and
// keeps its sketch where they do not.
TEST(CasePicture, FollowsTheTypedLengths) {
  const BeamCase& forceAtA = *findBeamCase("2-2");
  const CaseLengths sketch = sketchLengths(forceAtA);
  const struct {
    const char* name;
    const BeamCase& bc;
    CaseLengths typed;
    bool followed;
  } cases[] = {
      {"a longer than b", forceAtA, {6, 4, 2, 0.0001}, true},
      {"a shorter than b", forceAtA, {6, 1.5, 4.5, 0.0001}, true},
      {"a and b not closing the span", forceAtA, {6, 4, 3, 0.0001}, false},
      {"an empty a", forceAtA, {6, 0.0001, 6, 0.0001}, false},
      {"no span", forceAtA, {-6, 4, 2, 0.0001}, false},
      {"a row of six", *findBeamCase("1-5"), {6, 0.0001, 0.0001, 1}, true},
      {"a row too dense to draw", *findBeamCase("1-5"), {6, 0.0001, 0.0001, 0.2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CaseLengths drawn = pictureLengths(c.bc, &c.typed);
    if (c.followed) {
      EXPECT_EQ(drawn.L, 1.0);
      EXPECT_DOUBLE_EQ(drawn.a, c.bc.lengths.a ? c.typed.a / c.typed.L : 0.0);
      EXPECT_DOUBLE_EQ(drawn.b, c.bc.lengths.b ? c.typed.b / c.typed.L : 0.0);
      EXPECT_DOUBLE_EQ(drawn.c, c.bc.lengths.c ? c.typed.c / c.typed.L : 0.0);
    } else {
      EXPECT_EQ(drawn, sketchLengths(c.bc));
    }
  }
  EXPECT_EQ(pictureLengths(forceAtA, nullptr), sketch);

  // Drawn: the force stands where a puts it, so a = 4 and a = 1.5 make different pictures.
  auto picture = [&](CaseLengths g) {
    QPixmap p(320, 200);
    p.fill(Qt::white);
    QPainter painter(&p);
    drawBeamCase(painter, QRectF(0, 0, 320, 200), forceAtA, CaseDetail::Full, &g);
    painter.end();
    return p.toImage();
  };
  EXPECT_NE(picture({6, 4, 2, 0.0001}), picture({6, 1.5, 4.5, 0.0001}));
}

}  // namespace
}  // namespace ostrel::singlebeam
