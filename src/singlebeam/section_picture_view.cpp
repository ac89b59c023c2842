/*
 * Paints one section picture from the gallery, chosen by number through setPicture, inside a
 * sunken white frame and inset three pixels from its contents.
 */
#include "singlebeam/section_picture_view.h"

#include <QPainter>

#include "section/section_drawing.h"

namespace ostrel {

SectionPictureView::SectionPictureView(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void SectionPictureView::setPicture(int picture) {
  // A number outside 1..kGalleryPictureCount, or the one already shown, returns without a repaint.
  if (picture < 1 || picture > kGalleryPictureCount || picture == picture_) return;
  picture_ = picture;
  update();
}

QSize SectionPictureView::sizeHint() const { return QSize(120, 100); }

void SectionPictureView::paintEvent(QPaintEvent* event) {
  // The frame is drawn first so the picture lies over it.
  QFrame::paintEvent(event);
  QPainter painter(this);
  drawGallerySection(painter, QRectF(contentsRect()).adjusted(3, 3, -3, -3), picture_);
}

}  // namespace ostrel
