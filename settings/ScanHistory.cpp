#include "settings/ScanHistory.h"

#include "engine/scan/ScanTypeList.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/models/CheckableListModel.h"
#include "platform/text/TextLines.h"

#include <algorithm>

namespace {

constexpr QChar historySeparator = u'|';
// Two parts: a further "|" (from a row text that holds one) stays in the report, so the
// line is written back as it was read.
constexpr int historyFields = 2;

CheckableListModel::Row rowOfParts(const QStringList& parts)
{
    return CheckableListModel::Row{false, parts[0], {parts[1]}};
}

} // namespace

ScanHistory::ScanHistory(Clock now)
    : m_now(std::move(now))
{}

void ScanHistory::AddHistoryRow(const QString& kind, const QString& detail,
                                CheckableListModel& history) const
{
    if (kind.isEmpty() || detail.isEmpty())
        return;
    const QDateTime now = m_now();
    const QString stamp =
        RegionalFormat::shortDate(now.date()) + u' ' + RegionalFormat::longTime(now.time());
    history.appendRow({false, stamp, {u'[' + kind + u']' + detail}});
}

void ScanHistory::SaveHistory(int rowLimit, const QString& fileName,
                              const CheckableListModel& history) const
{
    const DataFileLock lock;
    TextLines::write(DataFolder::file(fileName), HistoryLines(rowLimit, history));
}

void ScanHistory::LoadHistory(const QString& fileName, CheckableListModel& history) const
{
    LoadRecordList(history, fileName, historySeparator, historyFields,
                   [](const QStringList& parts) { return rowOfParts(parts); });
}

QStringList ScanHistory::HistoryLines(int rowLimit, const CheckableListModel& history)
{
    const qint64 count = history.rowCount();
    // A limit of 0 or less starts past the last row and writes none.
    const qint64 first = std::max<qint64>(count - rowLimit, 0);
    QStringList lines;
    for (qint64 row = first; row < count; ++row) {
        lines += history.caption(int(row)) + historySeparator + history.subItem(int(row), 0);
    }
    return lines;
}

CheckableListModel::Row ScanHistory::HistoryRow(const QString& line)
{
    QStringList parts(historyFields);
    SplitRecord(line, historySeparator, parts.data(), historyFields);
    return rowOfParts(parts);
}
