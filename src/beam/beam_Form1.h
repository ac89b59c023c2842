#pragma once
// The window of the simply supported beam check "简支梁设计验算".
//
//   typed or picked inputs -> checkBeam (beam_calc.h) -> result labels, verdict colours, summary
//   last check -> buildBeamReport -> Cal_file;  last check -> ui::Book (计算书), the report as appendix;  fields_ (one
//   table) -> buildBeamRecord -> project "SB" section type list -> Section_Main as picker (section_picker.h), which
//   hands back a PickedSection last check (support shear, designation) -> beam_Form2 (the connection check) inputs +
//   section kind -> sizeBeam (beam_sizing_calc.h) -> BeamSizingDialog -> takeSection, check
#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "beam/beam_calc.h"
#include "section/section_picker.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ostrel::ui {
class PictureBox;
}  // namespace ostrel::ui

namespace ostrel::beam {

class beam_Form1 final : public QMainWindow, public section::SectionPickerCaller {
  Q_OBJECT
 public:
  explicit beam_Form1(QWidget* parent = nullptr);
  ~beam_Form1() override;
  beam_Form1(const beam_Form1&) = delete;
  beam_Form1& operator=(const beam_Form1&) = delete;

  // The strengths and thicknesses the window keeps current.
  int f() const { return f_; }
  int fv() const { return fv_; }
  float flangeThickness() const { return tf_; }
  double webThickness() const { return tw_; }
  QString beamName() const { return beamName_; }
  // The section gallery picture shown in Picture1 (1 .. 7).
  int sectionPicture() const { return sectionPicture_; }
  void showSectionPicture(int picture);

  // The last check that gave results, with the designation of the section it checked; nothing
  // before the first.
  struct LastCheck {
    BeamResult result;  // with the input it checked
    std::string designation;
  };
  const std::optional<LastCheck>& lastCheck() const { return lastCheck_; }

  // SectionPickerCaller
  QString pickerDesignation() const override;
  void takeSection(const section::PickedSection& section) override;

  void Command1_Click();     // 构件验算
  void Command2_Click();     // 界面打印
  void Command3_Click();     // 退出
  void Command5_Click();     // 连接节点验算
  void Command6_Click();     // 保存工程记录
  void Command7_Click();     // 打开工程
  void Command8_Click();     // 查看计算结果
  void Command9_Click();     // 优选截面
  void CommandBook_Click();  // 计算书
  void Combo7_Click();
  void Combo10_Click();
  void Text9_Change();
  void Text15_Change();
  void Text23_Change();
  void Timer1_Timer();

  // The input fields, each bound to the member of the check's input it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }
  // The result labels, each bound to the result text it shows, with caption, unit and verdict.
  const ui::ResultTable<BeamResult>& resultTable() const { return results_; }
  // The calculation book of the last check; nothing while the inputs shown are not the ones checked
  // (the report is refused then too).
  std::optional<ui::Book> calculationBook() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Everything that enters the check as the window held it; a report is offered only while the
  // window still holds the inputs of its results.
  struct CheckedState {
    std::vector<std::string> texts;  // fields_.checkedTexts()
    int f = 0;
    int fv = 0;
    bool operator==(const CheckedState&) const = default;
  };

  void buildForm();
  QWidget* buildGeometryFrame();
  QWidget* buildLoadFrame();
  QWidget* buildSectionFrame();
  QWidget* buildResultFrame();
  QWidget* buildButtons();
  void connectEvents();
  void load();

  CheckedState currentState() const;
  bool resultsAreForTheInputs() const;
  std::string reportText() const;
  void lockSectionFields(bool locked);
  void deriveStrengths(bool pull, bool shear);
  void placeRatioLabels();

  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QLineEdit* Text4_ = nullptr;
  QLineEdit* Text9_ = nullptr;
  QLineEdit* Text15_ = nullptr;
  QLineEdit* Text19_ = nullptr;
  QLineEdit* Text20_ = nullptr;
  QLineEdit* Text21_ = nullptr;
  QLineEdit* Text22_ = nullptr;
  QLineEdit* Text23_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QComboBox* Combo7_ = nullptr;
  QComboBox* Combo8_ = nullptr;
  QComboBox* Combo10_ = nullptr;
  QLabel* Label25_ = nullptr;
  QLabel* Label34_ = nullptr;
  QLabel* Label13_ = nullptr;
  QLabel* Label15_ = nullptr;
  QLabel* Label58_ = nullptr;
  QLabel* Label17_ = nullptr;
  QLabel* Label19_ = nullptr;
  QLabel* Label21_ = nullptr;
  QLabel* Label23_ = nullptr;
  QLabel* Label11_ = nullptr;
  QLabel* Label27_ = nullptr;
  QLabel* Label29_ = nullptr;
  QLabel* Label50_ = nullptr;
  QLabel* Label51_ = nullptr;
  QLabel* Label52_ = nullptr;
  QLabel* clock_ = nullptr;
  QTimer* Timer1_ = nullptr;
  ui::PictureBox* Picture1_ = nullptr;
  ui::PictureBox* Picture2_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* Command7_ = nullptr;
  QPushButton* Command8_ = nullptr;
  QPushButton* Command9_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  QGridLayout* resultGrid_ = nullptr;

  int f_ = 215;
  int fv_ = 125;
  float tf_ = 8;
  double tw_ = 6;
  QString beamName_;
  int sectionPicture_ = section::kPictureSymmetricH;
  SimpleBeamInput input_;  // the check's input as the fields were last read
  ui::FieldTable fields_;
  ui::ResultTable<BeamResult> results_;
  std::optional<LastCheck> lastCheck_;
  std::optional<CheckedState> checked_;
};

}  // namespace ostrel::beam
