#pragma once
// Window lifetime: every sub-program window exists at most once. openWindow<T>() creates it on first
// use (its constructor runs load(), so defaults are set), shows it modeless and brings it to the
// front; opened again it shows the same window with what it holds. Windows are WA_DeleteOnClose, so
// closing unloads them and the next opening loads afresh.
#include <QPointer>
#include <QWidget>

namespace ostrel::ui {

template <class T>
QPointer<T>& windowSlot() {
  static QPointer<T> slot;
  return slot;
}

// The loaded instance, or nullptr.
template <class T>
T* findWindow() {
  return windowSlot<T>().data();
}

// Creates the window if it is not loaded, without showing it (a caller may write into its controls
// before it appears).
template <class T>
T* loadWindow() {
  auto& slot = windowSlot<T>();
  if (!slot) {
    slot = new T();
    slot->setAttribute(Qt::WA_DeleteOnClose, true);
  }
  return slot.data();
}

template <class T>
T* openWindow() {
  T* w = loadWindow<T>();
  w->show();
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
  return w;
}

// Ends the program at once: no window's close handling runs, nothing is asked.
void quitProgram();
// Tests replace what "end the program" does.
void setQuitHandler(void (*handler)());

}  // namespace ostrel::ui
