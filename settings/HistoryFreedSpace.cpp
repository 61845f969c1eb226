#include "settings/HistoryFreedSpace.h"

#include "settings/ScanHistory.h"

#include <QRegularExpression>

namespace HistoryFreedSpace {

// The report is made by CleanTotalsText::splitText, in whole KiB written as "512 KB",
// "1.5 MB" or "22 GB" with a C-locale decimal point.
std::optional<qint64> freedBytes(const HistoryRow& row)
{
    static const QRegularExpression freed(
        QStringLiteral("\\] (\\d+(?:\\.\\d+)?) (KB|MB|GB) freed(?:,|$)"));
    static const QRegularExpression nothingFreed(QStringLiteral(
        "\\] (?:\\d+(?:\\.\\d+)? (?:KB|MB|GB) moved to the trash|nothing removed)$"));
    if (const QRegularExpressionMatch match = freed.match(row.report); match.hasMatch()) {
        const QString unit = match.captured(2);
        const double kib = unit == u"KB" ? 1 : unit == u"MB" ? 1024 : 1024 * 1024;
        return qint64(match.captured(1).toDouble() * kib * 1024);
    }
    if (nothingFreed.match(row.report).hasMatch())
        return 0;
    return std::nullopt;
}

} // namespace HistoryFreedSpace
