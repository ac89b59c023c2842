// From the launcher as a user works: open a calculator, change inputs, check, save the project,
// close, open the calculator again (defaults), reopen the project, and compare.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>

#include "anchor/Anchor_Main.h"
#include "app/collect_Form1.h"
#include "beam/beam_Form1.h"
#include "joint/Joint_Main.h"
#include "section/Section_Main.h"
#include "singlebeam/SingleBeam_main.h"
#include "support/fake_dialogs.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// Objects closed with deleteLater only go when their DeferredDelete events are delivered. Sending
// those events here makes a closed window really go, so findWindow stops finding it and the next
// launcher click builds a fresh one.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads inputs and results through one helper. It looks for a line edit first and a label second,
// both by object name.
template <class W>
QString text(W* w, const char* name) {
  // The template keyword is needed because findChild is a member template called through the
  // dependent type W.
  if (auto* e = w->template findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
  if (auto* l = w->template findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
  // An absent widget gives this marker text, so a comparison fails with a readable value instead
  // of the test dereferencing null.
  return QStringLiteral("<missing>");
}

// Members are built in declaration order, so the fake dialogs exist before the launcher and are
// destroyed after it.
class FromTheLauncher : public ::testing::Test {
 protected:
  // Every top-level window is closed and its deletion flushed, so no test can find a window that
  // an earlier test left.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    flushDeletes();
  }
  ui::FakeDialogs fake;
  collect_Form1 launcher;
  QTemporaryDir dir;
  void click(const char* name) { launcher.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
  // Presses a calculator window's button as the user does.
  static void press(QWidget* window, const char* button) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    // A disabled button is reported rather than silently ignored, because a click on it would do
    // nothing.
    ASSERT_TRUE(b->isEnabled()) << button;
    b->click();
  }
};

TEST_F(FromTheLauncher, SimplySupportedBeamProjectRoundTrip) {
  click("Command1");
  beam::beam_Form1* beam = ui::findWindow<beam::beam_Form1>();
  ASSERT_NE(beam, nullptr);
  // The first input is changed before any check, so the round trip carries a value that differs
  // from the default of 6.
  beam->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("7.5"));
  // The same button again brings the same window with its inputs.
  click("Command1");
  EXPECT_EQ(ui::findWindow<beam::beam_Form1>(), beam);
  EXPECT_EQ(text(beam, "Text1"), QStringLiteral("7.5"));

  press(beam, "Command1");
  // Kept so the moment computed after reopening can be compared with this one.
  const QString checkedMoment = text(beam, "Label19");
  EXPECT_EQ(checkedMoment, QStringLiteral("138.44"));  // 7.5·(7.5·((0.01·40.85·1.2 + 19.2)/8)), truncated
  const QString path = dir.filePath(QStringLiteral("beam.kvr"));
  // The fake answers the next save dialog with this path.
  fake.savePaths.push_back(path);
  press(beam, "Command6");
  // Closing and then flushing deletes must unload the window completely; the next assertion proves
  // it.
  beam->close();
  flushDeletes();
  ASSERT_EQ(ui::findWindow<beam::beam_Form1>(), nullptr);

  click("Command1");
  beam = ui::findWindow<beam::beam_Form1>();
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(text(beam, "Text1"), QStringLiteral("6"));  // loaded afresh with its defaults
  // The fake answers the open dialog of the open button with the file just saved.
  fake.openPaths.push_back(path);
  press(beam, "Command7");
  EXPECT_EQ(text(beam, "Text1"), QStringLiteral("7.5"));
  press(beam, "Command1");
  // Recalculating from the restored inputs must reproduce the moment computed before saving.
  EXPECT_EQ(text(beam, "Label19"), checkedMoment);
}

// A project saved by the simply supported beam window, with its default inputs, is opened in the
// single-span beam window.
TEST_F(FromTheLauncher, SingleSpanBeamRefusesASimplySupportedBeamProject) {
  click("Command1");
  const QString path = dir.filePath(QStringLiteral("sb.kvr"));
  fake.savePaths.push_back(path);
  press(ui::findWindow<beam::beam_Form1>(), "Command6");

  click("Command7");
  singlebeam::SingleBeam_main* single = ui::findWindow<singlebeam::SingleBeam_main>();
  ASSERT_NE(single, nullptr);
  fake.openPaths.push_back(path);
  // Counted just before the open, so exactly one new message is required from it.
  const size_t before = fake.messages.size();
  press(single, "Command6");
  ASSERT_EQ(fake.messages.size(), before + 1);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「简支梁设计验算」的工程文件。"));
}

