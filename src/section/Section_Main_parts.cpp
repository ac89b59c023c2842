/*
 * Builds the named controls of the section window's tabs and ties each value label to the caption
 * and unit of its row. addValueRow places caption, value and unit on one grid row and stores
 * dynamic properties on both labels: the caption holds a pointer to its value label and the unit,
 * and the value holds the trimmed caption and unit. setCaption reads the caption's properties to
 * rename its value for a screen reader. valueCaption reads the value's properties so result tables
 * can be built over labels already laid out, which means addValueRow must run first.
 */
#include "section/Section_Main_parts.h"

#include <QVariant>
#include <algorithm>

#include "ui/fields.h"
#include "ui/form.h"

namespace ostrel::section::section_form {
namespace {
// On a caption label: its value label, stored as a QObject pointer, and the trimmed unit of its
// row.
const char* const kValueProperty = "ostrelCaptionOf";
const char* const kUnitProperty = "ostrelCaptionUnit";
// On a value label: the caption and unit of its row.
const char* const kRowCaptionProperty = "ostrelRowCaption";
const char* const kRowUnitProperty = "ostrelRowUnit";
}  // namespace

// A null name leaves the objectName unset; headings and unit labels are made this way, so
// findChild cannot reach them by name.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  return l;
}

// The minimum height keeps an empty panel visible before any value is written, and mouse selection
// lets the user copy a shown value.
QLabel* makeValue(QWidget* parent, const char* name, int minWidth) {
  auto* l = makeLabel(parent, name, QString());
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(minWidth);
  l->setMinimumHeight(18);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// The accessible name is set only from a non-empty tooltip; the width is fixed rather than a
// minimum.
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& toolTip, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setToolTip(toolTip);
  if (!toolTip.isEmpty()) e->setAccessibleName(toolTip);
  e->setFixedWidth(width);
  e->setAlignment(Qt::AlignCenter);
  ui::selectAllOnFocus(e);
  return e;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

QListWidget* makeList(QWidget* parent, const char* name, const std::vector<std::string>& rows) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  for (const std::string& row : rows) list->addItem(ui::q(row));
  return list;
}

// Returns the row of the first selected item. With SingleSelection there is at most one, and the
// result is -1 when nothing is selected.
int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Every label made here is parented to the grid's parentWidget, so the grid must already be
// installed on a widget. Example: col 3 fills columns 3, 4 and 5.
QLabel* addValueRow(QGridLayout* grid, int row, int col, const QString& caption, const char* valueName,
                    const QString& unit, const char* captionName, QLabel** captionLabel) {
  QWidget* parent = grid->parentWidget();
  auto* cap = makeLabel(parent, captionName, caption);
  if (captionLabel) *captionLabel = cap;
  cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* value = makeValue(parent, valueName);
  // A screen reader reads the caption, the value and the unit together.
  ui::describeResult(value, caption.trimmed(), unit.trimmed());
  value->setProperty(kRowCaptionProperty, caption.trimmed());
  value->setProperty(kRowUnitProperty, unit.trimmed());
  cap->setProperty(kValueProperty, QVariant::fromValue<QObject*>(value));
  cap->setProperty(kUnitProperty, unit.trimmed());
  grid->addWidget(cap, row, col);
  grid->addWidget(value, row, col + 1);
  // The test uses the untrimmed unit, so a unit of spaces still gets a label.
  if (!unit.isEmpty()) grid->addWidget(makeLabel(parent, nullptr, unit), row, col + 2);
  return value;
}

// A label that was not made by addValueRow has no value property, so only its text changes. The
// stored unit is kept and the row unit on the value is not touched.
void setCaption(QLabel* caption, const QString& text) {
  caption->setText(text);
  if (auto* value = qobject_cast<QWidget*>(caption->property(kValueProperty).value<QObject*>())) {
    ui::describeResult(value, text.trimmed(), caption->property(kUnitProperty).toString());
    value->setProperty(kRowCaptionProperty, text.trimmed());
  }
}

// Finds the first descendant with that objectName. The result is an empty pair when there is none,
// and empty strings when the label lacks the properties.
std::pair<QString, QString> valueCaption(QWidget* window, const char* valueName) {
  const auto* l = window->findChild<QLabel*>(QString::fromLatin1(valueName));
  if (!l) return {};
  return {l->property(kRowCaptionProperty).toString(), l->property(kRowUnitProperty).toString()};
}

}  // namespace ostrel::section::section_form
