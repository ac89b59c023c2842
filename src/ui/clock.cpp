#include "ui/clock.h"

#include <QDateTime>
#include <QLocale>

namespace ostrel::ui {
namespace {
QString g_date;
QString g_time;
}  // namespace

QString currentDateText() {
  if (!g_date.isEmpty()) return g_date;
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString currentTimeText() {
  if (!g_time.isEmpty()) return g_time;
  return QLocale::system().toString(QTime::currentTime(), QStringLiteral("HH:mm:ss"));
}

void setFixedClock(const QString& date, const QString& time) {
  g_date = date;
  g_time = time;
}

}  // namespace ostrel::ui
