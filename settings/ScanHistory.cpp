#include "settings/ScanHistory.h"

#include "engine/scan/ScanTypeList.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/text/TextLines.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QChar historySeparator = u'|';
// Two parts: a further "|" (from a row text that holds one) stays in the report, so the
// line is written back as it was read.
constexpr int historyFields = 2;

} // namespace

ScanHistory::ScanHistory(Clock now)
    : m_now(std::move(now))
{}

void ScanHistory::AddHistoryRow(const QString& kind, const QString& detail,
                                QList<HistoryRow>& history) const
{
    if (kind.isEmpty() || detail.isEmpty())
        return;
    const QDateTime now = m_now();
    const QString stamp =
        RegionalFormat::shortDate(now.date()) + u' ' + RegionalFormat::longTime(now.time());
    history += HistoryRow{stamp, u'[' + kind + u']' + detail};
}

void ScanHistory::SaveHistory(int rowLimit, const QString& fileName,
                              const QList<HistoryRow>& history) const
{
    const DataFileLock lock;
    TextLines::write(DataFolder::file(fileName), HistoryLines(rowLimit, history));
}

void ScanHistory::LoadHistory(const QString& fileName, QList<HistoryRow>& history) const
{
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return;
    history.clear();
    for (const QString& line : TextLines::read(path))
        history += rowOfLine(line);
}

QStringList ScanHistory::HistoryLines(int rowLimit, const QList<HistoryRow>& history)
{
    const qint64 count = history.size();
    // A limit of 0 or less starts past the last row and writes none.
    const qint64 first = std::max<qint64>(count - rowLimit, 0);
    QStringList lines;
    for (qint64 row = first; row < count; ++row)
        lines += history[row].time + historySeparator + history[row].report;
    return lines;
}

HistoryRow ScanHistory::rowOfLine(const QString& line)
{
    const QStringList parts = splitRecord(line, historySeparator, historyFields);
    return {parts[0], parts[1]};
}
