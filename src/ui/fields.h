#pragma once
// A window declares its input fields once, in a table, and the table does the rest:
//
//   fields_ = ui::FieldTable(*this, {
//       {"Text9", 1},                                    // record field 1, read and written as text
//       {"Text1", 2},
//       {"Combo1", 6},                                   // combo: its current text; restored as a
//                                                        // typed or listed text would be
//       {"Combo10", 15, {.after = [this] { Combo10_Click(); }}},   // handler a user's pick runs
//       {"Label34", 17, {.checked = false}},             // saved, but not an input of the check
//       {"Option1", 20, {.read = ..., .write = ...}},    // a format of its own
//   });
//
//   fields_.value("Text1")          the leading-number reading of the field's text
//   fields_.recordFields()          the record's fields in record order, for buildRecord
//   fields_.restore(split)          writes the fields of an opened record back, in table order, through
//                                   the controls, so the same handlers run as when the user types
//   fields_.checkedTexts()          the texts of every checked field: a window keeps the texts it
//                                   checked and offers its report only while they are unchanged
//
// Controls are found by objectName among the window's children when the table is made. Defaults by
// control type: QLineEdit and QLabel by text (setText, so textChanged runs); QComboBox by its current
// text (an editable combo takes any text and selects the listed item of that text; a list selects
// the item of that text); a checkable button by "True"/"False".
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace ostrel::ui {

struct FieldOptions {
  bool checked = true;  // an input of the window's check
  std::function<QString(QWidget*)> read = {};
  std::function<void(QWidget*, const QString&)> write = {};
  std::function<void()> after = {};  // runs after write (a handler that a user's pick would run)
};

struct FieldSpec {
  const char* objectName = "";
  int recordPosition = 0;  // 1-based field of the project record; 0: not saved
  FieldOptions options = {};
};

class FieldTable {
 public:
  FieldTable() = default;
  FieldTable(QWidget& window, std::vector<FieldSpec> specs);

  QWidget* widget(const char* objectName) const;
  QString text(const char* objectName) const;
  std::string utf8(const char* objectName) const;
  double value(const char* objectName) const;
  // Writes one field as restore() would, running its `after` handler.
  void write(const char* objectName, const QString& text) const;

  std::vector<std::string> checkedTexts() const;
  // Fields 1..n of the record (index 0 is field 1): n is the highest record position.
  std::vector<std::string> recordFields() const;
  // fields as openProject returns them (numbered from 1, index 0 unused); a missing field is "".
  void restore(const std::vector<std::string>& fields) const;

  const std::vector<FieldSpec>& specs() const { return specs_; }

 private:
  struct Entry {
    FieldSpec spec;
    QWidget* widget = nullptr;
  };
  const Entry& entry(const char* objectName) const;
  QString read(const Entry& e) const;
  void write(const Entry& e, const QString& text) const;

  std::vector<FieldSpec> specs_;
  std::vector<Entry> entries_;
};

// A result label announced to a screen reader with its caption, value and unit ("Ix： 7968.14 cm4"):
// the accessible name follows the label's text as it changes. Its accessible value is the text.
void describeResult(QWidget* label, const QString& caption, const QString& unit = QString());

}  // namespace ostrel::ui
