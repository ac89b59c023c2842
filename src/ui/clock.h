#pragma once
// The current date and time as the texts the status bars and report headers show (system short
// formats). Tests fix them.
#include <QString>

namespace ostrel::ui {

QString currentDateText();
QString currentTimeText();
// Fixes both texts (tests); empty texts return to the real clock.
void setFixedClock(const QString& date, const QString& time);

}  // namespace ostrel::ui
