#include "settings/ConfigFile.h"

#include "engine/clean/DeleteMode.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/error/PlatformError.h"
#include "platform/text/IniFile.h"
#include "settings/CleanTotalsText.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

const QString overview = QStringLiteral("Overview");
const QString general = QStringLiteral("General");
const QString lastCleanKey = QStringLiteral("fixLasttime");
// The time of the last clean that freed space, or moved nothing to the trash: the one the
// health word counts from. A clean that only moved files to the trash freed nothing.
const QString healthTimeKey = QStringLiteral("healthTime");

constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;

IniFile settingsFile(const QString& fileName)
{
    return IniFile(DataFolder::file(fileName));
}

// One field of a stored "yyyy-mm-dd hh:mm" time, taken from its fixed position; the
// separators between the fields are not looked at.
int timeField(const QString& stored, qsizetype position, qsizetype length)
{
    const QString text = stored.mid(position, length);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw PlatformError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QDateTime storedCleanTime(const QString& stored)
{
    const QDate date(timeField(stored, 0, 4), timeField(stored, 5, 2), timeField(stored, 8, 2));
    const QTime time(timeField(stored, 11, 2), timeField(stored, 14, 2));
    if (!date.isValid() || !time.isValid())
        throw PlatformError(QStringLiteral("'%1' is not a valid date and time").arg(stored));
    return QDateTime(date, time);
}

// The wall-clock time between two moments, as a calendar would count it, regardless of
// time zones and daylight saving changes.
qint64 wallClockMsecs(const QDateTime& from, const QDateTime& to)
{
    return from.date().daysTo(to.date()) * msecsPerDay +
           (to.time().msecsSinceStartOfDay() - from.time().msecsSinceStartOfDay());
}

// [Overview] freed and moved, in whole KiB; none when either is missing or malformed.
struct CleanSplit {
    qint64 freedKiB = 0;
    qint64 movedKiB = 0;
};

std::optional<CleanSplit> readCleanSplit(const IniFile& file)
{
    bool freedOk = false;
    bool movedOk = false;
    const qint64 freed = file.readText(overview, QStringLiteral("freed")).toLongLong(&freedOk);
    const qint64 moved = file.readText(overview, QStringLiteral("moved")).toLongLong(&movedOk);
    if (!freedOk || !movedOk || freed < 0 || moved < 0)
        return std::nullopt;
    return CleanSplit{freed, moved};
}

} // namespace

ConfigFile::ConfigFile(Clock now)
    : m_now(std::move(now))
{}

QString ConfigFile::nowStamp() const
{
    const QDateTime now = m_now();
    const QTime time = now.time();
    return now.date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
           QStringLiteral("%1").arg(time.hour(), 2, 10, QChar(u'0')) +
           RegionalFormat::timeSeparator() +
           QStringLiteral("%1").arg(time.minute(), 2, 10, QChar(u'0'));
}

void ConfigFile::WriteLastCleanTime(const QString& fileName) const
{
    const QString stamp = nowStamp();
    const DataFileLock lock;
    settingsFile(fileName).writeText(overview, lastCleanKey, stamp);
}

void ConfigFile::WriteCleanTotals(const QString& sizeText, const QString& countText,
                                  const QString& fileName) const
{
    if (sizeText.isEmpty() || countText.isEmpty())
        return;
    const DataFileLock lock;
    IniFile file = settingsFile(fileName);
    file.writeText(overview, QStringLiteral("size"), sizeText);
    file.writeText(overview, QStringLiteral("max"), countText);
}

void ConfigFile::WriteCleanSplit(qint64 freedKiB, qint64 movedKiB, const QString& fileName) const
{
    const QString stamp = nowStamp();
    const DataFileLock lock;
    IniFile file = settingsFile(fileName);
    file.writeText(overview, QStringLiteral("freed"), QString::number(freedKiB));
    file.writeText(overview, QStringLiteral("moved"), QString::number(movedKiB));
    if (countsForHealth(freedKiB, movedKiB))
        file.writeText(overview, healthTimeKey, stamp);
}

