#pragma once
// The window of the two-way interpolation "双向插入法求值".
//
//   typed fields -> held inputs (each field's change); 计 算: every field must hold a number (else the
//   input error), then interpolate(held inputs) (evaluation_calc.h) -> labels
//   load: state file (evaluation_state.h) -> fields and labels;  退 出 / Esc: held values -> state file
//   The close box closes without writing the state file.
#include <QMainWindow>
#include <string>
#include <vector>

#include "evaluation/evaluation_calc.h"
#include "ui/fields.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel::ui {
class PictureBox;
}

namespace ostrel::evaluation {

class Evaluation_Main final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Evaluation_Main(QWidget* parent = nullptr);
  ~Evaluation_Main() override;
  Evaluation_Main(const Evaluation_Main&) = delete;
  Evaluation_Main& operator=(const Evaluation_Main&) = delete;

  // The values the window holds: the inputs as last read from their fields (A2 and B2 as a
  // calculation may have shifted them) and the results it shows.
  const Inputs& held() const { return held_; }
  const Results& results() const { return results_; }
  // The input fields, each bound to the input it feeds, and the result labels.
  const ui::FieldTable& fieldTable() const { return fields_; }

  void Command1_Click();     // 计 算
  void Command2_Click();     // 清 零
  void Command3_Click();     // 退 出
  void CommandBook_Click();  // 计算书

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  void connectEvents();
  void load();
  void writeResults(const Interpolation& r);
  QLineEdit* focusField(Focus focus) const;

  ui::FieldTable fields_;
  ui::ResultTable<Interpolation> resultTable_;
  Inputs held_;
  Inputs typed_;  // the fields as last read by a calculation, each refused without a number
  Results results_;
  std::vector<std::string> calculatedTexts_;  // the fields as the results shown were calculated from

  QLineEdit* Text1_ = nullptr;   // A1
  QLineEdit* Text2_ = nullptr;   // A2
  QLineEdit* Text9_ = nullptr;   // Ai
  QLineEdit* Text3_ = nullptr;   // B1
  QLineEdit* Text6_ = nullptr;   // B2
  QLineEdit* Text10_ = nullptr;  // Bj
  QLineEdit* Text4_ = nullptr;   // X11
  QLineEdit* Text5_ = nullptr;   // X12
  QLineEdit* Text7_ = nullptr;   // X21
  QLineEdit* Text8_ = nullptr;   // X22
  QLabel* Label1_ = nullptr;     // X1i
  QLabel* Label2_ = nullptr;     // Xj1
  QLabel* Label3_ = nullptr;     // X2i
  QLabel* Label4_ = nullptr;     // Xj2
  QLabel* Label5_ = nullptr;     // Xji
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  ui::PictureBox* Image1_ = nullptr;
};

}  // namespace ostrel::evaluation
