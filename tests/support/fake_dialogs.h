#pragma once
// A recording stand-in for the dialogs service: every message, file dialog, print and external open
// is recorded, and answers come from a script (queues), defaulting to the default button, an empty
// path (cancel) and no print.
#include <QString>
#include <deque>
#include <vector>

#include "ui/dialogs.h"

namespace ostrel::ui {

struct RecordedMessage {
  QString text;
  QString title;
  Buttons buttons;
  Icon icon;
  Answer defaultButton;
};

class FakeDialogs final : public Dialogs {
 public:
  FakeDialogs();            // installs itself as the service
  ~FakeDialogs() override;  // restores the real service

  Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon, Answer defaultButton) override;
  QString openFileName(const QString& filter, int index) override;
  QString saveFileName(const QString& filter, int index) override;
  void printWindow(QWidget& window) override;
  void openExternally(const QString& url) override;

  // Scripted answers, consumed in order.
  std::deque<Answer> answers;
  std::deque<QString> openPaths;
  std::deque<QString> savePaths;

  std::vector<RecordedMessage> messages;
  std::vector<QString> fileFilters;
  std::vector<int> fileFilterIndexes;
  std::vector<QString> opened;
  int prints = 0;

  const RecordedMessage& lastMessage() const { return messages.back(); }
};

}  // namespace ostrel::ui
