#pragma once
// The section drawings of the filled-tube column, in the proportions of the entered sizes: the
// steel wall dark, the concrete core grey, the axes and the dimensions named as the inputs are.
class QPainter;
class QRectF;

namespace ostrel::steelconcrete {

// The circular tube of diameter d; its wall is drawn as a thin ring (the page asks for no wall
// thickness).
void drawCircularSection(QPainter& p, const QRectF& area, double d);

// The rectangular tube a (along X) by b (along Y) with wall t.
void drawRectangularSection(QPainter& p, const QRectF& area, double a, double b, double t);

}  // namespace ostrel::steelconcrete
