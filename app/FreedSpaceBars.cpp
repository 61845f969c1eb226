/*
 * Walks the history backwards, turning rows into chart bars until enough are collected.
 */
#include "app/FreedSpaceBars.h"

#include "settings/HistoryFreedSpace.h"
#include "settings/ScanHistory.h"

QList<ChartBar> freedSpaceBars(const QList<HistoryRow>& history, int count)
{
    QList<ChartBar> bars;
    // The history is oldest first.
    for (auto row = history.crbegin(); row != history.crend() && bars.size() < count; ++row) {
        // A row without a figure adds no bar, so an older row can take its place.
        if (const std::optional<qint64> freed = HistoryFreedSpace::freedBytes(*row))
            bars += ChartBar{row->time, *freed};
    }
    return bars;
}
