#pragma once
// The controls every window builds its form from, each named by its objectName as the window's
// handlers and tests know it:
//
//   auto* t = ui::textBox("Text1");                 // selects its whole text on focus
//   auto* c = ui::comboBox("Combo1", true, {"1.2", "1.35"});   // editable; typing never adds items
//   auto* cap = ui::caption("跨度 L：", t);          // the caption is the buddy of its input
//   auto* r = ui::resultLabel("Label13");            // sunken, right-aligned, shrinks to show all digits
//   auto* b = ui::button("Command1", "计算");
//   auto* f = ui::frame("Frame1", "荷载");
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace ostrel::ui {

// Runs f when the option button becomes the checked one of its group (not when it is unchecked).
void onChecked(QRadioButton* option, QObject* context, std::function<void()> f);

QLineEdit* textBox(const char* objectName, int width = 64);
QComboBox* comboBox(const char* objectName, bool editable, const QStringList& items = {}, int width = 72);
QLabel* caption(const QString& text, QWidget* buddy = nullptr, const char* objectName = nullptr);
QLabel* resultLabel(const char* objectName, int minimumWidth = 50);
QPushButton* button(const char* objectName, const QString& text);
QRadioButton* optionButton(const char* objectName, const QString& text);
QCheckBox* checkBox(const char* objectName, const QString& text);
QGroupBox* frame(const char* objectName, const QString& title);
// The steel grade list "Q235" .. "Q420" (data/strength.h), not editable.
QComboBox* gradeList(const char* objectName, int width = 72);

// An editable combo's text set as a typed value would be, except that a listed text also becomes the
// list's selection, so the drop-down opens on it. On a list (not editable) it selects the item of
// that text, or none.
void setListedText(QComboBox* combo, const QString& text);

// A label that shows every digit of its text: wider than the label, the text is drawn smaller
// rather than cut off.
class ResultLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ostrel::ui
