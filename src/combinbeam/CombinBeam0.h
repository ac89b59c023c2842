#pragma once
// The composite beam window "组合梁截面特性".
//
//   Text1..Text11 (each must hold a number), the grade's Ec (Combo1: a listed grade, picked or
//       typed), creep (Option1/2), region (Option3/4) -> "计 算 &C": ComputeCompositeSection -> Label7..Label19 (and
//       the thin-slab advisory);
//          Yx and Io are kept for the replacement
//   "替 换 &R ...": FindEquivalentSteelSection(current hs, hc1, hc2, b1, t1, tw, kept Yx, Io)
//          -> Label21, Label24, or a message
//   "<< 计算求得": CombinBeam_be, which reads slabThicknessText() and hands its width back
//          through setEffectiveWidthText()
//   "保存工程记录" / "打开工程" -> the project record: the field table's 14 fields, the effective-width
//          window's six inputs, the tag "CombinBeam" (field 21)
//   Picture1 draws the section from the fields, with the neutral axis while they are the calculated ones.
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>

#include "combinbeam/CombinBeam_be.h"
#include "combinbeam/combinbeam_calc.h"
#include "ui/fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel::ui {
class LinkLabel;
class PictureBox;
}  // namespace ostrel::ui

namespace ostrel::combinbeam {

inline constexpr int kCombinBeamRecordTagIndex = 21;

class CombinBeam0 final : public QMainWindow {
  Q_OBJECT
 public:
  explicit CombinBeam0(QWidget* parent = nullptr);
  ~CombinBeam0() override;
  CombinBeam0(const CombinBeam0&) = delete;
  CombinBeam0& operator=(const CombinBeam0&) = delete;

  // Opens the composite beam's about window; set by the application (the about windows live above
  // this library).
  static inline std::function<void()> openAbout;

  // The effective-width window's side of the link: the slab thickness as typed, and the width it
  // hands back, written into the be field as if typed (so the field's change event reads it).
  QString slabThicknessText() const;
  void setEffectiveWidthText(const QString& text);
  // The effective-width window's inputs, kept here between its openings and saved in the project
  // record; an open effective-width window shows inputs set here at once.
  const EffectiveWidthTexts& effectiveWidthInputs() const { return widthInputs_; }
  void setEffectiveWidthInputs(const EffectiveWidthTexts& texts);

  // The section as the fields give it now, and the last calculation (nothing before the first).
  CompositeInput currentInput() const;
  const std::optional<CompositeInput>& calculatedInput() const { return calculatedInput_; }
  // The input fields, each bound to the dimension it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }

  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Combo1_Click();
  void Text_Change();        // Text1 .. Text11
  void Command1_Click();     // 计 算
  void Command2_Click();     // 退 出
  void Command3_Click();     // 打印界面
  void Command4_Click();     // 替 换
  void Command5_Click();     // << 计算求得
  void Command6_Click();     // 保存工程记录
  void Command7_Click();     // 打开工程
  void CommandBook_Click();  // 计算书
  void Label65_Click();
  void Label65_MouseMove();
  void Form_MouseMove();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QWidget* buildHeader();
  QWidget* buildGeometry();
  QWidget* buildParameters();
  QWidget* buildResults();
  QWidget* buildPictureAndNotes();
  QWidget* buildButtons();
  void makeFieldTable();
  void makeResultTable();
  void connectEvents();
  void load();
  void setNearSupportFieldsEnabled(bool enabled);
  void writeResults(const CompositeResult& r);

  // Reads every field (the input error on a field without a number or a grade off the list) and
  // takes a typed listed grade as picked.
  bool readFields();

  struct GradeField {
    std::string grade;  // the listed grade the box shows
  };
  ui::FieldTable fields_;
  EffectiveWidthTexts widthInputs_;
  CompositeInput input_;  // the fields as the last calculation or replacement read them
  GradeField grade_;
  ui::ResultTable<CompositeResult> results_;
  QString pickedGrade_;  // the grade whose Ec is in use
  int Ec_ = 25500;
  bool creep_ = false;
  Region region_ = Region::MidSpan;
  std::optional<LastComposite> last_;
  std::optional<CompositeInput> calculatedInput_;
  std::optional<ReplacementResult> replacement_;  // the replacement section shown, for the book
  double neutralAxisDepth_ = 0;

  QComboBox* Combo1_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* Command7_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  QLabel* Label21_ = nullptr;
  QLabel* Label3_28_ = nullptr;  // captions of the reinforcement fields, enabled with them
  QLabel* Label3_29_ = nullptr;
  QLabel* Label24_ = nullptr;
  ui::LinkLabel* Label65_ = nullptr;
  ui::PictureBox* Picture1_ = nullptr;
};

}  // namespace ostrel::combinbeam
