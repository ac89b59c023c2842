#pragma once
// The single-span beam window "单跨梁设计与计算".
//
//   support kind + case gallery / case key  -> ApplyLoadCase (load frame, picture, length fields)
//   length, load, section and parameter fields -> input_ (every change, by the leading-number reading)
//   load inputs and factors                 -> Total_Load -> the six totals
//   "计算"  -> Calculate(input_) -> result_ -> result labels, verdict colours, message
//   "查看计算结果" -> report of the current fields and result_ -> Cal_file
//   "保存工程"/"打开工程" -> the 38-field "SingleBeam" project record
//
// The section is picked in Section_Main (section_picker.h), which hands back a PickedSection that
// takeSection writes into Label25, Label34, Picture1 and the six section boxes.
#include <QMainWindow>
#include <string>
#include <vector>

#include "section/section_picker.h"
#include "section/section_sizing_calc.h"
#include "singlebeam/singlebeam_calc.h"
#include "singlebeam/singlebeam_record_calc.h"
#include "singlebeam/singlebeam_report_calc.h"
#include "ui/book.h"
#include "ui/fields.h"
#include "ui/report_pdf.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ostrel::ui {
class LinkLabel;
class PictureBox;
}  // namespace ostrel::ui

namespace ostrel::singlebeam {

class BeamCaseView;

class SingleBeam_main final : public QMainWindow, public section::SectionPickerCaller {
  Q_OBJECT
 public:
  explicit SingleBeam_main(QWidget* parent = nullptr);
  ~SingleBeam_main() override;
  SingleBeam_main(const SingleBeam_main&) = delete;
  SingleBeam_main& operator=(const SingleBeam_main&) = delete;

  // Opens this calculator's about window; set by the application at start-up (the about windows
  // live above this library).
  static inline void (*openAbout)() = nullptr;

  // What the window holds for the next calculation, and the last calculation.
  const BeamInput& input() const { return input_; }
  const BeamCheckResult& lastResult() const { return result_; }
  // The input fields in record order, each bound to the input it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }
  // True while the fields still match the last calculation, so a report may be made.
  bool resultsCurrent() const;

  // The section gallery picture 1..7 in Picture1.
  int sectionPicture() const { return sectionPicture_; }
  void showSectionPicture(int picture);

  // SectionPickerCaller
  QString pickerDesignation() const override;
  void takeSection(const section::PickedSection& section) override;

  // Events, named after their control.
  void Combo11_Click();
  void ListView_Click(QListWidget* list, QListWidgetItem* item);
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Text5_Change();
  void Length_LostFocus();  // Text2 .. Text5

  void Text6_Change();
  void Text7_Change();
  void Text9_Change();
  void Text10_Change();
  void Text12_Change();
  void Text13_Change();
  void LoadFactor_Click(QComboBox* combo, int index);  // Combo1 .. Combo6
  void LoadFactor_Change(QComboBox* combo);            // Combo1 .. Combo6, typing
  void Text16_Change();
  void Text8_Change();
  void Text17_Change();
  void Text11_Change();
  void Text18_Change();
  void Text14_Change();

  void Combo7_Click();
  void Text19_Change();
  void Text20_Change();
  void Text21_Change();
  void Text22_Change();
  void Text23_Change();
  void Text15_Change();
  void Combo10_Click();
  void Combo8_Change();  // click or typing
  void Combo9_Change();  // click or typing

  void Command1_Click();  // 计算
  void Command2_Click();  // 退出
  void Command3_Click();  // 界面打印
  void Command4_Click();  // 查看计算结果
  void Command5_Click();  // 保存工程
  void Command6_Click();  // 打开工程
  void Command7_Click();  // 内力图
  void Command8_Click();  // 优选截面
  void Command9_Click();  // 计算书
  // The calculation book of the last check, with the fields as they stand.
  ui::Book calculationBook() const;
  // A section of the sizing list put in as the section window puts a picked one.
  void applySizedSection(const section::SizingCandidate& section);
  void Label65_Click();
  void Label65_MouseMove();
  void Form_MouseMove();

 protected:
  // Closing the window closes its diagram window too.
  void closeEvent(QCloseEvent* event) override;
  // Enter runs "计算", as in the other windows; on a focused button it presses that button, in a case
  // list it picks the case.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QWidget* buildHeader();
  QWidget* buildCaseChoice();
  QWidget* buildLengthsAndLoads();
  QGroupBox* buildLoadFrame(int which);
  QWidget* buildSection();
  QWidget* buildParameters();
  QWidget* buildResults();
  QWidget* buildButtons();
  void fillCaseLists();
  void connectEvents();
  void connectLoads();
  void connectSection();
  void load();

