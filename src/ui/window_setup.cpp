#include "ui/window_setup.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "ui/form.h"

namespace ostrel::ui {
namespace {

QRect workArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void setDefaultButton(QPushButton* button) {
  button->setAutoDefault(true);
  button->setDefault(true);
}

void setCancelButton(QWidget& window, QAbstractButton* button) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, button, [button] {
    if (button->isEnabled() && button->isVisible()) button->click();
  });
}

void closeOnEscape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void setFixedDialogFrame(QWidget& window, QSize size) {
  window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  if (!size.isValid()) {
    window.adjustSize();
    size = window.sizeHint();
  }
  window.setFixedSize(size);
}

void setFixedWindowFrame(QWidget& window, QSize size) {
  window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(size);
}

void moveToTopLeft(QWidget& window) {
  const QRect area = workArea(window);
  if (area.isValid()) window.move(area.topLeft());
}

void centreOnScreen(QWidget& window) {
  const QRect area = workArea(window);
  if (area.isValid()) window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void LinkGroup::add(LinkLabel* link) {
  links_.push_back(link);
  QObject::connect(link, &LinkLabel::hovered, link, [this, link] { hover(link); });
}

void LinkGroup::hover(LinkLabel* link) const {
  link->setFont(namedFont(look_.family, look_.hoverPoints));
  setTextColour(link, look_.hoverColour);
}

void LinkGroup::rest() const {
  for (LinkLabel* link : links_) {
    link->setFont(namedFont(look_.family, look_.restPoints));
    setTextColour(link, look_.restColour);
  }
}

}  // namespace ostrel::ui
