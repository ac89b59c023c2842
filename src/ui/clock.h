#pragma once
// The current date and time as the texts the status bars, the hidden clock labels and the report
// headers show: the Chinese short formats ("2026/12/13", "20:07:01") whatever the computer's
// language, so a report's header and its window's status bar always agree. Tests fix them.
#include <QDate>
#include <QString>
#include <QTime>

namespace ostrel::ui {

QString dateText(const QDate& date);  // "2026/1/5"
QString timeText(const QTime& time);  // "08:05:09"
// The clock text of the windows that keep one: date, a blank, time.
QString clockText();

QString currentDateText();
QString currentTimeText();
// Fixes both texts (tests); empty texts return to the real clock.
void setFixedClock(const QString& date, const QString& time);

}  // namespace ostrel::ui
