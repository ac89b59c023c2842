// The keyboard reaches the about link: a Tab stop that Enter or Space opens.
#include <QApplication>

#include "anchor/anchor_window_fixture.h"
#include "support/keys.h"
#include "ui/form.h"

namespace ostrel::anchor {
namespace {

TEST_F(AnchorWindowTest, TabReachesTheAboutLinkAndEnterOpensIt) {
  ASSERT_TRUE(test::activate(w));
  int opened = 0;
  Anchor_Main::openAbout = [&opened] { ++opened; };
  struct Reset {
    ~Reset() { Anchor_Main::openAbout = nullptr; }
  } reset;
  auto* link = child<ui::LinkLabel>("Label15");
  edit("Text5")->setFocus(Qt::TabFocusReason);
  bool reached = false;
  for (int i = 0; i < 60 && !reached; ++i) {
    test::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    reached = QApplication::focusWidget() == link;
  }
  ASSERT_TRUE(reached);
  test::pressKey(link, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
  test::pressKey(link, Qt::Key_Space);
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace ostrel::anchor
