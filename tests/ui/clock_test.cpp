#include "ui/clock.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>

#include "ui/form.h"

namespace ostrel::ui {
namespace {

TEST(Clock, ChineseShortFormats) {
  const struct {
    QDate date;
    const char* text;
  } dates[] = {{QDate(2026, 12, 13), "2026/12/13"}, {QDate(2026, 1, 5), "2026/1/5"}, {QDate(2007, 6, 1), "2007/6/1"}};
  for (const auto& d : dates) EXPECT_EQ(dateText(d.date), QString::fromLatin1(d.text));
  const struct {
    QTime time;
    const char* text;
  } times[] = {{QTime(20, 7, 1), "20:07:01"}, {QTime(8, 5, 9), "08:05:09"}, {QTime(0, 0, 0), "00:00:00"}};
  for (const auto& t : times) EXPECT_EQ(timeText(t.time), QString::fromLatin1(t.text));
}

// Under an English locale the status bar, the clock labels and report headers still write the
// Chinese short date: the report's header and its window's status bar agree.
TEST(Clock, TheLocaleDoesNotChangeTheTexts) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QString date = currentDateText();
  const QString clock = clockText();
  QMainWindow w;
  installStatusBar(w, QStringLiteral("03-12-22 Edition    "), QStringLiteral("单跨梁设计与计算"));
  QLocale::setDefault(before);
  static const QRegularExpression chineseDate(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2}$"));
  static const QRegularExpression chineseClock(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{2}:\\d{2}:\\d{2}$"));
  EXPECT_TRUE(chineseDate.match(date).hasMatch()) << date.toStdString();
  EXPECT_TRUE(chineseClock.match(clock).hasMatch()) << clock.toStdString();
  const QString panel = w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel2"))->text();
  EXPECT_TRUE(chineseDate.match(panel).hasMatch()) << panel.toStdString();
  EXPECT_TRUE(clock.startsWith(panel) || clock.startsWith(dateText(QDate::currentDate())));

  setFixedClock(QStringLiteral("2026/12/13"), QStringLiteral("20:07:01"));
  EXPECT_EQ(clockText(), QStringLiteral("2026/12/13 20:07:01"));
  setFixedClock(QString(), QString());
}

}  // namespace
}  // namespace ostrel::ui
