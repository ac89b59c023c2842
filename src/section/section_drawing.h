#pragma once
// The section pictures: every tab of the section properties window and the seven section pictures
// of the beam windows, drawn with a painter at any size.
//
//   kind + dimensions (mm) -> drawSection(painter, area, kind, dims)
//                             sectionPixmap(kind, dims, size)        for a picture box or a label
//   gallery number 1..7    -> drawGallerySection(painter, area, n)   the beam windows' pictures
//
// A computed shape is drawn in the proportions of the dimensions typed for it, marked with the
// letters its tab uses (h, b, tw, t, b1, b2, t1, t2, c, D, d, R, z0 ...), with its centroidal axes.
// Dimensions that cannot be drawn (zero, negative, non-finite, a wall thicker than the section)
// fall back to the proportions of a typical section of that kind, so a picture is never empty.
#include <QPixmap>
#include <QSize>
#include <string_view>

class QPainter;
class QRectF;

namespace ostrel::section {

enum class SectionPicture {
  HSymmetric,     // letters h, b, tw, t
  HUnsymmetric,   // h, b1, b2, tw, t1, t2
  RectTube,       // b1 (height), b2 (width), t
  RoundTube,      // D, t
  RoundBar,       // D
  LippedChannel,  // h, b, c, t; x0
  LippedZ,        // h, b, c, t; axes x1, y1 and, given θ, the principal x, y
  IBeam,          // h, b, d, t, R
  Channel,        // h, b, d, t, R; z0
  AngleEqual,     // b, d, R; z0
  AngleUnequal,   // B, b, d; zx, zy
  Custom,         // a section of any shape, its axes only
};

// Dimensions in mm; a member a picture does not use is ignored, and 0 means "typical proportions".
struct SectionDims {
  double h = 0;         // height (H, tubes, C, Z, I, channel); long leg B of an unequal angle
  double b = 0;         // width, flange 1 width b1, flange width, leg b
  double b2 = 0;        // flange 2 width of an unsymmetric H
  double tw = 0;        // web thickness (tw, d)
  double t = 0;         // flange or wall thickness (t, t1), leg thickness d of an angle
  double t2 = 0;        // flange 2 thickness of an unsymmetric H
  double c = 0;         // lip length
  double D = 0;         // outside diameter
  double thetaDeg = 0;  // lipped Z: angle of the principal axes; 0 draws the x1, y1 axes only
  double r = 0;         // root radius R of a rolled section; 0 takes the usual proportion
};

void drawSection(QPainter& painter, const QRectF& area, SectionPicture kind, const SectionDims& dims = {});

// The picture on a transparent background, at the device pixel ratio given.
QPixmap sectionPixmap(SectionPicture kind, const SectionDims& dims, QSize size, qreal devicePixelRatio = 1.0);

// The beam windows' section pictures, numbered as the section picker hands them over:
// 1 "对称H型钢", 2 "不对称H型钢", 3 "工字钢", 4 "槽钢", 5 "等边矩形管", 6 "不等边矩形管", 7 "自定义截面".
inline constexpr int kGalleryPictureCount = 7;
// The picture a gallery number stands for; numbers outside 1..7 give the custom section.
SectionPicture galleryPicture(int number);
// The gallery number whose name is `kindText` ("槽钢" -> 4); 0 when no picture has that name.
int galleryPictureNamed(std::string_view kindText);
void drawGallerySection(QPainter& painter, const QRectF& area, int number);
QPixmap galleryPixmap(int number, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace ostrel::section
