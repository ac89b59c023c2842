#pragma once
// The effective-width window "计算宽度be": be = b0 + b1 + b2 for the composite beam window.
//
//   opening: the slab thickness from CombinBeam0::slabThicknessText()
//   span (Text2) -> overhangFromSpan -> b2 (Text4), and b1 (Text3) while "b1=b2"
//   "计  算 &C" -> every field must hold a number (else the input error) -> effectiveWidth -> Label8
//   "返  回 &R" -> CombinBeam0::setEffectiveWidthText (nothing before a calculation), then closes;
//   "取  消 &A" and the close box write nothing.
#include <QDialog>
#include <optional>

#include "combinbeam/combinbeam_calc.h"
#include "ui/fields.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel::combinbeam {

class CombinBeam_be final : public QDialog {
  Q_OBJECT
 public:
  explicit CombinBeam_be(QWidget* parent = nullptr);
  ~CombinBeam_be() override;
  CombinBeam_be(const CombinBeam_be&) = delete;
  CombinBeam_be& operator=(const CombinBeam_be&) = delete;

  float slabThickness() const { return hc1_; }
  // The input fields, each bound to the width it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }

  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Command1_Click();  // 计  算
  void Command2_Click();  // 取  消
  void Command3_Click();  // 返  回

 private:
  void buildForm();
  void connectEvents();
  void load();
  void setOverhang2Enabled(bool enabled);

  ui::FieldTable fields_;
  float hc1_ = 0;
  EffectiveWidthInput input_;
  bool equal_ = true;
  std::optional<double> be_;  // nothing before "计  算"

  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QLineEdit* Text4_ = nullptr;
  QLabel* Label3_ = nullptr;
  QLabel* Label5_ = nullptr;
  QLabel* Label8_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
};

}  // namespace ostrel::combinbeam
