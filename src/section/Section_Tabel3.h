#pragma once
// "高频H型钢规格表": the high-frequency welded H sizes, opened from the section window's H tab.
// One page, a print button and an exit button; opened modeless with
// ui::openWindow<Section_Tabel3>().
#include <QWidget>

class QPushButton;

namespace ostrel {

class Section_Tabel3 final : public QWidget {
  Q_OBJECT
 public:
  explicit Section_Tabel3(QWidget* parent = nullptr);
  Section_Tabel3(const Section_Tabel3&) = delete;
  Section_Tabel3& operator=(const Section_Tabel3&) = delete;

  void Command1_Click();  // exit
  void Command2_Click();  // print the window

 private:
  void buildForm();
  void connectEvents();

  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

}  // namespace ostrel