  void ShowListView();
  void drawCaseIcons(int kind);
  void ApplyLoadCase();
  void highlightCase(const BeamCase& bc);
  void EnableLengthFields();
  void runTotalLoad();
  void lookUpPullStress();
  void lookUpShearStress();
  void refreshWebThickness();
  void setSectionIsTube(bool tube);
  double webThicknessFromField() const;
  void setSectionBoxesLocked(bool locked);
  void setGradeLocked(bool locked);
  void showValues();
  void showVerdicts();
  void refreshDiagrams();
  void followInputChanges();
  std::vector<ui::ReportFigure> reportFigures() const;
  void showSectionPictureNamed(const QString& name);
  void setPictureNumber(int picture);
  void declareFields();
  void declareResults();
  SingleBeamFields currentFields() const;

  // The controls the window touches by name, after their objectName. The inputs are read, saved,
  // restored and named through fields_; these are for their handlers and the layout.
  QLineEdit* Text1_ = nullptr;  // case key
  QLineEdit* Text2_ = nullptr;  // l
  QLineEdit* Text3_ = nullptr;  // a
  QLineEdit* Text4_ = nullptr;  // b
  QLineEdit* Text5_ = nullptr;  // c
  QLineEdit* Text6_ = nullptr;  // force: permanent, variable, standard, design
  QLineEdit* Text7_ = nullptr;
  QLineEdit* Text16_ = nullptr;
  QLineEdit* Text8_ = nullptr;
  QLineEdit* Text9_ = nullptr;  // uniform load: permanent, variable, standard, design
  QLineEdit* Text10_ = nullptr;
  QLineEdit* Text17_ = nullptr;
  QLineEdit* Text11_ = nullptr;
  QLineEdit* Text12_ = nullptr;  // moment: permanent, variable, standard, design
  QLineEdit* Text13_ = nullptr;
  QLineEdit* Text18_ = nullptr;
  QLineEdit* Text14_ = nullptr;
  QLineEdit* Text19_ = nullptr;  // Ix, Wx, Sx, G
  QLineEdit* Text20_ = nullptr;
  QLineEdit* Text21_ = nullptr;
  QLineEdit* Text22_ = nullptr;
  QLineEdit* Text23_ = nullptr;  // tf
  QLineEdit* Text15_ = nullptr;  // tw
  QLineEdit* Text24_ = nullptr;  // project name
  QLineEdit* Text25_ = nullptr;  // beam mark
  QComboBox* Combo1_ = nullptr;  // γG, γQ of the force, the uniform load, the moment
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QComboBox* Combo4_ = nullptr;
  QComboBox* Combo5_ = nullptr;
  QComboBox* Combo6_ = nullptr;
  QComboBox* Combo7_ = nullptr;   // section type
  QComboBox* Combo8_ = nullptr;   // γx
  QComboBox* Combo9_ = nullptr;   // deflection limit
  QComboBox* Combo10_ = nullptr;  // grade
  QComboBox* Combo11_ = nullptr;  // support kind
  QLabel* Label5_ = nullptr;      // captions and units of a, b, c
  QLabel* Label6_ = nullptr;
  QLabel* Label7_ = nullptr;
  QLabel* Label22_1_ = nullptr;
  QLabel* Label22_2_ = nullptr;
  QLabel* Label22_3_ = nullptr;
  QPushButton* Command1_ = nullptr;  // 计算
  QGroupBox* Frame2_ = nullptr;      // the forces
  QGroupBox* Frame6_ = nullptr;      // the stresses, deflections and verdicts
  QListWidget* lists_[5] = {};       // ListView1 .. ListView4
  bool iconsDrawn_[5] = {};          // a gallery's pictures are drawn when it is first shown
  QGroupBox* loadFrames_[3] = {};    // Frame3 forces, Frame4 uniform, Frame5 moments
  BeamCaseView* Image1_ = nullptr;
  ui::PictureBox* Picture1_ = nullptr;
  int sectionPicture_ = 1;
  QLabel* Label25_ = nullptr;
  QLabel* Label34_ = nullptr;
  ui::LinkLabel* Label65_ = nullptr;

  ui::FieldTable fields_;
  // The result labels: the values, written before the result message, and the verdicts after it.
  ui::ResultTable<BeamCheckResult> values_;
  ui::ResultTable<BeamCheckResult> verdicts_;
  BeamInput input_;
  BeamCheckResult result_;
  BeamInput calculatedInput_;  // input_ as the last calculation left it
  double G_ = 0.0;             // unit weight, shown and saved only
  bool writingTotals_ = false;
  bool readingInputs_ = false;  // "计算" is reading the fields (and may move the focus to one)
  // The section is a rectangular tube, whose two walls carry the shear (section window or project).
  bool sectionIsTube_ = false;
};

}  // namespace ostrel::singlebeam
