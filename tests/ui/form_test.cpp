/*
 * Checks the form helpers: the five-panel status bar, fonts looked up by family name, locked
 * fields and verdict colours, focus-out handlers, and line breaks in report text. setFixedClock
 * pins the date and time the status bar shows. It is cleared right after the bar is built, so the
 * panel texts seen later were filled at install.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include "ui/clock.h"
#include "ui/fonts.h"

namespace ostrel::ui {
namespace {

TEST(StatusBar, FivePanelsFilledOnce) {
  setFixedClock(QStringLiteral("2007-6-1"), QStringLiteral("10:20:30"));
  QMainWindow w;
  installStatusBar(w, QStringLiteral("06-11-09 Edition    "), QStringLiteral("简支梁设计验算"));
  setFixedClock(QString(), QString());
  const QString expected[] = {QStringLiteral("程序运行中..."), QStringLiteral("2007-6-1"), QStringLiteral("10:20:30"),
                              QStringLiteral("06-11-09 Edition    "), QStringLiteral("Kelvra之简支梁设计验算")};
  for (int i = 0; i < 5; ++i) {
    auto* panel = w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
    ASSERT_NE(panel, nullptr) << i;
    EXPECT_EQ(panel->text(), expected[i]);
  }
  EXPECT_EQ(w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel4"))->toolTip(),
            QStringLiteral("06-11-09 Edition    "));
  EXPECT_EQ(w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel5"))->toolTip(),
            QStringLiteral("Kelvra之简支梁设计验算"));
}

TEST(FormHelpers, NamedFontsAreUsedWhereInstalled) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  EXPECT_TRUE(isInstalledFamily(families.first()));
  // Family names match regardless of case.
  EXPECT_TRUE(isInstalledFamily(families.first().toUpper()));
  EXPECT_FALSE(isInstalledFamily(QStringLiteral("没有这种字体 Ostrel")));
  EXPECT_EQ(namedFont(families.first(), 12).family(), families.first());
  EXPECT_EQ(namedFont(families.first(), 12).pointSizeF(), 12);
  // A missing font leaves the default family, so Qt's fallback picks the installed CJK font.
  const QFont missing = namedFont(QStringLiteral("没有这种字体 Ostrel"), 9, true);
  EXPECT_EQ(missing.family(), QFont().family());
  EXPECT_TRUE(missing.bold());
}

TEST(FormHelpers, LockedFieldsAndVerdictColours) {
  QLineEdit edit;
  setLocked(&edit, true);
  EXPECT_TRUE(edit.isReadOnly());
  setLocked(&edit, false);
  EXPECT_FALSE(edit.isReadOnly());
  QLabel label;
  setVerdictColour(&label, true);
  EXPECT_EQ(textColour(&label), QColor(Qt::red));
  setVerdictColour(&label, false);
  EXPECT_EQ(textColour(&label), QColor(Qt::blue));
}

TEST(FormHelpers, FocusHandlersRun) {
  QWidget window;
  auto* a = new QLineEdit(QStringLiteral("123"), &window);
  auto* b = new QLineEdit(&window);
  int lost = 0;
  onFocusOut(a, [&] { ++lost; });
  window.show();
  // The window is made active so that moving focus from a to b delivers a focus-out event, and the
  // handler runs once.
  QApplication::setActiveWindow(&window);
  a->setFocus();
  b->setFocus();
  EXPECT_EQ(lost, 1);
}

// Both a lone CR and a CRLF become a single newline.
TEST(FormHelpers, ReportLineBreaksShowAsLines) { EXPECT_EQ(displayText("a\rb\r\nc"), QStringLiteral("a\nb\nc")); }

}  // namespace
}  // namespace ostrel::ui
