#pragma once
// The launcher: a grid of buttons, the menus and the toolbar that open the sub-program windows. It
// keeps no state of its own; the recent-projects list is the user's settings. The exit button and
// menu item end the program at once; the close box closes only the launcher (the program ends with
// its last window).
#include <QMainWindow>

#include "app/modules.h"

class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPushButton;
class QToolBar;

namespace ostrel {

class collect_Form1 final : public QMainWindow {
  Q_OBJECT
 public:
  explicit collect_Form1(QWidget* parent = nullptr);
  collect_Form1(const collect_Form1&) = delete;
  collect_Form1& operator=(const collect_Form1&) = delete;

  // The toolbar's ButtonClick: compares the key with the seven keys, exactly and case-sensitively.
  void Toolbar1_ButtonClick(const QString& key);
  // The items of "其他(&O)" are disabled; were one clicked, it would only say so.
  void others_Click();
  // Rebuilds "最近打开的工程(&R)" from the list (done each time the file menu opens).
  void refreshRecentMenu();

 protected:
  // A project file (.kvr) dragged from the desktop onto the launcher opens in its calculator.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildButtons();
  void buildMenus();
  void buildToolbar();
  void open(Module m);

  QMenu* recent_ = nullptr;
};

}  // namespace ostrel