// The launcher button and the toolbar action must both lead to one window. Counting top-level
// widgets by object name would catch a second instance that findWindow alone could hide.
TEST_F(FromTheLauncher, SectionWindowOpensOnceFromButtonMenuAndToolbar) {
  click("Command2");
  section::Section_Main* section = ui::findWindow<section::Section_Main>();
  ASSERT_NE(section, nullptr);
  launcher.findChild<QAction*>(QStringLiteral("Toolbar1_Section"))->trigger();
  EXPECT_EQ(ui::findWindow<section::Section_Main>(), section);
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("Section_Main")) ++count;
  EXPECT_EQ(count, 1);
}

// Every launcher button opens its calculator, once, shown. With OSTREL_SCREENSHOT_DIR set, each
// window's image is saved there as <objectName>.png, to look at.
TEST_F(FromTheLauncher, EveryButtonOpensItsCalculatorOnce) {
  // Each row pairs a launcher button with the object name of the window it opens.
  const struct {
    const char* button;
    const char* window;
  } rows[] = {{"Command1", "beam_Form1"},      {"Command2", "Section_Main"}, {"Command3", "Joint_Main"},
              {"Command7", "SingleBeam_main"}, {"Command4", "Anchor_Main"},  {"Command6", "Foundation_Main"},
              {"Command8", "Evaluation_Main"}, {"Command9", "CombinBeam0"},  {"Command10", "Steel_Concrete"}};
  const char* shots = std::getenv("OSTREL_SCREENSHOT_DIR");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // The second click on the same button must not create a second visible window.
    click(row.button);
    click(row.button);
    int count = 0;
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromLatin1(row.window) && w->isVisible()) {
        ++count;
        shown = w;
      }
    EXPECT_EQ(count, 1);
    if (shown && shots)
      shown->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(shown->objectName() + QStringLiteral(".png")));
  }
}

TEST_F(FromTheLauncher, AnchorAndJointProjectsStayInTheirOwnWindows) {
  click("Command3");
  auto* joint = ui::findWindow<joint::Joint_Main>();
  ASSERT_NE(joint, nullptr);
  // The save is answered with a path that has no extension. The opens below use the path plus
  // ".kvr", so the save has to add the extension itself.
  const QString jointPath = dir.filePath(QStringLiteral("joint"));
  fake.savePaths.push_back(jointPath);
  press(joint, "Command5");
  click("Command4");
  auto* anchor = ui::findWindow<anchor::Anchor_Main>();
  ASSERT_NE(anchor, nullptr);
  const QString anchorPath = dir.filePath(QStringLiteral("anchor"));
  fake.savePaths.push_back(anchorPath);
  press(anchor, "Command6");

  // Each refuses the other's record with the mismatch message ...
  fake.openPaths.push_back(jointPath + QStringLiteral(".kvr"));
  press(anchor, "Command7");
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「拼接节点设计」的工程文件。"));
  // Counted after the first refusal, so the joint window's refusal must add exactly one message of
  // its own.
  const size_t before = fake.messages.size();
  fake.openPaths.push_back(anchorPath + QStringLiteral(".kvr"));
  press(joint, "Command6");
  ASSERT_EQ(fake.messages.size(), before + 1);
  EXPECT_EQ(fake.lastMessage().text,
            QStringLiteral("打开的文件与本子程序不匹配！\r该文件是「柱脚锚栓设计」的工程文件。"));
  // ... and takes its own back in a fresh window.
  anchor->close();
  // Flushing deletes makes the next click create a fresh anchor window with its defaults.
  flushDeletes();
  click("Command4");
  anchor = ui::findWindow<anchor::Anchor_Main>();
  // No new message after the open means the fresh anchor window took its own record.
  const size_t quiet = fake.messages.size();
  fake.openPaths.push_back(anchorPath + QStringLiteral(".kvr"));
  press(anchor, "Command7");
  EXPECT_EQ(fake.messages.size(), quiet);
}

}  // namespace
}  // namespace ostrel
