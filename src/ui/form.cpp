#include "ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>

#include "common/numtext.h"
#include "ui/clock.h"
#include "ui/fonts.h"

namespace ostrel::ui {
namespace {

class FocusFilter final : public QObject {
 public:
  FocusFilter(QObject* parent, QEvent::Type type, std::function<void()> handler)
      : QObject(parent), type_(type), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_ && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void()> handler_;
};

}  // namespace

QString displayText(const std::string& utf8WithCr) {
  QString t = QString::fromStdString(utf8WithCr);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

void selectAllOnFocus(QLineEdit* edit) {
  QPointer<QLineEdit> guarded(edit);
  onFocusIn(edit, [guarded] {
    // Select after the focus event has settled, or the click that gave the focus clears it again.
    QTimer::singleShot(0, guarded, [guarded] {
      if (guarded) guarded->selectAll();
    });
  });
}

void onFocusOut(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new FocusFilter(widget, QEvent::FocusOut, std::move(handler)));
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new FocusFilter(widget, QEvent::FocusIn, std::move(handler)));
}

bool holdsNumber(const QString& text) { return readNumber(text.toStdString()).has_value(); }

QString breakAtBlankRuns(const QString& text) {
  static const QRegularExpression run(QStringLiteral(" {3,}"));
  return QString(text).replace(run, QStringLiteral("\n"));
}

void setLocked(QLineEdit* edit, bool locked) {
  edit->setReadOnly(locked);
  QPalette pal = edit->palette();
  if (locked) {
    pal.setColor(QPalette::Base, edit->palette().color(QPalette::Window));
  } else {
    pal.setColor(QPalette::Base, QApplication::palette(edit).color(QPalette::Base));
  }
  edit->setPalette(pal);
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::Text, colour);
  pal.setColor(QPalette::ButtonText, colour);
  widget->setPalette(pal);
}

void setLinkColours(QWidget* link, const QColor& text, const QColor& ground) {
  QPalette pal = link->palette();
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Window, ground);
  link->setPalette(pal);
}

void setVerdictColour(QWidget* widget, bool failed) { setTextColour(widget, failed ? kFailColour : kPassColour); }

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

void installStatusBar(QMainWindow& window, const QString& edition, const QString& title) {
  QStatusBar* bar = window.statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  const QString texts[] = {QStringLiteral("程序运行中..."), currentDateText(), currentTimeText(), edition,
                           QStringLiteral("Kelvra之") + title};
  const int stretch[] = {1, 0, 0, 0, 1};
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(texts[i], bar);
    panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (i == 0 || i == 3 || i == 4) panel->setToolTip(texts[i]);
    bar->addWidget(panel, stretch[i]);
  }
}

QFont namedFont(const QString& family, double pointSize, bool bold) {
  // The named fonts ("宋体", "华文细黑", ...) are used where installed; elsewhere the default font
  // stays, and Qt's own fallback finds the installed CJK font. Asking for a missing family on every
  // control costs a font-substitution search each time, so each family is looked up once.
  static QHash<QString, bool> installed;
  auto it = installed.find(family);
  if (it == installed.end()) it = installed.insert(family, isInstalledFamily(family));
  QFont font;
  if (it.value()) font.setFamily(family);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

bool isInstalledFamily(const QString& family) {
#ifdef Q_OS_WIN
  // Windows names a font both in English and in the system's language ("SimSun", "宋体"); the
  // second is known to Qt only as an alias, and resolving it there is cheap.
  return QFontDatabase::hasFamily(family);
#else
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
#endif
}

void setComboText(QComboBox* combo, const QString& text) {
  if (combo->isEditable()) {
    combo->setEditText(text);
    return;
  }
  const int index = combo->findText(text);
  combo->setCurrentIndex(index);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  event->accept();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((focusPolicy() & Qt::TabFocus) && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    emit clicked();
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  emit hovered();
  QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  emit left();
  QLabel::focusOutEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  emit hovered();
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  emit left();
  QLabel::leaveEvent(event);
}

}  // namespace ostrel::ui
