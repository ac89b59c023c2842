#include "singlebeam/section_picture_view.h"

#include <QPainter>

namespace ostrel {

int sectionPictureNumber(const QString& name) {
  for (int i = 0; i < 7; ++i)
    if (name == QString::fromUtf8(kSectionPictureNames[i])) return i + 1;
  return 0;
}

SectionPictureView::SectionPictureView(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void SectionPictureView::setPicture(int picture) {
  if (picture < 1 || picture > 7 || picture == picture_) return;
  picture_ = picture;
  update();
}

QSize SectionPictureView::sizeHint() const { return QSize(120, 100); }

void SectionPictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.drawText(contentsRect(), Qt::AlignCenter, QString::fromUtf8(kSectionPictureNames[picture_ - 1]));
}

}  // namespace ostrel
