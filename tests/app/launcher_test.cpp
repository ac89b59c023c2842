/*
 * Checks the launcher on its own: the caption, place and size of each button, the two ways to
 * exit, that windows opened from it exist once, the toolbar's keys, the disabled menu items, and
 * the about windows with their links and hover styling. Quitting goes through a handler that the
 * fixture replaces with a counter, so an exit can be tested without ending the test program.
 * Messages and opened links go to fake dialogs, which the tests read back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "app/about_windows.h"
#include "app/collect_Form1.h"
#include "app/collect_frmAbout.h"
#include "support/fake_dialogs.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// A global, so the capture-less lambda installed in SetUp can reach it. It is reset before every
// test.
int g_quits = 0;

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    g_quits = 0;
    ui::setQuitHandler([] { ++g_quits; });
  }
  void TearDown() override {
    // The handler is removed first, so later tests do not call this test's counter.
    ui::setQuitHandler(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ui::FakeDialogs fake;
  collect_Form1 launcher;

  // Returns null when no action of that object name exists, so the tests assert on the result.
  QAction* action(const char* name) { return launcher.findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(Launcher, ButtonsSitInTheirGridWithTheirCaptions) {
  struct B {
    const char* name;
    const char16_t* caption;
    int x, y;
  };
  // The grid has columns at x 32, 168 and 304, each 136 apart, and rows at y 28, 92 and 156, each
  // 64 apart. The exit button stands alone below, at 304, 228.
  const B buttons[] = {{"Command1", u"简支梁设计", 32, 28},      {"Command2", u"截面特性", 168, 28},
                       {"Command3", u"节点设计", 304, 28},       {"Command7", u"单跨梁设计", 32, 92},
                       {"Command4", u"锚栓设计", 168, 92},       {"Command6", u"基础设计", 304, 92},
                       {"Command8", u"插入法求值", 32, 156},     {"Command9", u"组合梁", 168, 156},
                       {"Command10", u"钢管混凝土柱", 304, 156}, {"Command5", u"退出", 304, 228}};
  for (const auto& b : buttons) {
    auto* button = launcher.findChild<QPushButton*>(QString::fromLatin1(b.name));
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), QString::fromUtf16(b.caption));
    EXPECT_EQ(button->pos(), QPoint(b.x, b.y)) << b.name;
    EXPECT_EQ(button->width(), 105);
    EXPECT_EQ(button->font().pointSizeF(), 12.0);
  }
  // Only the exit button's height is checked; every button's width is checked in the loop.
  EXPECT_EQ(launcher.findChild<QPushButton*>(QStringLiteral("Command5"))->height(), 33);
  EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Kelvra (Ostrel)"));
}

TEST_F(Launcher, ExitButtonAndMenuEndTheProgramAtOnce) {
  launcher.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  // Exactly one quit per request and no message at the end: the program ends at once, with no
  // confirmation.
  EXPECT_EQ(g_quits, 1);
  action("exit")->trigger();
  EXPECT_EQ(g_quits, 2);
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Launcher, OpeningTheSameWindowTwiceKeepsOneInstance) {
  action("about")->trigger();
  auto* first = ui::findWindow<collect_frmAbout>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  action("about")->trigger();
  EXPECT_EQ(ui::findWindow<collect_frmAbout>(), first);
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("collect_frmAbout")) ++count;
  EXPECT_EQ(count, 1);
  // Closing unloads it; the next opening creates it afresh.
  first->close();
  // The closed about window is deleted here, so findWindow must report none.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<collect_frmAbout>(), nullptr);
}

TEST_F(Launcher, ToolbarKeysCompareExactly) {
  const int before = QApplication::topLevelWidgets().size();
  // Keys are compared exactly: the lower-case "beam", an unknown key and an empty key open
  // nothing, so the top-level count stays the same.
  launcher.Toolbar1_ButtonClick(QStringLiteral("beam"));
  launcher.Toolbar1_ButtonClick(QStringLiteral("Unknown"));
  launcher.Toolbar1_ButtonClick(QString());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  auto* bar = launcher.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  QStringList keys;
  // Read from each action's data in toolbar order, giving seven keys.
  for (QAction* a : bar->actions()) keys << a->data().toString();
  EXPECT_EQ(keys, QStringList({QStringLiteral("Beam"), QStringLiteral("Section"), QStringLiteral("Joint"),
                               QStringLiteral("Anchor"), QStringLiteral("Foundation"), QStringLiteral("SingleBeam"),
                               QStringLiteral("Evaluation")}));
}

TEST_F(Launcher, OtherItemsAreDisabledAndExplainThemselves) {
  // The menu items are looked up by these names as they stand.
  for (const char* name : {"cdrom", "srceenchief"}) {
    QAction* a = action(name);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isEnabled());
  }
  EXPECT_EQ(action("SteelConcrete")->text(), QStringLiteral("组合柱(T)"));
  // Calling the handler directly must show one information message with an OK button and nothing
  // else.
  launcher.others_Click();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.lastMessage().text, QStringLiteral("抱歉，此部分还未完成。"));
  EXPECT_EQ(fake.lastMessage().title, QStringLiteral("...."));
  EXPECT_EQ(fake.lastMessage().buttons, ui::Buttons::Ok);
  EXPECT_EQ(fake.lastMessage().icon, ui::Icon::Information);
}

TEST_F(Launcher, AboutWindowLinksOpenThroughTheDialogsService) {
  action("about")->trigger();
  auto* about = ui::findWindow<collect_frmAbout>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), QStringLiteral("关于 Kelvra Ostrel"));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("版本  2007-06-01"));
  // Clicking either link goes through the dialogs service, which the fake records, instead of
  // going to the system.
  QTest::mouseClick(about->findChild<ui::LinkLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
  QTest::mouseClick(about->findChild<ui::LinkLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
  ASSERT_EQ(fake.opened.size(), 2u);
  EXPECT_TRUE(fake.opened[0].startsWith(QStringLiteral("mailto:")));
  EXPECT_TRUE(fake.opened[1].startsWith(QStringLiteral("https://")));

  auto* link = about->findChild<ui::LinkLabel*>(QStringLiteral("Label6"));
  // Entering the second link enlarges its font to 10 pt and turns it dark red. A mouse move over
  // the about window itself sets it back to 9 pt blue.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(link, &enter);
  EXPECT_EQ(link->font().pointSizeF(), 10.0);
  EXPECT_EQ(ui::textColour(link), QColor(0xC0, 0, 0));
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), about->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(about, &move);
  EXPECT_EQ(link->font().pointSizeF(), 9.0);
  EXPECT_EQ(ui::textColour(link), QColor(0, 0, 0xFF));
}

TEST_F(Launcher, SubprogramAboutOpensItsVersionHistory) {
  auto* about = ui::openWindow<Joint_frmAbout0>();
  EXPECT_EQ(about->windowTitle(), QStringLiteral("关于本程序..."));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
            QStringLiteral("本程序适用于各类刚性拼接节点。\n主要验算内容： 螺栓抗拉强度、螺栓抗滑移\n"
                           "端板厚度、节点域剪应力、\n构件腹板抗拉强度\n目前只适用于螺栓排数为 2-10 排的节点。"));
  // Emitting clicked directly stands for a click on the version label and must open the version
  // history window.
  about->findChild<ui::LinkLabel*>(QStringLiteral("lblVersion"))->clicked();
  auto* history = ui::findWindow<Joint_Edition>();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->windowTitle(), QStringLiteral("版本信息"));
  EXPECT_EQ(history->findChild<QLabel*>(QStringLiteral("Label2_4"))->text(),
            QStringLiteral("版本：1.30   03.12.03   增加保存工程、打开工程的操作"));
}

}  // namespace
}  // namespace ostrel
