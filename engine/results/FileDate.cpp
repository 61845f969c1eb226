/*
 * Converts a file's timestamp to a local date-time and that to its text. Both steps apply the same
 * year range and even-second rounding, so a date-time from elsewhere is shown by the same rules.
 */
#include "engine/results/FileDate.h"

#include "platform/desktop/RegionalFormat.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int firstYear = 1980;
constexpr int lastYear = 2107;

bool inRange(const QDate& date)
{
    return date.year() >= firstYear && date.year() <= lastYear;
}

} // namespace

QDateTime GetFileDate(qint64 modifiedSeconds)
{
    // localtime_r, unlike Qt's conversion, costs next to nothing per call, and a scan asks for
    // the date of every match.
    const std::time_t seconds = std::time_t(modifiedSeconds);
    std::tm local{};
    if (!::localtime_r(&seconds, &local))
        return {};
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    if (!inRange(date))
        return {};
    // QTime takes seconds only up to 59, so 60 is lowered first; both then become 58.
    const int second = std::min(local.tm_sec, 59); // 60 is a leap second
    return QDateTime(date, QTime(local.tm_hour, local.tm_min, second - second % 2));
}

QString DateModifiedText(const QDateTime& time)
{
    const QDateTime local = time.isValid() ? time.toLocalTime() : QDateTime();
    if (!local.isValid() || !inRange(local.date()))
        return RegionalFormat::shortDate(QDate(1899, 12, 29));
    const QTime clock = local.time();
    const QTime even(clock.hour(), clock.minute(), clock.second() - clock.second() % 2);
    // Compared after rounding, so 00:00:01 counts as midnight too and shows the date alone.
    if (even == QTime(0, 0))
        return RegionalFormat::shortDate(local.date());
    return RegionalFormat::shortDate(local.date()) + u' ' + RegionalFormat::longTime(even);
}
