#pragma once
// The program speaks Chinese in Qt's own dialogs too (message-box buttons, the file dialogs), whatever
// the desktop's language: Qt's Simplified Chinese translation is loaded at start-up.

namespace ostrel::ui {

// Installs Qt's "qtbase_zh_CN" translation into the running application (call after the
// QApplication exists). Returns whether it was found and installed; without it Qt's English texts
// stay. Calling it again does nothing more.
bool installChineseTranslations();

}  // namespace ostrel::ui
