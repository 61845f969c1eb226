#include "settings/HistoryFileSync.h"

#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"
#include "settings/ScanHistory.h"

#include <QFileInfo>

namespace {

QHash<QString, int> countsOf(const QStringList& lines)
{
    QHash<QString, int> counts;
    for (const QString& line : lines)
        ++counts[line];
    return counts;
}

QList<HistoryRow> rowsOf(const QStringList& lines)
{
    QList<HistoryRow> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows += ScanHistory::rowOfLine(line);
    return rows;
}

} // namespace

HistoryFileSync::HistoryFileSync(QString fileName)
    : m_fileName(std::move(fileName))
{}

void HistoryFileSync::load(QList<HistoryRow>& history)
{
    const QString path = DataFolder::file(m_fileName);
    if (!QFileInfo::exists(path))
        return;
    const QStringList lines = TextLines::read(path);
    history = rowsOf(lines);
    m_readLines = countsOf(lines);
}

int HistoryFileSync::takeNewRows(QList<HistoryRow>& history)
{
    const QStringList lines = TextLines::read(DataFolder::file(m_fileName));
    QHash<QString, int> unmatched = m_readLines;
    QStringList newLines;
    for (const QString& line : lines) {
        int& count = unmatched[line];
        if (count > 0)
            --count;
        else
            newLines += line;
    }
    history += rowsOf(newLines);
    // What the file holds now is what the window has read; lines it dropped (another
    // process kept fewer rows) no longer count.
    m_readLines = countsOf(lines);
    return int(newLines.size());
}

void HistoryFileSync::save(int rowLimit, QList<HistoryRow>& history)
{
    const DataFileLock lock;
    takeNewRows(history);
    const QStringList lines = ScanHistory::HistoryLines(rowLimit, history);
    TextLines::write(DataFolder::file(m_fileName), lines);
    // The window may go on after a save: its own rows are in the file now, not new ones.
    m_readLines = countsOf(lines);
}
