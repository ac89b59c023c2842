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
// A row may also bind its control to the member of the core input it feeds, with its caption and
// unit (`ui::number(input_, &SpliceInput::M, "弯矩 M", "kN·m")`, `single`, `integer`, `listed`, `text`).
// Then `fields_.readInputs()` reads every bound field into that input in one step and refuses the
// check when an enabled, shown number field holds no number (empty, letters, full-width digits, a
// value beyond range) or a listed field holds a text off its list: the same rule in every window.
// The caption names the field to a screen reader, in messages and in documents.
//
// Controls are found by objectName among the window's children when the table is made. Defaults by
// control type: QLineEdit and QLabel by text (setText, so textChanged runs); QComboBox by its current
// text (an editable combo takes any text and selects the listed item of that text; a list selects
// the item of that text); a checkable button by "True"/"False".
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/checks.h"
#include "common/numtext.h"

class QWidget;
class QComboBox;

namespace ostrel::ui {

struct FieldOptions {
  bool checked = true;  // an input of the window's check
  std::function<QString(QWidget*)> read = {};
  std::function<void(QWidget*, const QString&)> write = {};
  std::function<void()> after = {};  // runs after write (a handler that a user's pick would run)
  // What the field is called and its unit: the screen reader's name of a field without a caption
  // label, the name in a message about the field, the row of a document's input table.
  QString caption = {};
  QString unit = {};
  // Binding to the core input: stores the field's text into the member it feeds and says whether the
  // text is a value of that member (false: no number in a number field, a text off a list).
  std::function<bool(const QString&)> store = {};
  // A listed field: the entries its text must match (blanks and letter case aside).
  QStringList entries = {};
};

// The listed entry a typed text stands for: the entry equal to it once blanks are removed and letters
// compared without case ("m24" and "M24" stand for " M24"); nothing when no entry matches.
std::optional<QString> listedEntry(const QStringList& entries, const QString& typed);
// The entries of a combo's list.
QStringList comboEntries(const QComboBox* combo);

// Bindings of a row to the member of the input it feeds.
template <class In>
FieldOptions number(In& input, double In::*member, QString caption = {}, QString unit = {}) {
  return {.caption = std::move(caption), .unit = std::move(unit), .store = [&input, member](const QString& t) {
            const auto x = readNumber(t.toStdString());
            input.*member = x.value_or(0.0);
            return x.has_value();
          }};
}
// A number held in single precision (rounded at the store).
template <class In>
FieldOptions single(In& input, float In::*member, QString caption = {}, QString unit = {}) {
  return {.caption = std::move(caption), .unit = std::move(unit), .store = [&input, member](const QString& t) {
            const auto x = readNumber(t.toStdString());
            input.*member = static_cast<float>(x.value_or(0.0));
            return x.has_value() && isFiniteNumber(static_cast<double>(input.*member));
          }};
}
// A whole number (a count): the leading number's whole part.
template <class In>
FieldOptions integer(In& input, int In::*member, QString caption = {}, QString unit = {}) {
  return {.caption = std::move(caption), .unit = std::move(unit), .store = [&input, member](const QString& t) {
            const auto x = readNumber(t.toStdString());
            const bool ok = x && *x > -2147483648.0 && *x < 2147483648.0;
            input.*member = ok ? static_cast<int>(*x) : 0;
            return ok;
          }};
}
// A text taken as typed (a name, a designation).
template <class In>
FieldOptions text(In& input, std::string In::*member, QString caption = {}, QString unit = {}) {
  return {.checked = true,
          .caption = std::move(caption),
          .unit = std::move(unit),
          .store = [&input, member](const QString& t) {
            input.*member = t.toStdString();
            return true;
          }};
}
// A text that must be one of the entries (typed blanks and letter case aside); the member receives
// the entry as listed.
template <class In>
FieldOptions listed(In& input, std::string In::*member, QStringList entries, QString caption = {}, QString unit = {}) {
  FieldOptions o{.caption = std::move(caption), .unit = std::move(unit), .entries = std::move(entries)};
  o.store = [&input, member, list = o.entries](const QString& t) {
    const auto e = listedEntry(list, t);
    input.*member = e ? e->toStdString() : std::string();
    return e.has_value();
  };
  return o;
}

// The field that stopped a reading or a save.
struct FieldProblem {
  const char* objectName = "";
  QString caption;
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

