#include "section/section_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "section/section_outline.h"

namespace ostrel::section {
namespace {

constexpr SectionPicture kAllPictures[] = {
    SectionPicture::HSymmetric, SectionPicture::HUnsymmetric,  SectionPicture::RectTube,     SectionPicture::RoundTube,
    SectionPicture::RoundBar,   SectionPicture::LippedChannel, SectionPicture::LippedZ,      SectionPicture::IBeam,
    SectionPicture::Channel,    SectionPicture::AngleEqual,    SectionPicture::AngleUnequal, SectionPicture::Custom};

// A failing row is reported by its name rather than as a dump of its bytes.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

QImage render(SectionPicture kind, const SectionDims& dims, QSize size) {
  return sectionPixmap(kind, dims, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the picture that something was painted on.
double inkedShare(const QImage& image) {
  qsizetype inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  return static_cast<double>(inked) / (image.width() * image.height());
}

// Picture boxes of the section window and of the beam windows, and a large one.
TEST(SectionDrawing, EveryPictureIsDrawnAtTheSizesItIsShownAt) {
  for (QSize size : {QSize(120, 110), QSize(200, 190), QSize(330, 300)}) {
    for (SectionPicture kind : kAllPictures) {
      const double share = inkedShare(render(kind, {}, size));
      EXPECT_GT(share, 0.03) << static_cast<int>(kind) << " at " << size.width();
      EXPECT_LT(share, 0.9) << static_cast<int>(kind) << " at " << size.width();
      // The section itself takes a good part of the box, the rest is left to its letters.
      const QRectF box(QPointF(0, 0), QSizeF(size));
      const QRectF outline = sectionOutlineRect(kind, {}, box);
      EXPECT_TRUE(box.contains(outline)) << static_cast<int>(kind) << " at " << size.width();
      EXPECT_GT(std::max(outline.width() / box.width(), outline.height() / box.height()), 0.45)
          << static_cast<int>(kind) << " at " << size.width();
    }
  }
  for (int n = 1; n <= kGalleryPictureCount; ++n) {
    EXPECT_GT(inkedShare(galleryPixmap(n, QSize(140, 130)).toImage()), 0.03) << n;
  }
}

TEST(SectionDrawing, TinyAreaDrawsNothingAndDoesNotFail) {
  EXPECT_EQ(0.0, inkedShare(render(SectionPicture::LippedZ, {}, QSize(3, 3))));
}

std::set<QString> lettersOf(const Figure& f) {
  std::set<QString> letters;
  for (const Dimension& d : f.dimensions) letters.insert(d.text);
  for (const Leader& l : f.leaders) letters.insert(l.text);
  return letters;
}

std::set<QString> axesOf(const Figure& f) {
  std::set<QString> names;
  for (const Axis& a : f.axes) names.insert(a.name);
  return names;
}

struct LetterCase {
  const char* name;
  SectionPicture kind;
  std::set<QString> letters;
  std::set<QString> axes;
};

class SectionLetters : public testing::TestWithParam<LetterCase> {};

// The letters are those the tabs and the catalogue columns use for the same dimensions.
TEST_P(SectionLetters, MarkTheDimensionsTheTabAsksFor) {
  const LetterCase& c = GetParam();
  SectionDims dims;
  dims.thetaDeg = 21.941;
  const Figure f = buildFigure(c.kind, dims, 0);
  EXPECT_EQ(c.letters, lettersOf(f));
  EXPECT_EQ(c.axes, axesOf(f));
}

std::set<QString> set(std::initializer_list<const char16_t*> texts) {
  std::set<QString> s;
  for (const char16_t* t : texts) s.insert(QString::fromUtf16(t));
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SectionLetters,
    testing::Values(
        LetterCase{"HSymmetric", SectionPicture::HSymmetric, set({u"h", u"b", u"tw", u"t"}), set({u"x", u"y"})},
        LetterCase{"HUnsymmetric", SectionPicture::HUnsymmetric, set({u"h", u"b1", u"b2", u"tw", u"t1", u"t2"}),
                   set({u"x", u"y"})},
        LetterCase{"RectTube", SectionPicture::RectTube, set({u"b1", u"b2", u"t"}), set({u"x", u"y"})},
        LetterCase{"RoundTube", SectionPicture::RoundTube, set({u"D", u"t"}), set({u"x", u"y"})},
        LetterCase{"RoundBar", SectionPicture::RoundBar, set({u"D"}), set({u"x", u"y"})},
        LetterCase{"LippedChannel", SectionPicture::LippedChannel, set({u"h", u"b", u"c", u"t", u"x0"}),
                   set({u"x", u"y"})},
        LetterCase{"LippedZ", SectionPicture::LippedZ, set({u"h", u"b", u"c", u"t"}), set({u"x1", u"y1", u"x", u"y"})},
        LetterCase{"IBeam", SectionPicture::IBeam, set({u"h", u"b", u"d", u"t", u"R"}), set({u"x", u"y"})},
        LetterCase{"Channel", SectionPicture::Channel, set({u"h", u"b", u"d", u"t", u"R", u"z0"}), set({u"x", u"y"})},
        LetterCase{"AngleEqual", SectionPicture::AngleEqual, set({u"b", u"d", u"R", u"z0"}),
                   set({u"x", u"y", u"x0", u"y0"})},
        LetterCase{"AngleUnequal", SectionPicture::AngleUnequal, set({u"B", u"b", u"d", u"R", u"zx", u"zy"}),
                   set({u"x", u"y", u"y0"})},
        LetterCase{"Custom", SectionPicture::Custom, set({}), set({u"x", u"y"})}),
    [](const testing::TestParamInfo<LetterCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SectionDrawing, LippedZShowsItsPrincipalAxesOnlyWhenTheAngleIsKnown) {
  EXPECT_EQ(set({u"x1", u"y1"}), axesOf(buildFigure(SectionPicture::LippedZ, {}, 0)));
}

// Second moments of the outline about axes through its centroid, counted on a fine grid of sample
// points (so they do not share the outline's own arithmetic).
class GridMoments {
 public:
  explicit GridMoments(const Figure& f) : centroid_(f.centroid) {
    constexpr int kSteps = 400;
    const double dx = f.bounds.width() / kSteps, dy = f.bounds.height() / kSteps;
    cell_ = dx * dy;
    for (int i = 0; i < kSteps; ++i)
      for (int j = 0; j < kSteps; ++j) {
        const QPointF p(f.bounds.left() + (i + 0.5) * dx, f.bounds.top() + (j + 0.5) * dy);
        if (f.outline.contains(p)) inside_.push_back(p - centroid_);
      }
  }
  double about(double angleDeg) const {
    const double rad = angleDeg * M_PI / 180;
    const double nx = -std::sin(rad), ny = -std::cos(rad);  // normal of the axis, y down
    double sum = 0;
    for (const QPointF& p : inside_) sum += (p.x() * nx + p.y() * ny) * (p.x() * nx + p.y() * ny);
    return sum * cell_;
  }

 private:
  QPointF centroid_;
  double cell_ = 0;
  std::vector<QPointF> inside_;
};

double axisAngle(const Figure& f, const char16_t* name) {
  for (const Axis& a : f.axes)
    if (a.name == QString::fromUtf16(name)) return a.angleDeg;
  ADD_FAILURE() << "no axis " << QString::fromUtf16(name).toStdString();
  return 0;
}

// ix0 is the largest radius of an angle and iy0 the smallest: x0 and y0 are drawn along the
// principal axes of the greatest and the least second moment.
TEST(SectionDrawing, AnglePrincipalAxesAreThoseOfTheGreatestAndLeastSecondMoment) {
  for (SectionPicture kind : {SectionPicture::AngleEqual, SectionPicture::AngleUnequal}) {
    const Figure f = buildFigure(kind, {}, 0);
    const GridMoments moments(f);
    double least = 1e300, greatest = 0, leastAt = 0, greatestAt = 0;
    for (double deg = -90; deg < 90; deg += 0.5) {
      const double i = moments.about(deg);
      if (i < least) least = i, leastAt = deg;
      if (i > greatest) greatest = i, greatestAt = deg;
    }
    const double y0 = axisAngle(f, u"y0");
    EXPECT_NEAR(0, std::remainder(y0 - leastAt, 180.0), 1.0) << static_cast<int>(kind);
    if (kind == SectionPicture::AngleEqual) {
      EXPECT_NEAR(0, std::remainder(axisAngle(f, u"x0") - greatestAt, 180.0), 1.0);
    }
  }
}

struct ProportionCase {
  const char* name;
  SectionPicture kind;
  double h, b;
  double widthPerHeight;  // as drawn
};

class SectionProportions : public testing::TestWithParam<ProportionCase> {};

TEST_P(SectionProportions, FollowTheTypedDimensions) {
  const ProportionCase& c = GetParam();
  SectionDims dims;
  dims.h = c.h, dims.b = c.b, dims.t = 4, dims.tw = 4, dims.c = 0;
  const QRectF drawn = sectionOutlineRect(c.kind, dims, QRectF(0, 0, 260, 240));
  EXPECT_NEAR(c.widthPerHeight, drawn.width() / drawn.height(), 0.03 * c.widthPerHeight);
  EXPECT_TRUE(QRectF(0, 0, 260, 240).contains(drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SectionProportions,
    testing::Values(ProportionCase{"TallTube", SectionPicture::RectTube, 120, 80, 80.0 / 120},
                    ProportionCase{"WideTube", SectionPicture::RectTube, 80, 120, 120.0 / 80},
                    ProportionCase{"SquareTube", SectionPicture::RectTube, 100, 100, 1.0},
                    ProportionCase{"DeepH", SectionPicture::HSymmetric, 600, 200, 200.0 / 600},
                    ProportionCase{"LippedChannel", SectionPicture::LippedChannel, 160, 60, 60.0 / 160},
                    // Slenderer than 1:8 is drawn at 1:8 so that the letters still fit.
                    ProportionCase{"VerySlenderH", SectionPicture::HSymmetric, 2000, 100, 1.0 / 8},
                    ProportionCase{"VeryFlatTube", SectionPicture::RectTube, 20, 400, 8.0}),
    [](const testing::TestParamInfo<ProportionCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct BadDimsCase {
  const char* name;
  SectionPicture kind;
  SectionDims dims;
};

class UndrawableDims : public testing::TestWithParam<BadDimsCase> {};

TEST_P(UndrawableDims, ShowTheTypicalSectionOfTheKind) {
  const BadDimsCase& c = GetParam();
  EXPECT_EQ(render(c.kind, {}, QSize(180, 170)), render(c.kind, c.dims, QSize(180, 170)));
}

SectionDims dims(double h, double b, double tw, double t, double c = 0, double D = 0) {
  SectionDims d;
  d.h = h, d.b = b, d.tw = tw, d.t = t, d.c = c, d.D = D;
  return d;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Rows, UndrawableDims,
    testing::Values(BadDimsCase{"H_AllEmpty", SectionPicture::HSymmetric, dims(0, 0, 0, 0)},
                    BadDimsCase{"H_NegativeHeight", SectionPicture::HSymmetric, dims(-300, 200, 6, 8)},
                    BadDimsCase{"H_FlangesThickerThanTheHeight", SectionPicture::HSymmetric, dims(300, 200, 6, 160)},
                    BadDimsCase{"H_WebWiderThanTheFlange", SectionPicture::HSymmetric, dims(300, 200, 250, 8)},
                    BadDimsCase{"Unsymmetric_NoSecondFlange", SectionPicture::HUnsymmetric, dims(300, 200, 6, 8)},
                    BadDimsCase{"Tube_Huge", SectionPicture::RectTube, dims(1e300, 80, 0, 6)},
                    BadDimsCase{"Tube_WallFillsMoreThanTheSection", SectionPicture::RectTube, dims(120, 80, 0, 50)},
                    BadDimsCase{"Round_NotANumber", SectionPicture::RoundTube, dims(0, 0, 0, 2.5, 0, kNaN)},
                    BadDimsCase{"Round_WallBeyondTheRadius", SectionPicture::RoundTube, dims(0, 0, 0, 50, 0, 89)},
                    BadDimsCase{"Bar_Infinite", SectionPicture::RoundBar, dims(0, 0, 0, 0, 0, kInf)},
                    BadDimsCase{"C_NegativeLip", SectionPicture::LippedChannel, dims(160, 60, 0, 2.5, -20)},
                    BadDimsCase{"Z_ZeroThickness", SectionPicture::LippedZ, dims(160, 60, 0, 0, 20)},
                    BadDimsCase{"Z_LipsLongerThanHalfTheWeb", SectionPicture::LippedZ, dims(160, 60, 0, 2.5, 90)},
                    BadDimsCase{"I_Negative", SectionPicture::IBeam, dims(200, -100, 7, 11.4)},
                    BadDimsCase{"Angle_ThickerThanItsLeg", SectionPicture::AngleEqual, dims(0, 10, 0, 10)}),
    [](const testing::TestParamInfo<BadDimsCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SectionDrawing, TypedDimensionsChangeThePicture) {
  // A guard against falling back to the typical section when the typed one is drawable.
  EXPECT_NE(render(SectionPicture::HSymmetric, {}, QSize(180, 170)),
            render(SectionPicture::HSymmetric, dims(400, 150, 10, 14), QSize(180, 170)));
  EXPECT_NE(render(SectionPicture::RoundTube, {}, QSize(180, 170)),
            render(SectionPicture::RoundTube, dims(0, 0, 0, 20, 0, 89), QSize(180, 170)));
}

TEST(SectionGallery, PicturesAreFoundByTheSectionKindName) {
  const struct {
    const char16_t* name;
    int number;
    SectionPicture kind;
  } rows[] = {{u"对称H型钢", 1, SectionPicture::HSymmetric}, {u"不对称H型钢", 2, SectionPicture::HUnsymmetric},
              {u"工字钢", 3, SectionPicture::IBeam},         {u"槽钢", 4, SectionPicture::Channel},
              {u"等边矩形管", 5, SectionPicture::RectTube},  {u"不等边矩形管", 6, SectionPicture::RectTube},
              {u"自定义截面", 7, SectionPicture::Custom}};
  for (const auto& row : rows) {
    const std::string name = QString::fromUtf16(row.name).toStdString();
    EXPECT_EQ(row.number, galleryPictureNamed(name)) << name;
    EXPECT_EQ(row.kind, galleryPicture(row.number)) << name;
  }
  EXPECT_EQ(0, galleryPictureNamed(""));
  EXPECT_EQ(0, galleryPictureNamed(QString::fromUtf16(u"H型钢").toStdString()));
  EXPECT_EQ(SectionPicture::Custom, galleryPicture(0));
}

TEST(SectionGallery, SquareAndOblongTubesLookDifferent) {
  EXPECT_NE(galleryPixmap(5, QSize(150, 140)).toImage(), galleryPixmap(6, QSize(150, 140)).toImage());
}

}  // namespace
}  // namespace ostrel::section
