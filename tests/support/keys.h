#pragma once
// Key presses for window tests, delivered as the keyboard delivers them: first as a shortcut (so
// access keys, Esc and other shortcuts of the window fire), otherwise to the widget itself.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Qt's own entry for a key that may be a shortcut (exported by QtGui; the test library uses it).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace ostrel::test {

// Makes window the active window, as a click on it would; shortcuts only reach the active window.
inline bool activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QApplication::processEvents();
  return QApplication::activeWindow() == window;
}

// The text a keyboard sends with key: what an editor would type.
inline QString keyText(Qt::Key key, Qt::KeyboardModifiers mods) {
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QString();
  switch (key) {
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    default:
      break;
  }
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    const QChar c(static_cast<char16_t>(key));
    return QString(mods & Qt::ShiftModifier ? c : c.toLower());
  }
  return QString();
}

// One press and release of key on widget (the focus widget of an active window, normally); the text
// is the keyboard's own unless given.
inline void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     QString text = QString()) {
  if (text.isNull()) text = keyText(key, mods);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  if (!qt_sendShortcutOverrideEvent(widget, press.timestamp(), key, mods, text, false, 1))
    QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(widget, &release);
}

// Runs the event loop until done() or timeoutMs passed; an access key clicks its button only after
// the button's short pressed-look delay.
template <class Done>
bool waitUntil(Done&& done, int timeoutMs = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace ostrel::test
