#pragma once
// "矩形管规格表": the rectangular and square tube sizes, shown beside the section window's
// rectangular tube tab. One page, a print button and an exit button; opened modeless with
// ui::openWindow<Section_Tabel>().
#include <QWidget>

class QPushButton;

namespace ostrel {

class Section_Tabel final : public QWidget {
  Q_OBJECT
 public:
  explicit Section_Tabel(QWidget* parent = nullptr);
  Section_Tabel(const Section_Tabel&) = delete;
  Section_Tabel& operator=(const Section_Tabel&) = delete;

  void Command1_Click();  // exit
  void Command2_Click();  // print the window

 private:
  void buildForm();
  void connectEvents();

  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

}  // namespace ostrel
