#pragma once
// The section picture box of the single-span beam window: one of the seven pictures of the section
// gallery "单跨梁截面图库" (section_drawing.h), chosen by number or by name.
#include <QFrame>

namespace ostrel {

class SectionPictureView final : public QFrame {
  Q_OBJECT
 public:
  explicit SectionPictureView(QWidget* parent = nullptr);
  SectionPictureView(const SectionPictureView&) = delete;
  SectionPictureView& operator=(const SectionPictureView&) = delete;

  // 1..7; anything else leaves the picture as it is.
  void setPicture(int picture);
  int picture() const { return picture_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int picture_ = 1;
};

}  // namespace ostrel
