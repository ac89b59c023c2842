#include "ui/fields.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <stdexcept>

#include "common/numtext.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/result_properties.h"
#include "ui/widgets.h"

namespace ostrel::ui {
namespace {

const char* const kCaptionProperty = kResultCaptionProperty;
const char* const kUnitProperty = kResultUnitProperty;

QString defaultRead(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    return b->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
  return QString();
}

void defaultWrite(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    setListedText(c, text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setChecked(text == QStringLiteral("True"));
  }
}

// The screen reader's view of a described result label.
class ResultAccessible final : public QAccessibleWidget {
 public:
  explicit ResultAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* label = qobject_cast<const QLabel*>(widget());
    const QString value = label ? label->text() : QString();
    if (t == QAccessible::Value) return value;
    if (t == QAccessible::Name) {
      QString name = widget()->property(kCaptionProperty).toString();
      if (!value.isEmpty()) {
        name += QLatin1Char(' ') + value;
        const QString unit = widget()->property(kUnitProperty).toString();
        if (!unit.isEmpty()) name += QLatin1Char(' ') + unit;
      }
      return name;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* resultFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (w && qobject_cast<QLabel*>(w) && w->property(kCaptionProperty).isValid()) return new ResultAccessible(w);
  return nullptr;
}

}  // namespace

FieldTable::FieldTable(QWidget& window, std::vector<FieldSpec> specs) : specs_(std::move(specs)) {
  for (const FieldSpec& s : specs_) {
    QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(s.objectName));
    if (!w) throw std::logic_error(std::string("field table: no control ") + s.objectName);
    // A field known by its caption is named by it to a screen reader unless it has a name already.
    if (!s.options.caption.isEmpty() && w->accessibleName().isEmpty()) w->setAccessibleName(s.options.caption);
    entries_.push_back({s, w});
  }
}

const FieldTable::Entry& FieldTable::entry(const char* objectName) const {
  for (const Entry& e : entries_)
    if (std::string_view(e.spec.objectName) == objectName) return e;
  throw std::logic_error(std::string("field table: no field ") + objectName);
}

QString FieldTable::read(const Entry& e) const {
  return e.spec.options.read ? e.spec.options.read(e.widget) : defaultRead(e.widget);
}

void FieldTable::write(const Entry& e, const QString& text) const {
  if (e.spec.options.write) {
    e.spec.options.write(e.widget, text);
  } else {
    defaultWrite(e.widget, text);
  }
  if (e.spec.options.after) e.spec.options.after();
}

QWidget* FieldTable::widget(const char* objectName) const { return entry(objectName).widget; }
QString FieldTable::text(const char* objectName) const { return read(entry(objectName)); }
std::string FieldTable::utf8(const char* objectName) const { return text(objectName).toStdString(); }
double FieldTable::value(const char* objectName) const { return val(utf8(objectName)); }
void FieldTable::write(const char* objectName, const QString& text) const { write(entry(objectName), text); }

std::vector<std::string> FieldTable::checkedTexts() const {
  std::vector<std::string> texts;
  for (const Entry& e : entries_)
    if (e.spec.options.checked) texts.push_back(read(e).toStdString());
  return texts;
}

std::vector<std::string> FieldTable::recordFields() const {
  int n = 0;
  for (const Entry& e : entries_) n = std::max(n, e.spec.recordPosition);
  std::vector<std::string> fields(static_cast<size_t>(n));
  for (const Entry& e : entries_)
    if (e.spec.recordPosition > 0) fields[static_cast<size_t>(e.spec.recordPosition - 1)] = read(e).toStdString();
  return fields;
}

void FieldTable::restore(const std::vector<std::string>& fields) const {
  for (const Entry& e : entries_) {
    const int p = e.spec.recordPosition;
    if (p <= 0) continue;
    const std::string text = p < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(p)] : std::string();
    write(e, QString::fromStdString(text));
  }
}

std::optional<QString> listedEntry(const QStringList& entries, const QString& typed) {
  auto key = [](const QString& t) {
    QString k;
    for (const QChar c : t)
      if (!c.isSpace()) k += c.toLower();
    return k;
  };
  const QString wanted = key(typed);
  for (const QString& e : entries)
    if (key(e) == wanted) return e;
  return std::nullopt;
}

QStringList comboEntries(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

std::optional<FieldProblem> FieldTable::store() const {
  for (const Entry& e : entries_) {
    if (!e.spec.options.store) continue;
    const bool stored = e.spec.options.store(read(e));
    const bool judged = e.widget->isEnabled() && e.widget->isVisibleTo(e.widget->window());
    if (!stored && judged) return FieldProblem{e.spec.objectName, e.spec.options.caption};
  }
  return std::nullopt;
}

bool FieldTable::readInputs() const {
  const auto problem = store();
  if (!problem) return true;
  showInputError();
  QWidget* w = entry(problem->objectName).widget;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  return false;
}

std::optional<FieldProblem> FieldTable::unsavable() const {
  for (const Entry& e : entries_) {
    if (e.spec.recordPosition <= 0) continue;
    for (const QChar c : read(e))
      if (c.unicode() < 0x20 || c.unicode() == 0x7f) return FieldProblem{e.spec.objectName, e.spec.options.caption};
  }
  return std::nullopt;
}

namespace detail {

QLabel* findResultLabel(QWidget& window, const char* objectName) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(objectName));
  if (!label) throw std::logic_error(std::string("result table: no label ") + objectName);
  return label;
}

void writeResultLabel(QLabel* label, const std::string& utf8, std::optional<bool> failed) {
  label->setText(QString::fromStdString(utf8));
  if (failed) setVerdictColour(label, *failed);
}

QLabel* ratioLabel(QLabel* verdict, const QString& verdictCaption) {
  const QString name = verdict->objectName() + QStringLiteral("_ratio");
  QWidget* parent = verdict->parentWidget();
  if (auto* existing = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly)) return existing;
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(verdict->font());
  const QFontMetrics fm(label->font());
  const int width = fm.horizontalAdvance(QStringLiteral("应力比 >99.99")) + 4;
  label->setGeometry(verdict->x() + verdict->width() + 4, verdict->y(), width, verdict->height());
  // A layout that takes the label keeps room for its widest text: a ratio is never cut short.
  label->setMinimumWidth(width);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setVisible(verdict->isVisibleTo(parent));
  describeResult(label, verdictCaption);
  return label;
}

void writeRatioLabel(QLabel* label, const CheckLine* line) {
  if (!line) {
    label->clear();
    return;
  }
  label->setText(QStringLiteral("应力比 ") + QString::fromStdString(ratioText(line->ratio)));
  setVerdictColour(label, line->failed);
}

}  // namespace detail

void describeResult(QWidget* label, const QString& caption, const QString& unit) {
  static const bool installed = [] {
    QAccessible::installFactory(resultFactory);
    return true;
  }();
  (void)installed;
  label->setProperty(kCaptionProperty, caption);
  label->setProperty(kUnitProperty, unit);
}

}  // namespace ostrel::ui
