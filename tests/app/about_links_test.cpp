// The about windows: link colours under the mouse, descriptions that wrap without gaps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/about_windows.h"
#include "app/collect_frmAbout.h"
#include "support/fake_dialogs.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

void moveOver(QWidget* w) {
  const QPointF at(2, 2);
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void enter(QWidget* w) {
  const QPointF at(2, 2);
  QEnterEvent e(at, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
}

class AboutWindows : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ui::FakeDialogs fake;
};

TEST_F(AboutWindows, LinksTurnDarkRedUnderTheMouseAndBlueOverTheWindow) {
  auto* about = ui::openWindow<collect_frmAbout>();
  for (const char* name : {"Label2", "Label6", "Label7"}) {
    auto* link = about->findChild<ui::LinkLabel*>(QString::fromLatin1(name));
    ASSERT_NE(link, nullptr) << name;
    enter(link);
    moveOver(link);
    moveOver(link);
    EXPECT_EQ(ui::textColour(link), QColor(0xC0, 0, 0)) << name;
    EXPECT_EQ(link->font().pointSizeF(), 10.0) << name;
    moveOver(about);
    EXPECT_EQ(ui::textColour(link), QColor(0, 0, 0xFF)) << name;
    EXPECT_EQ(link->font().pointSizeF(), 9.0) << name;
  }
}

TEST_F(AboutWindows, DescriptionsBreakWhereTheirBlanksMeantALineBreak) {
  auto* about = ui::openWindow<collect_frmAbout>();
  const QString text = about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("程序说明：\n本程序由数个子程序组合而成"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("   ")));
  if (const char* png = std::getenv("OSTREL_ABOUT_PNG")) about->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace ostrel
