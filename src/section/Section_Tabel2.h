#pragma once
// "圆钢管通用规格表": the round steel tube sizes on three pages (seamless tubes in two, welded
// tubes in the third) with the notes on their usual lengths. Opened modeless from the section
// window's round tab with ui::openWindow<Section_Tabel2>(); always starts on page 1.
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace ostrel::section {

class Section_Tabel2 final : public QWidget {
  Q_OBJECT
 public:
  explicit Section_Tabel2(QWidget* parent = nullptr);
  Section_Tabel2(const Section_Tabel2&) = delete;
  Section_Tabel2& operator=(const Section_Tabel2&) = delete;

  void Command1_Click();  // next page
  void Command2_Click();  // previous page
  void Command3_Click();  // exit
  void Command4_Click();  // print the window

 private:
  void buildForm();
  void connectEvents();
  void load();

  QStackedWidget* Image1_ = nullptr;  // the holder; its pages are Image2 to Image4
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
};

}  // namespace ostrel::section
