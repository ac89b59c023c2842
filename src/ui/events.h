#pragma once
// Key and focus events the windows share.
#include <functional>

class QObject;
class QPushButton;
class QWidget;

namespace ostrel::ui {

// Enter or Return in watched presses button and goes no further: a list's edit box does not pick
// the item of the typed text, a text box does not take the key.
void pressOnEnter(QWidget* watched, QPushButton* button);

// Runs handler when the field loses the focus to another control of its window. The focus going to
// a message box, another window or a popup is not leaving the field, or every warning box a
// handler shows would raise the next one. Returns the watcher (owned by the field); a window that
// must not react while it is taken apart deletes it first.
QObject* onFieldLeft(QWidget* field, std::function<void()> handler);

}  // namespace ostrel::ui
