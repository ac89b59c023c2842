/*
 * Draws each launcher icon with QPainter on a transparent 32 by 32 pixmap, choosing the drawing by
 * an exact comparison of the key text. Any key not listed, such as the about window's "Ostrel",
 * gets the suite's own mark. All drawings share one pen and one fill colour; the brush is set per
 * shape.
 */
#include "app/launcher_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

namespace ostrel {

QIcon launcherIcon(const char16_t* keyText) {
  const QString key = QString::fromUtf16(keyText);
  QPixmap pm(32, 32);
  // A transparent background lets only the drawn shapes show on any toolbar or title-bar colour.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(20, 60, 140), 2.5);
  p.setPen(pen);
  const QColor fill(120, 160, 220);
  if (key == u"Beam") {
    // A beam on a pin and a roller under a uniform load.
    p.drawLine(3, 18, 29, 18);
    p.drawPolygon(QPolygonF({QPointF(5, 19), QPointF(2, 26), QPointF(8, 26)}));
    p.drawEllipse(QPointF(27, 22), 3, 3);
    for (int x = 6; x <= 26; x += 5) p.drawLine(x, 8, x, 15);
    p.drawLine(4, 8, 28, 8);
  } else if (key == u"Section") {
    p.setBrush(fill);
    QPainterPath h;
    h.addRect(6, 4, 20, 4);
    h.addRect(14, 8, 4, 16);
    h.addRect(6, 24, 20, 4);
    // simplified() merges the three rectangles into one outline, so the joins inside the I-shape
    // get no stroke.
    p.drawPath(h.simplified());
  } else if (key == u"Joint") {
    p.setBrush(fill);
    p.drawRect(4, 6, 10, 20);
    p.drawRect(18, 6, 10, 20);
    p.setBrush(Qt::NoBrush);
    for (int y = 10; y <= 22; y += 6) p.drawLine(2, y, 30, y);
  } else if (key == u"Anchor") {
    p.drawRect(8, 4, 16, 6);
    p.drawLine(11, 10, 11, 26);
    p.drawLine(21, 10, 21, 26);
    p.drawLine(11, 26, 15, 26);
    p.drawLine(21, 26, 25, 26);
  } else if (key == u"Foundation") {
    p.setBrush(fill);
    p.drawRect(13, 4, 6, 12);
    p.drawRect(4, 16, 24, 10);
  } else if (key == u"SingleBeam") {
    p.drawLine(3, 16, 29, 16);
    p.drawLine(3, 6, 3, 26);
    // Draws hatch strokes every 4 pixels, from y 8 to 24, each leaning down and left from the wall
    // line at x 3.
    for (int y = 8; y <= 24; y += 4) p.drawLine(3, y, 0, y + 3);
    p.drawLine(24, 4, 24, 13);
    p.drawLine(24, 13, 21, 9);
    p.drawLine(24, 13, 27, 9);
  } else if (key == u"Evaluation") {
    p.drawRect(4, 4, 24, 24);
    p.drawLine(4, 12, 28, 12);
    p.drawLine(12, 4, 12, 28);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(20, 20), 3, 3);
  } else {
    // The suite's own mark: an I-section on a rounded plate.
    p.setBrush(fill);
    p.drawRoundedRect(3, 3, 26, 26, 5, 5);
    // The pen is turned off so the white I-shape is filled without the blue outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(9, 8, 14, 3);
    p.drawRect(14, 11, 4, 10);
    p.drawRect(9, 21, 14, 3);
  }
  // The icon holds only the one 32 pixel pixmap; Qt scales it for other sizes.
  return QIcon(pm);
}

}  // namespace ostrel
