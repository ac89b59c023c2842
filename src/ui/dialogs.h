#pragma once
// The one process-wide seam between windows and the desktop: message boxes, file dialogs, printing
// and opening mail or web addresses. Windows never call QMessageBox or QFileDialog directly, so tests
// replace this service with a recording fake (tests/support/fake_dialogs.h).
#include <QString>
#include <functional>

#include "common/outcome.h"

class QWidget;

namespace ostrel::ui {

struct BookHeader;

enum class Icon { None, Information, Exclamation, Stop, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // text uses carriage returns (code 13) as line breaks; an empty title shows "Ostrel".
  virtual Answer message(const QString& text, const QString& title = QString(), Buttons buttons = Buttons::Ok,
                         Icon icon = Icon::None, Answer defaultButton = Answer::Ok) = 0;
  // filter written as description|pattern pairs: "Kelvra_Files(*.kvr)|*.kvr|"; index counts from 1.
  // Empty result: the user cancelled.
  virtual QString openFileName(const QString& filter, int index = 1) = 0;
  virtual QString saveFileName(const QString& filter, int index = 1) = 0;
  // Prints the image of the window on the default printer.
  virtual void printWindow(QWidget& window) = 0;
  // Opens a mail address ("mailto:...") or a web address with the system's program.
  virtual void openExternally(const QString& url) = 0;
  // Lets the user edit the header names of a calculation book; false: cancelled. A service without a
  // dialog of its own takes the names as they stand.
  virtual bool editBookHeader(BookHeader& header) {
    (void)header;
    return true;
  }
};

// The service in use. By default the real one (message boxes and dialogs on screen).
Dialogs& dialogs();
// Replaces the service (tests); nullptr restores the real one. The caller keeps ownership.
void setDialogs(Dialogs* replacement);

// What the real service's printWindow does: the window's image on the default printer, scaled to the
// page. When there is no printer or the printer cannot print, the user is told (ui/files.h
// showPrintFailure) and false is returned.
bool printWindowImage(QWidget& window);

// "Kelvra_Files(*.kvr)|*.kvr|" -> "Kelvra_Files(*.kvr)" list for QFileDialog: a description that
// already ends in its bracketed pattern is kept as written; otherwise " (pattern)" is added.
QString qtFilterFromPattern(const QString& pattern);
// The extension a save dialog adds to a typed name under a Qt filter: "Kelvra_Files(*.kvr)" -> "kvr";
// none for "*" or "*.*" patterns.
QString defaultSuffixOf(const QString& qtFilter);

// The answer to input for which the check defines no result: "输入数据有误！", title "注意".
void showInputError();

// A message of a computation (common/outcome.h) in a message box with its title and icon.
Answer showMessage(const Message& m);

// How a window shows a check's outcome, the same in every window: input error -> "输入数据有误！" and
// the results stay; otherwise writeResults(result), then the outcome's messages in order. Returns
// whether the results were written.
template <class Result, class Write>
bool showOutcome(const Outcome<Result>& outcome, Write&& writeResults) {
  if (!outcome.ok()) {
    showInputError();
    return false;
  }
  writeResults(outcome.result);
  for (const Message& m : outcome.messages) showMessage(m);
  return true;
}

}  // namespace ostrel::ui
