#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One bar of a bar chart: what it stands for and how many bytes.
struct ChartBar {
    QString label;
    qint64 bytes = 0;

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

namespace ChartBars {

// The `count` largest bars, largest first (equal ones in the order given), and one "Other"
// holding the sum of the rest. A rest of a single bar is shown as itself, as "Other" would
// only hide its name; no rest, no "Other".
QList<ChartBar> largestAndOther(QList<ChartBar> bars, int count);

} // namespace ChartBars
