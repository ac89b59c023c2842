#pragma once
// The window of the concrete-filled steel tube column "钢管混凝土柱".
//
//   circular page    Text1..Text4 -> ComputeCircularStiffness -> Label3..Label5
//   rectangular page Text5..Text14, the three lists -> CheckRectangularColumn -> Frame3's labels,
//                    the message "验算结果"; the last check -> buildRectangularReport -> Cal_file
//   either page      the EA and EI last computed there -> FindReplacementTube -> Label6/7, Label12/13
//   the two lookup buttons -> Steel_Concrete_Tabel1
//   "计算书"         the page shown, its last computation -> ui::Book (the report as its appendix)
//   "保存工程记录" / "打开工程" -> the project record of the field table (both pages and the page shown),
//                               tag "SteelConcrete" as field 21 (steelconcrete_record_calc.h)
#include <QMainWindow>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "steelconcrete/steelconcrete_calc.h"
#include "steelconcrete/steelconcrete_tables_data.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QGroupBox;

namespace ostrel::ui {
class PictureBox;
}

namespace ostrel::steelconcrete {

class Steel_Concrete final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Steel_Concrete(QWidget* parent = nullptr);
  ~Steel_Concrete() override;
  Steel_Concrete(const Steel_Concrete&) = delete;
  Steel_Concrete& operator=(const Steel_Concrete&) = delete;

  Shape shape() const { return shape_; }
  // The strengths the next check starts from (the last check's, 310 and 345 in a fresh window).
  SteelStrength strengths() const { return steel_; }
  float gammaRE() const { return rectIn_.gammaRE; }
  std::string grade() const { return rectIn_.grade; }
  std::string concrete() const { return rectIn_.concrete; }
  const ui::FieldTable& fieldTable() const { return fields_; }

  void TabStrip1_Click();
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Text7_Change();
  void Text7_LostFocus();
  void Command1_Click();     // <<查表求得 (composite modulus)
  void Command2_Click();     // <<查表求得 (conversion factor)
  void Command3_Click();     // 计 算
  void Command4_Click();     // 退 出
  void Command5_Click();     // 替 换
  void Command6_Click();     // 界面打印
  void Command7_Click();     // 查看计算文件
  void CommandBook_Click();  // 计算书: of the page shown
  void Command10_Click();    // 保存工程记录
  void Command11_Click();    // 打开工程

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QWidget* buildCircularPage();
  QWidget* buildRectangularPage();
  QWidget* buildResultFrame();
  void connectEvents();
  void load();
  void warnThickness();
  void openTables(ReferenceTableKind kind);
  void bindResults();
  void writeRectangular(const CfstResult& r);
  // The project record (Steel_Concrete_project.cpp).
  ui::FieldOptions pageField();
  void buildProjectButtons();

  QTabBar* TabStrip1_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QLineEdit* Text7_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  ui::PictureBox* Picture2_ = nullptr;
  ui::PictureBox* Picture3_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* Command7_ = nullptr;
  QPushButton* Command10_ = nullptr;
  QPushButton* Command11_ = nullptr;
  std::vector<QLineEdit*> inputs_;  // Text1 .. Text16

  // The inputs of each page as its bound fields last stored them (a pick from a list is stored at
  // once, so the window's grade, class and γRE follow the lists).
  CircularInput circularIn_;
  CfstInput rectIn_;
  ui::FieldTable fields_;
  Shape shape_ = Shape::Circular;
  SteelStrength steel_;
  bool warning_ = false;  // a thickness warning is on screen
  QObject* lostFocusFilter_ = nullptr;

  ui::ResultTable<CircularResult> circularResults_;
  ui::ResultTable<CfstResult> rectangularResults_;
  ui::ResultTable<Replacement> circularReplacement_;
  ui::ResultTable<Replacement> rectangularReplacement_;
  std::vector<ui::ResultSpec<CfstResult>> rectangularRows_;  // as the result frame is built
  std::vector<std::pair<QLabel*, ResultText CfstTexts::*>> rectangularTips_;

  CircularResult circular_;  // EI of 0: not computed
  std::optional<std::pair<CfstInput, CfstResult>> rectangular_;
  std::vector<std::string> checkedTexts_;

  // The calculation book of each page: the circular page's input texts when it was last computed,
  // and whether each page's replacement tube belongs to its last computation.
  QPushButton* CommandBook_ = nullptr;
  std::vector<std::string> circularTexts_;
  bool circularReplaced_ = false;
  bool rectangularReplaced_ = false;
  std::vector<std::string> circularInputTexts() const;

 public:
  // The calculation book of the page shown (the button offers it only for the inputs last computed).
  ui::Book calculationBook() const;
};

}  // namespace ostrel::steelconcrete
