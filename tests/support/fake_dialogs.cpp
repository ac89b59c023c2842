#include "support/fake_dialogs.h"

namespace ostrel::ui {

FakeDialogs::FakeDialogs() { setDialogs(this); }
FakeDialogs::~FakeDialogs() { setDialogs(nullptr); }

Answer FakeDialogs::message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                            Answer defaultButton) {
  messages.push_back({text, title, buttons, icon, defaultButton});
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty()) return defaultButton;
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

QString FakeDialogs::openFileName(const QString& filter, int index) {
  fileFilters.push_back(filter);
  fileFilterIndexes.push_back(index);
  if (openPaths.empty()) return QString();
  QString p = openPaths.front();
  openPaths.pop_front();
  return p;
}

QString FakeDialogs::saveFileName(const QString& filter, int index) {
  fileFilters.push_back(filter);
  fileFilterIndexes.push_back(index);
  if (savePaths.empty()) return QString();
  QString p = savePaths.front();
  savePaths.pop_front();
  return p;
}

void FakeDialogs::printWindow(QWidget&) { ++prints; }
void FakeDialogs::openExternally(const QString& url) { opened.push_back(url); }

}  // namespace ostrel::ui
