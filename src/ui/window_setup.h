#pragma once
// The habits every window shares, written once: which button Enter and Esc press, how link labels
// look under the mouse, the window's frame and where it first appears.
//
//   ui::setDefaultButton(ok);                 // Enter presses it (a focused button takes Enter itself)
//   ui::setCancelButton(*this, ok);           // Esc anywhere in the window presses it
//   ui::setFixedDialogFrame(*this, {404, 382});
//   links_.add(Label2_); links_.rest();       // hover: 10 pt dark red; at rest: 9 pt blue
#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace ostrel::ui {

class LinkLabel;

// Enter or Return in the window presses button, unless the focus is on another button.
void setDefaultButton(QPushButton* button);
// Esc anywhere in the window presses button (the described cancel button).
void setCancelButton(QWidget& window, QAbstractButton* button);
// Esc anywhere in the window closes it, for windows whose cancel action is closing.
void closeOnEscape(QWidget& window);

// A fixed dialog frame: title and close box, no minimize or maximize button, not resizable; an
// empty size keeps the window's own size hint.
void setFixedDialogFrame(QWidget& window, QSize size = QSize());
// A calculator window's fixed border: title, minimize and close boxes, no maximize, not resizable.
void setFixedWindowFrame(QWidget& window, QSize size);

// Where a window first appears: the top-left corner of the screen's work area, or its centre.
void moveToTopLeft(QWidget& window);
void centreOnScreen(QWidget& window);

// The look of link labels: under the mouse (or with the focus) one link is drawn in its hover font
// and colour; moving over the window's background returns all of them to rest.
struct LinkLook {
  QString family = QStringLiteral("宋体");
  double restPoints = 9;
  QColor restColour = QColor(0x00, 0x00, 0xFF);  // &H00FF0000&
  double hoverPoints = 10;
  QColor hoverColour = QColor(0xC0, 0x00, 0x00);  // &H000000C0&
};

class LinkGroup {
 public:
  explicit LinkGroup(LinkLook look = {}) : look_(std::move(look)) {}
  LinkGroup(const LinkGroup&) = delete;
  LinkGroup& operator=(const LinkGroup&) = delete;
  // Adds a link; its hover look follows the mouse and the focus from now on.
  void add(LinkLabel* link);
  void hover(LinkLabel* link) const;
  void rest() const;
  const std::vector<LinkLabel*>& links() const { return links_; }

 private:
  LinkLook look_;
  std::vector<LinkLabel*> links_;
};

}  // namespace ostrel::ui
