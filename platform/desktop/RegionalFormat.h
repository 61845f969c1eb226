#pragma once

#include <QChar>
#include <QString>

class QDate;
class QLocale;
class QTime;

// The user's regional settings (QLocale::system()), as dates, times and numbers are shown.
namespace RegionalFormat {

QString shortDate(const QDate& date);
// Hours, minutes and seconds in the long time format, without a time zone.
QString longTime(const QTime& time);
// The character between hours and minutes in the user's time format (":" when the format
// puts none there).
QChar timeSeparator();

// A locale's long time format without its time zone field: Qt's long formats end in one
// ("HH:mm:ss t", "H:mm:ss (t)"), the time formats of regional settings have none.
QString longTimeFormat(const QLocale& locale);

} // namespace RegionalFormat
