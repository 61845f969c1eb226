#include "settings/HistoryFreedSpace.h"

#include "settings/ScanHistory.h"
#include "settings/StoredTotals.h"

namespace HistoryFreedSpace {

// The report is "[kind] " and the split StoredTotals::splitText made.
std::optional<qint64> freedBytes(const HistoryRow& row)
{
    const qsizetype kindEnd = row.report.indexOf(QStringLiteral("] "));
    if (kindEnd < 0)
        return std::nullopt;
    const std::optional<StoredTotals::Split> split =
        StoredTotals::splitOf(row.report.mid(kindEnd + 2));
    return split ? std::optional<qint64>(split->freedBytes) : std::nullopt;
}

} // namespace HistoryFreedSpace
