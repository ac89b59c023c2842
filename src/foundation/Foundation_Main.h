#pragma once
// The isolated footing window "基础设计".
//
//   text boxes -> stored values on every change (leading-number reading, single where the check
//                 holds them so); the four lists (not editable) -> their values when an item is picked
//   "计算" -> every field read afresh through the field table (a field without a number: the input
//             error, nothing computed) -> checkFooting(stored values) ->
//             pressures written, h0calc written, warning, AsI and AsII written, closing message;
//             a stop ends the sequence with its message and the labels not reached keep their texts
//             the utilisation of each bearing check (and of a typed h0) right of the value it judges
//   "自动确定尺寸" -> smallestFooting for the typed L/B and for a square -> Foundation_Sizes: Enter
//             writes the chosen L and B into their fields
//   "计算书" -> the calculation book of the last full check, while the inputs are still those
//   "保存工程记录" / "打开工程" -> the project record of the field table, tag "Foundation" last
//   Picture1 draws the footing in plan and section from the inputs and the last height used
#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "foundation/footing_calc.h"
#include "foundation/footing_drawing.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {
namespace ui {
class PictureBox;
}  // namespace ui

namespace foundation {

// The footing's project record: 23 fields of the field table, then the tag.
inline constexpr int kFoundationRecordTagIndex = 24;

class Foundation_Main final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Foundation_Main(QWidget* parent = nullptr);
  ~Foundation_Main() override;
  Foundation_Main(const Foundation_Main&) = delete;
  Foundation_Main& operator=(const Foundation_Main&) = delete;

  // The values the inputs hold; a calculation first reads every field into them afresh.
  const FootingInput& storedInput() const { return stored_; }
  // The input fields, each bound to the value of the check it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }
  // The calculation book of what the window shows (the button offers it only for a full check of the
  // inputs shown).
  ui::Book calculationBook() const;
  // What Picture1 draws.
  FootingView pictureView() const;

  void Command1_Click();     // 计算
  void Command2_Click();     // 界面打印
  void Command4_Click();     // 退出
  void Command5_Click();     // 保存工程记录
  void Command6_Click();     // 打开工程
  void CommandSize_Click();  // 自动确定尺寸: the list of the smallest passing plans
  void CommandBook_Click();  // 计算书
  // Writes a size of the list into L and B (as typed); the next calculation checks it.
  void applySize(const SizedFooting& size);
  void Option1_Click();  // 直接输入
  void Option2_Click();  // 计算确定
  void Option3_Click();  // 验算基础尺寸
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Combo4_Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QWidget* buildHeader();
  QWidget* buildSizeFrame();
  QWidget* buildLoadFrame();
  QWidget* buildCapacityFrame();
  QWidget* buildOtherFrame();
  QWidget* buildResultFrame();
  QWidget* buildButtons();
  void connectEvents();
  void makeFieldTable();
  void makeResultTables();
  void load();
  void setDirect(bool direct);
  // The texts a full check was made for, with the choice of a typed capacity.
  std::vector<std::string> bookKey() const;

  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QLineEdit* Text4_ = nullptr;
  QLineEdit* Text5_ = nullptr;
  QLineEdit* Text6_ = nullptr;
  QLineEdit* Text7_ = nullptr;
  QLineEdit* Text8_ = nullptr;
  QLineEdit* Text9_ = nullptr;
  QLineEdit* Text10_ = nullptr;
  QLineEdit* Text11_ = nullptr;
  QLineEdit* Text12_ = nullptr;
  QLineEdit* Text13_ = nullptr;
  QLineEdit* Text14_ = nullptr;
  QLineEdit* Text15_ = nullptr;
  QLineEdit* Text16_ = nullptr;
  QLineEdit* Text17_ = nullptr;
  QLineEdit* Text18_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QComboBox* Combo4_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  QLabel* Label4_ = nullptr;   // caption of f typed
  QLabel* Label8_ = nullptr;   // the bearing formula
  QLabel* Label9_ = nullptr;   // caption of fk
  QLabel* Label10_ = nullptr;  // caption of ηb
  QLabel* Label11_ = nullptr;  // caption of ηd
  QLabel* Label23_ = nullptr;  // caption of γ
  QLabel* Label24_ = nullptr;  // caption of γm
  QLabel* Label35_ = nullptr;  // caption of n
  QLabel* MyCaption_ = nullptr;
  QLabel* VyCaption_ = nullptr;
  QLabel* Label25_ = nullptr;  // P
  QLabel* Label27_ = nullptr;  // Pmax
  QLabel* Label29_ = nullptr;  // Pmin
  QLabel* Label13_ = nullptr;  // f
  QLabel* Label31_ = nullptr;  // ex
  QLabel* Label33_ = nullptr;  // ey
  QLabel* Label39_ = nullptr;  // h0calc
  QLabel* Label43_ = nullptr;  // AsI
  QLabel* Label45_ = nullptr;  // AsII
  ui::PictureBox* Picture1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* CommandSize_ = nullptr;  // 自动确定尺寸
  QPushButton* CommandBook_ = nullptr;  // 计算书

  ui::FieldTable fields_;
  ui::ResultTable<FootingPressures> pressureLabels_;
  ui::ResultTable<FootingResult> heightLabel_;
  ui::ResultTable<FootingReinforcement> barLabels_;
  std::vector<QLabel*> ratios_;  // the utilisation labels
  FootingInput stored_;
  std::optional<double> lastHeight_;  // the effective height the last calculation used (mm)
  // The last full check and the field texts it was made for: the calculation book is offered for it
  // while the fields still hold those texts.
  std::optional<FootingResult> lastResult_;
  std::vector<std::string> checkedTexts_;
  QString conclusion_;
};

}  // namespace foundation
}  // namespace ostrel
