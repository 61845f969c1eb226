#include "app/FreedSpaceBars.h"

#include "settings/HistoryFreedSpace.h"
#include "settings/ScanHistory.h"

#include <ranges>

QList<ChartBar> freedSpaceBars(const QList<HistoryRow>& history, int count)
{
    QList<ChartBar> bars;
    // The history is oldest first.
    for (const HistoryRow& row : history | std::views::reverse) {
        if (bars.size() >= count)
            break;
        if (const std::optional<qint64> freed = HistoryFreedSpace::freedBytes(row))
            bars += ChartBar{row.time, *freed};
    }
    return bars;
}