QString ConfigFile::ReadCleanSplit(const QString& fileName) const
{
    const std::optional<CleanSplit> split = readCleanSplit(settingsFile(fileName));
    return split ? CleanTotalsText::splitText(split->freedKiB * 1024, split->movedKiB * 1024)
                 : QString();
}

std::optional<qint64> ConfigFile::ReadFreedKiB(const QString& fileName) const
{
    const std::optional<CleanSplit> split = readCleanSplit(settingsFile(fileName));
    return split ? std::optional<qint64>(split->freedKiB) : std::nullopt;
}

QString ConfigFile::ReadCleanedSize(const QString& fileName) const
{
    return settingsFile(fileName).readText(overview, QStringLiteral("size"));
}

QString ConfigFile::ReadProcessedCount(const QString& fileName) const
{
    return settingsFile(fileName).readText(overview, QStringLiteral("max"));
}

QString ConfigFile::ReadLastCleanTime(const QString& fileName) const
{
    return settingsFile(fileName).readText(overview, lastCleanKey);
}

QString ConfigFile::daysSince(const QString& storedTime) const
{
    const QString stored = storedTime.trimmed();
    if (stored.isEmpty())
        return QStringLiteral("10");
    // Either way round: a clock set back since the clean still counts the days between.
    const qint64 msecs = std::llabs(wallClockMsecs(storedCleanTime(stored), m_now()));
    return QString::number(msecs / msecsPerDay);
}

QString ConfigFile::ReadDaysSinceLastClean(const QString& fileName) const
{
    return daysSince(ReadLastCleanTime(fileName));
}

bool ConfigFile::countsForHealth(qint64 freedKiB, qint64 movedKiB)
{
    return freedKiB > 0 || movedKiB == 0;
}

const QString ConfigFile::NotCleanedYet = QStringLiteral("Not cleaned yet");

QString ConfigFile::ReadHealthWord(const QString& fileName) const
{
    // The last clean counts unless it only moved files to the trash; a file without the split
    // (an older version's) counts it as before.
    const IniFile file = settingsFile(fileName);
    if (file.readText(overview, lastCleanKey).trimmed().isEmpty())
        return NotCleanedYet;
    const std::optional<CleanSplit> split = readCleanSplit(file);
    const bool lastCounts = !split || countsForHealth(split->freedKiB, split->movedKiB);
    const qint64 days =
        daysSince(file.readText(overview, lastCounts ? lastCleanKey : healthTimeKey)).toLongLong();
    if (days < 1)
        return QStringLiteral("Best");
    if (days == 1)
        return QStringLiteral("Good");
    return QStringLiteral("Bad");
}

void ConfigFile::LoadGeneralSettings(const QString& fileName, GeneralSettings& settings) const
{
    if (!QFileInfo::exists(DataFolder::file(fileName)))
        return;
    const IniFile file = settingsFile(fileName);
    settings.historyLength = file.readText(general, QStringLiteral("saveN"), QStringLiteral("30"));
    // Off unless stored: a start never adds itself to the login by default.
    settings.startup = file.readFlag(general, QStringLiteral("startup"), false);
    settings.deleteToRecycleBin = ReadDeleteMode(fileName);
}

void ConfigFile::SaveGeneralSettings(const QString& fileName, const GeneralSettings& settings) const
{
    // One write per key, in this order: a refused write keeps the keys written before it.
    const DataFileLock lock;
    IniFile file = settingsFile(fileName);
    file.writeText(general, QStringLiteral("saveN"), settings.historyLength.trimmed());
    file.writeFlag(general, QStringLiteral("startup"), settings.startup);
    file.writeFlag(general, QStringLiteral("delete"), settings.deleteToRecycleBin);
}
