/*
 * Shortens a chart's list by sorting it and folding its smallest bars into one sum.
 */
#include "widgets/ChartBars.h"

#include <QCoreApplication>

#include <algorithm>

namespace ChartBars {

QList<ChartBar> largestAndOther(QList<ChartBar> bars, int count)
{
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ChartBar& a, const ChartBar& b) { return a.bytes > b.bytes; });
    const qsizetype kept = std::clamp<qsizetype>(count, 0, bars.size());
    // With a count of 3, four bars come back whole, while five become the top three and a sum of
    // two.
    if (bars.size() - kept <= 1)
        return bars;
    qint64 rest = 0;
    for (qsizetype bar = kept; bar < bars.size(); ++bar)
        rest += bars[bar].bytes;
    bars.resize(kept);
    bars += ChartBar{QCoreApplication::translate("ChartBars", "Other"), rest};
    return bars;
}

} // namespace ChartBars
