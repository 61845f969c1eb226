/*
 * Checks how a file's modification time is cut to even seconds, limited to a range of years and
 * turned into list text. A time outside the range comes back invalid from the conversion, and the
 * text shows a fixed placeholder date for it. The expected texts come from the same regional
 * formatter, so they follow the locale of the machine.
 */
#include "engine/results/FileDate.h"
#include "platform/desktop/RegionalFormat.h"

#include <gtest/gtest.h>

namespace {

QString dateOnly(const QDate& date)
{
    return RegionalFormat::shortDate(date);
}

QString dateAndTime(const QDate& date, const QTime& time)
{
    return RegionalFormat::shortDate(date) + u' ' + RegionalFormat::longTime(time);
}

TEST(FileDateTest, TextShowsTheDateAndTheTimeCutToEvenSeconds)
{
    const QDate day(2024, 3, 5);
    const QDate noDate(1899, 12, 29);
    // Seconds are cut before midnight is looked for: 0:00:01 becomes 0:00:00 and shows the date
    // alone, while 0:00:02 keeps its time. The first day of 1980 is still in range, the last of
    // 1979 and the first of 2108 are not.
    const struct {
        QDateTime time;
        QString text;
    } cases[] = {
        {QDateTime(day, QTime(10, 15, 31)), dateAndTime(day, QTime(10, 15, 30))},
        {QDateTime(day, QTime(10, 15, 30)), dateAndTime(day, QTime(10, 15, 30))},
        {QDateTime(day, QTime(0, 0)), dateOnly(day)},
        {QDateTime(day, QTime(0, 0, 1)), dateOnly(day)},
        {QDateTime(day, QTime(0, 0, 2)), dateAndTime(day, QTime(0, 0, 2))},
        {QDateTime(QDate(1980, 1, 1), QTime(12, 0)), dateAndTime(QDate(1980, 1, 1), QTime(12, 0))},
        {QDateTime(QDate(1979, 12, 31), QTime(23, 59, 58)), dateOnly(noDate)},
        {QDateTime(QDate(2108, 1, 1), QTime(12, 0)), dateOnly(noDate)},
        {QDateTime(), dateOnly(noDate)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateModifiedText(c.time), c.text) << c.time.toString().toStdString();
    // Where the long time shows seconds, 10:15:31 reads 10:15:30.
    EXPECT_TRUE(DateModifiedText(QDateTime(day, QTime(10, 15, 31))).contains(u"15:30"));
}

TEST(FileDateTest, FileTimesBecomeLocalWithEvenSecondsWithinTheClassicRange)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(10, 15, 31));
    EXPECT_EQ(GetFileDate(local.toSecsSinceEpoch()), QDateTime(local.date(), QTime(10, 15, 30)));
    // The second of January keeps the count of seconds above zero even in time zones ahead of UTC,
    // so the range is tested and not a negative number.
    EXPECT_FALSE(
        GetFileDate(QDateTime(QDate(1970, 1, 2), QTime(0, 0)).toSecsSinceEpoch()).isValid());
    EXPECT_FALSE(
        GetFileDate(QDateTime(QDate(2200, 1, 1), QTime(0, 0)).toSecsSinceEpoch()).isValid());
}

} // namespace
