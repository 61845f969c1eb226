#include "engine/scan/ScanTypeList.h"

#include "engine/scan/MatchAllPattern.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QChar fieldSeparator = u'&';
constexpr int fieldCount = 4;

} // namespace

QStringList splitRecord(const QString& line, QChar separator, int count)
{
    QStringList fields(std::max(count, 0));
    qsizetype start = 0;
    for (int index = 0; index < count - 1; ++index) {
        const qsizetype end = line.indexOf(separator, start);
        if (end < 0) {
            fields[index] = line.sliced(start);
            return fields;
        }
        fields[index] = line.sliced(start, end - start);
        start = end + 1;
    }
    if (count > 0)
        fields[count - 1] = line.sliced(start);
    return fields;
}

bool FlagFromText(const QString& text)
{
    return text == u"1";
}

QString FlagToText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// The records of the data file at `path`, as it holds them.
QList<ScanType> readRecords(const QString& path)
{
    QList<ScanType> types;
    for (const QString& line : TextLines::read(path)) {
        const QStringList fields = splitRecord(line, fieldSeparator, fieldCount);
        types += ScanType(FlagFromText(fields[0]), fields[1], fields[2], fields[3]);
    }
    return types;
}

} // namespace

std::optional<QList<ScanType>> LoadScanTypes(const QString& fileName)
{
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QList<ScanType> types = readRecords(path);
    for (ScanType& type : types) {
        // A filter that matches every name is listed disabled: only the user enables it again.
        if (type.isEnabled() && MatchesEveryName(type.filter()))
            type = ScanType(false, type.filter(), type.description(), type.defaultFlag());
    }
    return types;
}

ScanPatterns ReadEnabledPatterns(const QString& fileName)
{
    ScanPatterns patterns;
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return patterns;
    for (const ScanType& type : readRecords(path)) {
        if (!type.isEnabled())
            patterns.off += type;
        // The window lists such a filter disabled when it loads the list, but the file can
        // be edited while it runs, and a scheduled clean may run before the window ever does.
        else if (MatchesEveryName(type.filter()))
            patterns.skipped += type.filter();
        else
            patterns.usable += type;
    }
    return patterns;
}

bool EnablesMatchAllType(const QString& fileName)
{
    // Read as the scan worker reads it.
    return !ReadEnabledPatterns(fileName).skipped.isEmpty();
}

void SaveScanTypes(const QList<ScanType>& types, const QString& fileName)
{
    if (types.isEmpty())
        return;
    QStringList lines;
    for (const ScanType& type : types) {
        lines += FlagToText(type.isEnabled()) + fieldSeparator + type.filter() + fieldSeparator +
                 type.description() + fieldSeparator + type.defaultFlag();
    }
    const DataFileLock lock;
    TextLines::write(DataFolder::file(fileName), lines);
}
