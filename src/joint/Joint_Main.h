#pragma once
// The splice joint window "拼接节点设计".
//
//   row list, arrangement and distance fields -> the enabled gaps, their mirroring, the layout drawing
//   every field's change -> input_ (the stored values, by the leading-number reading; the drawings)
//   "验算" -> a typed row count picked -> fields_.readInputs() (every enabled field must hold a value
//            the joint can have) -> CheckSplice(input_) -> last_ -> result labels and message
//   "保存计算文件" -> buildSpliceReport(stored inputs, last_) -> a calculation file, while the fields
//                   are still those of the last calculation
//   "计算书" -> the inputs, drawings, results, checks, conclusion and report of the last calculation
//             (calculationBook) -> ui::saveCalculationBook, while the fields are still its inputs
//   "保存工程记录"/"打开工程" -> the 34-field "joint" project record (fields_)
//   "螺栓选型" -> fields_.readInputs() -> smallestSpliceBolts(input_) -> a list to choose from; the
//              choice is written into the size list and the grade buttons
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "joint/bolt_sizing_calc.h"
#include "joint/splice_calc.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QGroupBox;
class QLayout;
class QGridLayout;

namespace ostrel {
namespace ui {
class LinkLabel;
class PictureBox;
}  // namespace ui

namespace joint {

class Joint_Main final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Joint_Main(QWidget* parent = nullptr);
  ~Joint_Main() override;
  Joint_Main(const Joint_Main&) = delete;
  Joint_Main& operator=(const Joint_Main&) = delete;

  // Opens the about window; set by the application (the about windows live above this library).
  static inline std::function<void()> openAbout;

  // The stored values, the row count and the last calculation (nothing before the first).
  const SpliceInput& input() const { return input_; }
  int rows() const { return n_; }
  const std::optional<SpliceResult>& lastResult() const { return last_; }
  // The input fields, each bound to the input value it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }

  void Combo1_Click();
  void Combo3_Click();
  void Combo3_Change();
  void Option1_Click();
  void Option2_Click();
  void Option7_Click();
  void Option8_Click();
  // A typed distance, dimension or force: its input value follows, a gap's partner is mirrored and
  // the drawings are repainted.
  void Text_Change(QLineEdit* edit, const std::function<void(double)>& follow);
  void Text16_LostFocus();
  void Text17_LostFocus();
  void Text19_LostFocus();
  void Text27_LostFocus();
  void Text28_LostFocus();
  void Text29_LostFocus();
  void Command1_Click();     // 退出
  void Command2_Click();     // 验算
  void Command3_Click();     // 界面打印
  void Command4_Click();     // 保存计算文件
  void Command5_Click();     // 保存工程记录
  void Command6_Click();     // 打开工程
  void Sizing_Click();       // 螺栓选型: the smallest passing bolt of each grade, to choose from
  void CommandBook_Click();  // 计算书

  // True while the fields are still the inputs of the last calculation (a report or a book may be made).
  bool resultsCurrent() const;
  // The calculation book of the last calculation; only while resultsCurrent().
  ui::Book calculationBook();
  void Label32_Click();
  void Label65_Click();
  void Link_MouseMove(ui::LinkLabel* label);
  void Form_MouseMove();
  void Timer1_Timer();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void buildForm();
  QWidget* buildHeader();
  QGroupBox* buildLayoutFrame();
  QGroupBox* buildBoltFrame();
  QWidget* buildRightColumn();
  QWidget* buildMembersFrame();
  QWidget* buildForcesFrame();
  QWidget* buildSupportFrame();
  QWidget* buildResultsFrame();
  QLayout* buildButtons();
  QLayout* buildLinks();
  void connectEvents();
  void makeFieldTable();
  void makeResultTable();
  void placeRatioLabels();
  void load();

  void setGapEnabled(int k, bool enabled);
  void setFieldEnabled(QLineEdit* edit, QLabel* caption, bool enabled);
  void mirror(int k);  // symmetric arrangement: the partner of ef k follows it
  void warn(const char* message);
  // Leaving a field that must not be 0: the warning, and the stored value becomes the zero guard.
  template <class T>
  void guardLeftZero(T& stored);
  SpliceReportTexts reportTexts();
  static QString clockText();  // date, a blank, time: the clock of the report header
  void takeTypedRows();

  ui::FieldTable fields_;
  ui::ResultTable<SpliceResult> results_;
  // The follower of every typed field: the input value it feeds, kept as the user types.
  struct Follower {
    const char* objectName;
    std::function<void(double)> follow;
  };
  std::vector<Follower> followers_;

  QTimer* Timer1_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QRadioButton* Option_[9] = {};  // Option1 ... Option8, index 0 unused
  QLineEdit* gaps_[14] = {};      // ef1 ... ef13 (Text3 ... Text15), index 0 unused
  QLabel* gapCaptions_[14] = {};  // their captions (Label6 ... Label18)
  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text16_ = nullptr;
  QLineEdit* Text17_ = nullptr;
  QLineEdit* Text18_ = nullptr;
  QLineEdit* Text19_ = nullptr;
  QLineEdit* Text20_ = nullptr;
  QLineEdit* Text23_ = nullptr;
  QLineEdit* Text27_ = nullptr;
  QLineEdit* Text28_ = nullptr;
  QLineEdit* Text29_ = nullptr;
  QLabel* Label4_ = nullptr;   // the clock of the report header (hidden)
  QLabel* Label34_ = nullptr;  // the row count above the layout drawing
  QLabel* Label35_ = nullptr;  // "路径：" and the calculation file written
  QLabel* Label37_ = nullptr;
  QLabel* Label29_ = nullptr;  // Nt and τ, written before the result message
  QLabel* Label60_ = nullptr;
  QGridLayout* resultsGrid_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* SizingButton_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  ui::PictureBox* Image1_ = nullptr;
  ui::PictureBox* Image2_ = nullptr;
  ui::LinkLabel* Label32_ = nullptr;
  ui::LinkLabel* Label65_ = nullptr;

  SpliceInput input_;
  int n_ = 4;
  std::optional<SpliceResult> last_;
  std::vector<std::string> checkedTexts_;  // fields_.checkedTexts() of the last calculation
};

}  // namespace joint
}  // namespace ostrel