  // Reads every bound field into its input, in table order. The first enabled, shown field whose
  // text is no value of its member is returned and the reading goes on no further; a disabled or
  // hidden field is stored as read but never refused.
  std::optional<FieldProblem> store() const;
  // store(), and on a refused field the input error ("输入数据有误！") with the focus put on that field.
  // True when every field was read.
  bool readInputs() const;
  // The first saved field whose text a project record cannot hold (a control character such as the
  // record separator, code 1).
  std::optional<FieldProblem> unsavable() const;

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

// A window's result labels described once: each row binds a label to the text of the result it shows,
// its caption and unit (the screen reader's "σ 131.59 N/mm2") and, for a verdict, whether it failed
// (red or blue). write(result) writes every label.
template <class R>
struct ResultSpec {
  const char* objectName = "";
  QString caption;
  QString unit = {};
  std::function<std::string(const R&)> text;
  // A verdict colour: true red, false blue; nothing leaves the colour as it is.
  std::function<std::optional<bool>(const R&)> failed = {};
};

// A utilisation shown beside a verdict: a label of its own, "应力比 0.83", coloured as the verdict, read
// by a screen reader as "<verdict caption> 应力比 0.83". `line` gives the check of the result shown
// (nullptr: the label is left empty, a check the result does not make).
template <class R>
struct RatioSpec {
  const char* verdictObjectName = "";
  std::function<const CheckLine*(const R&)> line;
};

namespace detail {
QLabel* findResultLabel(QWidget& window, const char* objectName);
void writeResultLabel(QLabel* label, const std::string& utf8, std::optional<bool> failed);
// The ratio label of a verdict label: made once (objectName "<verdict>_ratio", placed just right of
// the verdict on its parent) and found again after.
QLabel* ratioLabel(QLabel* verdict, const QString& verdictCaption);
void writeRatioLabel(QLabel* label, const CheckLine* line);
}  // namespace detail

template <class R>
class ResultTable {
 public:
  ResultTable() = default;
  ResultTable(QWidget& window, std::vector<ResultSpec<R>> specs) : specs_(std::move(specs)) {
    for (const auto& s : specs_) {
      QLabel* label = detail::findResultLabel(window, s.objectName);
      describeResult(label, s.caption, s.unit);
      labels_.push_back(label);
    }
  }
  // Adds the utilisation labels beside verdict labels of this table (by the verdict's objectName).
  ResultTable& withRatios(std::vector<RatioSpec<R>> ratios) {
    for (auto& r : ratios) {
      QLabel* verdict = nullptr;
      QString caption;
      for (size_t i = 0; i < specs_.size(); ++i)
        if (QString::fromLatin1(specs_[i].objectName) == QString::fromLatin1(r.verdictObjectName)) {
          verdict = labels_[i];
          caption = specs_[i].caption;
        }
      if (!verdict) throw std::logic_error(std::string("result table: no verdict ") + r.verdictObjectName);
      ratioLabels_.push_back(detail::ratioLabel(verdict, caption));
      ratios_.push_back(std::move(r));
    }
    return *this;
  }
  void write(const R& result) const {
    for (size_t i = 0; i < specs_.size(); ++i) {
      const auto& s = specs_[i];
      detail::writeResultLabel(labels_[i], s.text(result), s.failed ? s.failed(result) : std::nullopt);
    }
    for (size_t i = 0; i < ratios_.size(); ++i) detail::writeRatioLabel(ratioLabels_[i], ratios_[i].line(result));
  }
  const std::vector<ResultSpec<R>>& specs() const { return specs_; }
  // The labels as shown, for a calculation book: caption, text and unit of every shown, non-empty label.
  template <class Row>
  std::vector<Row> bookRows() const {
    std::vector<Row> rows;
    for (size_t i = 0; i < specs_.size(); ++i)
      if (labels_[i]->isVisibleTo(labels_[i]->window()) && !labels_[i]->text().isEmpty())
        rows.push_back(Row{specs_[i].caption, labels_[i]->text(), specs_[i].unit});
    return rows;
  }
  // The utilisation label beside a verdict, for a window's layout to place; nullptr when it has none.
  QLabel* ratioLabelOf(const char* verdictObjectName) const {
    for (size_t i = 0; i < ratios_.size(); ++i)
      if (QString::fromLatin1(ratios_[i].verdictObjectName) == QString::fromLatin1(verdictObjectName))
        return ratioLabels_[i];
    return nullptr;
  }

 private:
  std::vector<ResultSpec<R>> specs_;
  std::vector<QLabel*> labels_;
  std::vector<RatioSpec<R>> ratios_;
  std::vector<QLabel*> ratioLabels_;
};

}  // namespace ostrel::ui
