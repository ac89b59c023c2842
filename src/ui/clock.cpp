#include "ui/clock.h"

#include <QDateTime>

namespace ostrel::ui {
namespace {
QString g_date;
QString g_time;
}  // namespace

QString dateText(const QDate& date) {
  // The short date of the Simplified Chinese setting: year/month/day, without leading zeros.
  return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString timeText(const QTime& time) {
  return QStringLiteral("%1:%2:%3")
      .arg(time.hour(), 2, 10, QLatin1Char('0'))
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString clockText() {
  if (!g_date.isEmpty() || !g_time.isEmpty()) return currentDateText() + QLatin1Char(' ') + currentTimeText();
  // One reading of the clock, so that a tick at midnight does not pair one day's date with the next
  // day's time.
  const QDateTime now = QDateTime::currentDateTime();
  return dateText(now.date()) + QLatin1Char(' ') + timeText(now.time());
}

QString currentDateText() {
  if (!g_date.isEmpty()) return g_date;
  return dateText(QDate::currentDate());
}

QString currentTimeText() {
  if (!g_time.isEmpty()) return g_time;
  return timeText(QTime::currentTime());
}

void setFixedClock(const QString& date, const QString& time) {
  g_date = date;
  g_time = time;
}

}  // namespace ostrel::ui
