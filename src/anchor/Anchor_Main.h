#pragma once
// The column-base window "柱脚锚栓设计".
//
//   M, N, L, B, d boxes -> stored values (every change, by the leading-number reading)
//   "锚栓验算"   -> fields_.readInputs() -> CheckAnchorBolts(stored values, list entries, steel)
//                  -> result labels, verdict, message
//   "混凝土验算" -> fields_.readInputs() -> CheckBaseConcrete(the same)  -> message
//   "保存计算文件" -> buildAnchorReport -> calculation file, its path in Label34
//   "计算书" -> the inputs, drawing, results, checks, conclusion and report of the last check
//             (calculationBook) -> ui::saveCalculationBook, while the fields are still its inputs
//   "保存工程记录"/"打开已有工程" -> the untagged 11-field project record (fields_)
//   "锚栓选型"   -> fields_.readInputs() -> anchorCandidates -> a list to choose from; the choice is
//                  written into the size and count lists (the next check gives what the list showed)
//   Picture1 draws the base for the bolt count, with the stress diagram of the last check
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "anchor/anchor_calc.h"
#include "anchor/anchor_drawing.h"
#include "anchor/anchor_sizing_calc.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace ostrel {
namespace ui {
class LinkLabel;
class PictureBox;
}  // namespace ui

namespace anchor {

class Anchor_Main final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Anchor_Main(QWidget* parent = nullptr);
  ~Anchor_Main() override;
  Anchor_Main(const Anchor_Main&) = delete;
  Anchor_Main& operator=(const Anchor_Main&) = delete;

  // Opens the about window; set by the application (the about windows live above this library).
  static inline std::function<void()> openAbout;

  // The stored values and the steel as the next anchor-bolt check takes them.
  AnchorInput input() const;
  // What Picture1 draws: the bolt count and, while its inputs are unchanged, the last check.
  ColumnBaseView pictureView() const;
  // The input fields, each bound to the input value it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }
  // True while the window still holds the inputs of its last anchor-bolt check.
  bool resultsCurrent() const;

  void Command1_Click();  // 锚栓验算
  void Command2_Click();  // 混凝土验算
  void Command3_Click();  // 退出
  void Command4_Click();  // 界面打印
  void Command5_Click();  // 保存计算文件
  void Command6_Click();  // 保存工程记录
  void Command7_Click();  // 打开已有工程
  void Combo3_Click();
  void Sizing_Click();       // 锚栓选型: the smallest passing size and count, to choose from
  void CommandBook_Click();  // 计算书
  // The calculation book of the last anchor-bolt check (with the concrete check when it was made on
  // the same plate, loads and class); only while resultsCurrent(). Nothing when the report has no
  // verdict (a concrete class outside the list).
  std::optional<ui::Book> calculationBook();
  void Label15_Click();
  void Label15_MouseMove();
  void Form_MouseMove();
  void Timer1_Timer();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QWidget* buildHeader();
  QWidget* buildDesignFrame();
  QWidget* buildBoltFrame();
  QWidget* buildResultFrame();
  QWidget* buildPictureFrame();
  QWidget* buildButtons();
  void connectEvents();
  void makeFieldTable();
  void load();
  void makeResultTables();
  bool concreteCurrent() const;
  std::optional<std::string> reportText();
  void placeRatioLabels();
  void applyCandidate(const AnchorCandidate& c);
  void takeGuardedPlate(const AnchorInput& checked);
  // The stored values as the last reading of the fields left them (list texts as their entries).
  AnchorInput checkedInput() const;

  QLineEdit* Text1_ = nullptr;  // N
  QLineEdit* Text2_ = nullptr;  // M
  QLineEdit* Text3_ = nullptr;  // L
  QLineEdit* Text4_ = nullptr;  // B
  QLineEdit* Text5_ = nullptr;  // project name
  QLineEdit* Text6_ = nullptr;  // d
  QLineEdit* Text7_ = nullptr;  // bolt mark
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QLabel* Label23_ = nullptr;
  QLabel* Label24_ = nullptr;
  QLabel* Label25_ = nullptr;
  QLabel* Label26_ = nullptr;
  QLabel* Label27_ = nullptr;
  QLabel* Label28_ = nullptr;
  QLabel* Label31_ = nullptr;
  QLabel* Label33_ = nullptr;
  QLabel* Label34_ = nullptr;
  QLabel* Label35_ = nullptr;
  ui::LinkLabel* Label15_ = nullptr;
  ui::PictureBox* Picture1_ = nullptr;
  ui::PictureBox* Picture2_ = nullptr;
  ui::PictureBox* Picture3_ = nullptr;
  ui::PictureBox* Picture4_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* Command7_ = nullptr;
  QPushButton* SizingButton_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  QLabel* ConcreteVerdict_ = nullptr;  // the concrete check's verdict, beside it its utilisation
  QTimer* Timer1_ = nullptr;

  ui::FieldTable fields_;
  ui::ResultTable<AnchorResult> results_;
  ui::ResultTable<ConcreteResult> concreteResults_;
  // The stored numbers M, N, L, B, d (the B and L guards of a check write back into them).
  AnchorInput stored_;
  std::string steel_ = kSteelQ235;
  std::optional<AnchorResult> lastBolts_;
  std::optional<ConcreteResult> lastConcrete_;
  AnchorInput inputChecked_;  // input() as the last anchor-bolt check left it (guards taken back)
};

}  // namespace anchor
}  // namespace ostrel
