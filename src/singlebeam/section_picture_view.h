#pragma once
// The section picture box of the single-span beam window: one of the seven pictures of the section
// gallery "单跨梁截面图库", chosen by number or by name.
#include <QFrame>
#include <QString>

namespace ostrel {

// The gallery names in picture order 1..7.
inline constexpr const char* kSectionPictureNames[] = {"对称H型钢", "不对称H型钢", "工字钢", "槽钢",
                                                       "等边矩形管", "不等边矩形管", "自定义截面"};

// The picture number of a gallery name, or 0.
int sectionPictureNumber(const QString& name);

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
