#include "engine/scan/ScanTypeList.h"

#include "engine/scan/MatchAllPattern.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/models/CheckableListModel.h"
#include "platform/text/TextLines.h"

#include <QFileInfo>

namespace {

constexpr QChar fieldSeparator = u'&';
constexpr int fieldCount = 4;

} // namespace

void SplitRecord(const QString& line, QChar separator, QString* fields, int capacity)
{
    qsizetype start = 0;
    for (int index = 0; index < capacity - 1; ++index) {
        const qsizetype end = line.indexOf(separator, start);
        if (end < 0) {
            fields[index] = line.sliced(start);
            return;
        }
        fields[index] = line.sliced(start, end - start);
        start = end + 1;
    }
    if (capacity > 0)
        fields[capacity - 1] = line.sliced(start);
}

bool FlagFromText(const QString& text)
{
    return text == u"1";
}

QString FlagToText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

void LoadRecordList(CheckableListModel& list, const QString& fileName, QChar separator,
                    int capacity,
                    const std::function<CheckableListModel::Row(const QStringList&)>& toRow)
{
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return;
    list.clear();
    QList<CheckableListModel::Row> rows;
    for (const QString& line : TextLines::read(path)) {
        // Fresh fields for every line: a short line's missing fields are empty rather than
        // those of the line before it.
        QStringList fields(capacity);
        SplitRecord(line, separator, fields.data(), capacity);
        rows += toRow(fields);
    }
    list.appendRows(rows);
}

void LoadScanTypeList(CheckableListModel& list, const QString& fileName)
{
    LoadRecordList(list, fileName, fieldSeparator, fieldCount, [](const QStringList& fields) {
        // A filter that matches every name is listed unticked: only the user ticks it again.
        const bool enabled = FlagFromText(fields[0]) && !MatchesEveryName(fields[1]);
        return CheckableListModel::Row{enabled, fields[1], {fields[2], fields[3]}};
    });
}

ScanPatterns ReadEnabledPatterns(const QString& fileName)
{
    ScanPatterns patterns;
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return patterns;
    for (const QString& line : TextLines::read(path)) {
        QString fields[fieldCount];
        SplitRecord(line, fieldSeparator, fields, fieldCount);
        if (!FlagFromText(fields[0])) {
            patterns.off += fields[1];
            continue;
        }
        // The window unticks such a filter when it loads the list, but the file can be
        // edited while it runs, and a scheduled clean may run before the window ever does.
        (MatchesEveryName(fields[1]) ? patterns.skipped : patterns.usable) += fields[1];
    }
    return patterns;
}

bool EnablesMatchAllType(const QString& fileName)
{
    // Read as the scan worker reads it.
    return !ReadEnabledPatterns(fileName).skipped.isEmpty();
}

void SaveScanTypeList(const CheckableListModel& list, const QString& fileName)
{
    if (list.rowCount() == 0)
        return;
    QStringList lines;
    for (int row = 0; row < list.rowCount(); ++row) {
        lines += FlagToText(list.isChecked(row)) + fieldSeparator + list.caption(row) +
                 fieldSeparator + list.subItem(row, 0) + fieldSeparator + list.subItem(row, 1);
    }
    const DataFileLock lock;
    TextLines::write(DataFolder::file(fileName), lines);
}
