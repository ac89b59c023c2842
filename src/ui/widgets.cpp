#include "ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "data/strength.h"
#include "ui/form.h"

namespace ostrel::ui {

QLineEdit* textBox(const char* objectName, int width) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(objectName));
  if (width > 0) e->setFixedWidth(width);
  selectAllOnFocus(e);
  return e;
}

QComboBox* comboBox(const char* objectName, bool editable, const QStringList& items, int width) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(objectName));
  c->setEditable(editable);
  // A typed value is used as typed; it never joins the list.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  if (width > 0) c->setFixedWidth(width);
  return c;
}

QLabel* caption(const QString& text, QWidget* buddy, const char* objectName) {
  auto* l = new QLabel(text);
  if (objectName) l->setObjectName(QString::fromLatin1(objectName));
  if (buddy) l->setBuddy(buddy);
  return l;
}

QLabel* resultLabel(const char* objectName, int minimumWidth) {
  auto* l = new ResultLabel;
  l->setObjectName(QString::fromLatin1(objectName));
  l->setMinimumWidth(minimumWidth);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QPushButton* button(const char* objectName, const QString& text) {
  auto* b = new QPushButton(text);
  b->setObjectName(QString::fromLatin1(objectName));
  return b;
}

QRadioButton* optionButton(const char* objectName, const QString& text) {
  auto* b = new QRadioButton(text);
  b->setObjectName(QString::fromLatin1(objectName));
  return b;
}

QCheckBox* checkBox(const char* objectName, const QString& text) {
  auto* b = new QCheckBox(text);
  b->setObjectName(QString::fromLatin1(objectName));
  return b;
}

QGroupBox* frame(const char* objectName, const QString& title) {
  auto* g = new QGroupBox(title);
  g->setObjectName(QString::fromLatin1(objectName));
  return g;
}

QComboBox* gradeList(const char* objectName, int width) {
  QStringList grades;
  for (const std::string& g : steelGrades()) grades << QString::fromStdString(g);
  return comboBox(objectName, false, grades, width);
}

void setListedText(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  if (combo->isEditable()) {
    combo->setCurrentIndex(index);
    combo->setEditText(text);
  } else {
    combo->setCurrentIndex(index);
  }
}

void ResultLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  const QRect area = contentsRect().adjusted(2, 0, -2, 0);
  QFont f = font();
  while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(text()) > area.width())
    f.setPointSizeF(f.pointSizeF() - 0.5);
  p.setFont(f);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(area, static_cast<int>(alignment()), text());
}

void onChecked(QRadioButton* option, QObject* context, std::function<void()> f) {
  QObject::connect(option, &QRadioButton::toggled, context, [f = std::move(f)](bool on) {
    if (on) f();
  });
}

}  // namespace ostrel::ui
