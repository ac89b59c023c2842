#include "ui/events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace ostrel::ui {
namespace {

class EnterPresses final : public QObject {
 public:
  EnterPresses(QObject* parent, QPushButton* button) : QObject(parent), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        button_->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPushButton* button_;
};

class FieldLeft final : public QObject {
 public:
  FieldLeft(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) handler_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void pressOnEnter(QWidget* watched, QPushButton* button) {
  watched->installEventFilter(new EnterPresses(watched, button));
}

QObject* onFieldLeft(QWidget* field, std::function<void()> handler) {
  auto* watcher = new FieldLeft(field, std::move(handler));
  field->installEventFilter(watcher);
  return watcher;
}

}  // namespace ostrel::ui
