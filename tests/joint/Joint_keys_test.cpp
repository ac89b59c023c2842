// The keyboard reaches every control of the window: Tab stops and the links' keys.
#include <QApplication>

#include "joint/joint_window_fixture.h"
#include "support/keys.h"
#include "ui/form.h"

namespace ostrel::joint {
namespace {

using namespace Qt::StringLiterals;

// The objectNames of the widgets Tab passes through, once round the window, from start.
QStringList tabStops(QWidget* start) {
  QStringList stops;
  start->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 200; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f) break;
    test::pressKey(f, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    if (!next || next == start) break;
    // A combo's line edit stands for its combo.
    QWidget* named = next->objectName().isEmpty() && next->parentWidget() ? next->parentWidget() : next;
    stops << named->objectName();
  }
  return stops;
}

TEST_F(JointWindowTest, TabReachesTheLinksAndTheBoltGrade) {
  ASSERT_TRUE(test::activate(w));
  const QStringList stops = tabStops(edit("Text1"));
  for (const char* name : {"Label65", "Label32", "Option3", "Option5", "Option7", "Option1", "Combo2", "Command2"})
    EXPECT_TRUE(stops.contains(QString::fromLatin1(name))) << name << ": " << stops.join(u' ').toStdString();
}

TEST_F(JointWindowTest, LinksOpenByKey) {
  ASSERT_TRUE(test::activate(w));
  int opened = 0;
  Joint_Main::openAbout = [&opened] { ++opened; };
  auto* about = child<ui::LinkLabel>("Label65");
  about->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), about);
  test::pressKey(about, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
  auto* standard = child<ui::LinkLabel>("Label32");
  standard->setFocus(Qt::TabFocusReason);
  test::pressKey(standard, Qt::Key_Space);
  EXPECT_NE(ui::findWindow<Joint_Standard0>(), nullptr);
}

TEST_F(JointWindowTest, ArrowKeysChooseTheBoltGrade) {
  ASSERT_TRUE(test::activate(w));
  option("Option3")->setFocus(Qt::TabFocusReason);
  test::pressKey(option("Option3"), Qt::Key_Right);
  EXPECT_TRUE(option("Option4")->isChecked());
  EXPECT_EQ(w->input().grade, BoltGrade::G8_8);
}

}  // namespace
}  // namespace ostrel::joint
