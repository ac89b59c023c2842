#pragma once
// The suite's about window: title, version, description, editor's note and the contact links (mail,
// web site, forum), which change colour and size under the mouse.
#include <QDialog>

#include "ui/window_setup.h"

class QLabel;

namespace ostrel {
namespace ui {
class LinkLabel;
}

class collect_frmAbout final : public QDialog {
  Q_OBJECT
 public:
  explicit collect_frmAbout(QWidget* parent = nullptr);
  collect_frmAbout(const collect_frmAbout&) = delete;
  collect_frmAbout& operator=(const collect_frmAbout&) = delete;

  void Label2_Click();
  void Label6_Click();
  void Label7_Click();
  // Mouse over a link: that label 10 point dark red. Over the background: all three 9 point blue.
  void link_MouseMove(ui::LinkLabel* link);
  void Form_MouseMove();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void load();
  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  ui::LinkLabel* Label2_ = nullptr;
  ui::LinkLabel* Label6_ = nullptr;
  ui::LinkLabel* Label7_ = nullptr;
  ui::LinkGroup links_;
};

// Contact values of the suite (kept here so the about window and its tests agree).
inline constexpr const char16_t* kContactMail = u"support@ostrel.example";
inline constexpr const char16_t* kContactWeb = u"https://www.ostrel.example/";
inline constexpr const char16_t* kContactForum = u"https://forum.ostrel.example/";

}  // namespace ostrel
