#pragma once
// A picture box whose content a painter function draws from data at any size:
//
//   auto* box = new ui::PictureBox;              // objectName "Picture1" set by the window
//   box->setPainter([this](QPainter& p, const QRectF& r) { drawBoltLayout(p, r, layout_); });
//   ...
//   box->update();                                // after the data it draws has changed
#include <QFrame>
#include <functional>

class QPainter;
class QRectF;

namespace ostrel::ui {

class PictureBox final : public QFrame {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  explicit PictureBox(QWidget* parent = nullptr, const char* objectName = nullptr);
  void setPainter(Painter painter);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter painter_;
};

}  // namespace ostrel::ui
