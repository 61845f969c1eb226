#pragma once

#include <QDateTime>
#include <QString>

// A file's last-write time in local time, rounded down to even seconds; invalid ("no date")
// outside the years 1980 to 2107, the range the stored dates can hold.
QDateTime GetFileDate(qint64 modifiedSeconds);

// The date-time as the result list shows it: the short date, then a blank and the long time
// unless the time is exactly midnight; odd seconds are cut to even ones. An invalid
// date-time (directories, vanished entries, times outside 1980..2107) shows the short date
// of 29 December 1899 alone.
QString DateModifiedText(const QDateTime& time);
