/*
 * Turns the groups' titles and sizes into bars for the view. Changes in the model reach
 * refreshSoon(), whose timer gathers a burst of them into one refresh() that rebuilds the bars
 * from the model. An activated bar comes back as groupActivated().
 */
#include "workflows/GroupSizeChart.h"

#include "widgets/BarChartView.h"
#include "workflows/ResultGroupModel.h"

namespace {

constexpr int RefreshIntervalMs = 250;

} // namespace

GroupSizeChart::GroupSizeChart(ResultGroupModel& groups, BarChartView& view, QObject* parent)
    : QObject(parent)
    , m_groups(groups)
    , m_view(view)
{
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, &GroupSizeChart::refresh);
    // Group sizes change with rows coming, going and being regrouped; check marks change no
    // size, but a refresh for them costs a few rows.
    connect(&groups, &QAbstractItemModel::rowsInserted, this, &GroupSizeChart::refreshSoon);
    connect(&groups, &QAbstractItemModel::modelReset, this, &GroupSizeChart::refreshSoon);
    connect(&groups, &QAbstractItemModel::layoutChanged, this, &GroupSizeChart::refreshSoon);
    connect(&groups, &QAbstractItemModel::dataChanged, this, &GroupSizeChart::refreshSoon);
    connect(&view, &BarChartView::barActivated, this, [this](int bar) {
        // The bars can lag behind the list, so a bar whose row is gone is ignored.
        if (bar < m_groups.rowCount())
            emit groupActivated(bar);
    });
    refresh();
}

QList<ChartBar> GroupSizeChart::barsOf(const ResultGroupModel& groups)
{
    QList<ChartBar> bars;
    for (int row = 0; row < groups.rowCount(); ++row)
        bars += ChartBar{groups.titleAtRow(row), groups.bytesAtRow(row)};
    return ChartBars::largestAndOther(bars, LargestGroups);
}

void GroupSizeChart::refreshSoon()
{
    // A running timer is not restarted: with changes every 100 ms, restarting would put the
    // refresh off until they stop, while this way it comes 250 ms after the first.
    if (!m_refresh.isActive())
        m_refresh.start();
}

void GroupSizeChart::refresh()
{
    m_view.setBars(barsOf(m_groups));
}
