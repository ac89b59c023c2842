#include "ui/windows.h"

#include <QCoreApplication>
#include <cstdlib>

namespace ostrel::ui {
namespace {
void (*g_quitHandler)() = nullptr;
}

void quitProgram() {
  if (g_quitHandler) {
    g_quitHandler();
    return;
  }
  // Leave without closing (and so without asking) any window.
  std::_Exit(0);
}

void setQuitHandler(void (*handler)()) { g_quitHandler = handler; }

}  // namespace ostrel::ui
