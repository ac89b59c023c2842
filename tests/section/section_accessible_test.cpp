// The section window's results as a screen reader reads them: caption, value and unit together.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <memory>

#include "section/Section_Main.h"
#include "support/fake_dialogs.h"

namespace ostrel::section {
namespace {

class SectionAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override { w = std::make_unique<Section_Main>(); }
  QLabel* label(const char* name) const { return w->findChild<QLabel*>(QString::fromLatin1(name)); }
  QString spoken(const char* name, QAccessible::Text t = QAccessible::Name) const {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label(name));
    return a ? a->text(t) : QString();
  }

  ui::FakeDialogs dialogs;
  std::unique_ptr<Section_Main> w;
};

TEST_F(SectionAccessibleTest, ACalculatedValueIsReadWithItsCaptionAndUnit) {
  EXPECT_EQ(spoken("Label5"), QStringLiteral("Ix："));
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_EQ(label("Label5")->text(), QStringLiteral("7968.14"));
  EXPECT_EQ(spoken("Label5"), QStringLiteral("Ix： 7968.14 cm4"));
  EXPECT_EQ(spoken("Label5", QAccessible::Value), QStringLiteral("7968.14"));
}

TEST_F(SectionAccessibleTest, AChangedCaptionIsReadWithTheValue) {
  w->findChild<QTabBar*>(QStringLiteral("TabStrip2"))->setCurrentIndex(1);
  w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const QString value = label("Label7")->text();
  ASSERT_FALSE(value.isEmpty());
  EXPECT_EQ(spoken("Label7"), QStringLiteral("Wxmax： ") + value + QStringLiteral(" cm3"));
}

TEST_F(SectionAccessibleTest, EveryResultLabelOfEveryTabNamesItsCaption) {
  // Every sunken result panel reads more than its bare value.
  int described = 0;
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (l->frameShadow() != QFrame::Sunken || w->statusBar()->isAncestorOf(l)) continue;
    l->setText(QStringLiteral("1.5"));
    const QString name = spoken(l->objectName().toLatin1().constData());
    EXPECT_TRUE(name.endsWith(QStringLiteral("1.5")) || name.contains(QStringLiteral("1.5 ")))
        << l->objectName().toStdString();
    EXPECT_NE(name, QStringLiteral("1.5")) << l->objectName().toStdString();
    ++described;
  }
  EXPECT_GT(described, 0);
}

}  // namespace
}  // namespace ostrel::section
