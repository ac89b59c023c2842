#pragma once
// "热轧H型钢和剖分T型钢规格": the hot-rolled H-sections (HW and HM, then HN) and the split
// T-sections of GB/T 11263-1998 on three pages, with the table's four notes. Opened modeless from
// the section window's H tab with ui::openWindow<Section_HotRolledH>(); always starts on page 1.
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace ostrel::section {

// The notes of the table: one caption whose notes are separated by runs of blanks, each note
// shown on a line of its own as the label's width makes them.
inline constexpr const char* kHotRolledHNotes =
    "注：1、“#”表示的规格为非常用规格。              2、“*”表示的规格，目前国内尚未生产。"
    "        3、型号属同一范围的产品，其内侧尺寸高度是一致的。"
    "                                          4、以上数据均取自《热轧H型钢和剖分T型钢》"
    "GB/T 11263-1998。";

// The window's objectName is "Section_热轧H型钢"; the class has an ASCII name so that moc can read it.
class Section_HotRolledH final : public QWidget {
  Q_OBJECT
 public:
  explicit Section_HotRolledH(QWidget* parent = nullptr);
  Section_HotRolledH(const Section_HotRolledH&) = delete;
  Section_HotRolledH& operator=(const Section_HotRolledH&) = delete;

  void Command1_Click();  // next page
  void Command2_Click();  // previous page
  void Command3_Click();  // exit
  void Command4_Click();  // print the window

 private:
  void buildForm();
  void connectEvents();
  void load();

  QStackedWidget* Picture1_ = nullptr;  // the holder; its pages are Picture2 to Picture4
  QLabel* Label1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
};

}  // namespace ostrel::section
