#pragma once
// The effective-width window "计算宽度be": be = b0 + b1 + b2 for the composite beam window.
//
//   opening: the slab thickness from CombinBeam0::slabThicknessText()
//   span (Text2) -> overhangFromSpan -> b2 (Text4), and b1 (Text3) while "b1=b2"
//   "计  算 &C" -> every field must hold a number (else the input error) -> effectiveWidth -> Label8
//   opening: the inputs the composite window keeps (its defaults, or the last ones returned or opened)
//   "返  回 &R" -> CombinBeam0::setEffectiveWidthText (nothing before a calculation) and the inputs
//       kept by CombinBeam0::setEffectiveWidthInputs, then closes;
//   "取  消 &A" and the close box write nothing.
#include <QDialog>
#include <QString>
#include <optional>

#include "combinbeam/combinbeam_calc.h"
#include "ui/fields.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel::combinbeam {

// The inputs of the effective-width window as typed, kept by the composite window between openings
// and in its project record. The start values are the window's defaults.
struct EffectiveWidthTexts {
  QString b0 = QStringLiteral("300");
  QString span = QStringLiteral("6000");
  QString b1 = QStringLiteral("600");
  QString b2 = QStringLiteral("600");
  bool equal = true;    // "b1=b2"
  bool derived = true;  // "计算求得"
  bool operator==(const EffectiveWidthTexts&) const = default;
};

class CombinBeam_be final : public QDialog {
  Q_OBJECT
 public:
  explicit CombinBeam_be(QWidget* parent = nullptr);
  ~CombinBeam_be() override;
  CombinBeam_be(const CombinBeam_be&) = delete;
  CombinBeam_be& operator=(const CombinBeam_be&) = delete;

  float slabThickness() const { return hc1_; }
  // The inputs as they stand, as the composite window keeps them.
  EffectiveWidthTexts inputTexts() const;
  // Writes kept inputs: the choices first, then the four fields in order, so the span rule runs as
  // when they are typed and the overhangs end as they were kept.
  void setInputTexts(const EffectiveWidthTexts& texts);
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
