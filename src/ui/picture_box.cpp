#include "ui/picture_box.h"

#include <QPainter>

namespace ostrel::ui {

PictureBox::PictureBox(QWidget* parent, const char* objectName) : QFrame(parent) {
  if (objectName) setObjectName(QString::fromLatin1(objectName));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void PictureBox::setPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!painter_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  painter_(p, QRectF(contentsRect()).adjusted(2, 2, -2, -2));
}

}  // namespace ostrel::ui
