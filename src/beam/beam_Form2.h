#pragma once
// The connection check "连接节点验算" of the secondary beam's bolted end: opened from beam_Form1
// after a check of an H-section, it takes the support shear and the section height from that window.
//
//   bolt count, size, slip coefficient, plate thickness, width, grade -> checkConnection
//   (connection_calc.h) -> the two verdicts with their utilisation, and one message
#include <QDialog>
#include <cstdint>
#include <optional>

#include "beam/connection_calc.h"
#include "ui/book.h"
#include "ui/fields.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel::ui {
class PictureBox;
}  // namespace ostrel::ui

namespace ostrel::beam {

class beam_Form2 final : public QDialog {
  Q_OBJECT
 public:
  explicit beam_Form2(QWidget* parent = nullptr);
  ~beam_Form2() override;
  beam_Form2(const beam_Form2&) = delete;
  beam_Form2& operator=(const beam_Form2&) = delete;

  // The working values as the fields have set them.
  const ConnectionInput& input() const { return input_; }
  PlateGrade plateGrade() const { return grade_; }
  // The input fields, each bound to the member of the check's input it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }
  // The two verdicts of the last check, each with its utilisation beside it.
  const ui::ResultTable<ConnectionResult>& resultTable() const { return results_; }
  // The calculation book of the last check; nothing before one, or once an input differs from the
  // one checked.
  std::optional<ui::Book> calculationBook();

  void Command1_Click();     // 验算
  void Command2_Click();     // 返回
  void CommandBook_Click();  // 计算书
  void Combo1_Click();
  void Combo2_Click();
  void Option1_Click();
  void Option2_Click();
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildForm();
  void connectEvents();
  void load();

  ui::PictureBox* Picture1_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  QLabel* boltVerdict_ = nullptr;
  QLabel* plateVerdict_ = nullptr;
  QGridLayout* resultGrid_ = nullptr;

  ConnectionInput input_;
  PlateGrade grade_ = PlateGrade::Q235;
  ui::FieldTable fields_;
  ui::ResultTable<ConnectionResult> results_;
  // The input and grade of the last check, with its result.
  struct Checked {
    ConnectionInput input;
    PlateGrade grade;
    QString boltSize;
    ConnectionResult result;
  };
  std::optional<Checked> checked_;
};

}  // namespace ostrel::beam
