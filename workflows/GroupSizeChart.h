#pragma once

#include "widgets/ChartBars.h"

#include <QObject>
#include <QTimer>

class BarChartView;
class ResultGroupModel;

// Where the space of a result list goes: a bar for each of the largest groups and one
// "Other" for the rest, kept current with the list a few times a second at most, so a
// running scan redraws the chart and not every hand-over. Bar N stands for the group in
// row N of the list (groups come largest first); "Other" for the largest of the rest.
class GroupSizeChart final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupSizeChart)

public:
    // How many groups get a bar of their own.
    static constexpr int LargestGroups = 4;

    GroupSizeChart(ResultGroupModel& groups, BarChartView& view, QObject* parent = nullptr);

    // The bars of the groups as they are now.
    static QList<ChartBar> barsOf(const ResultGroupModel& groups);

signals:
    // A bar was clicked or chosen with the keyboard: the group it stands for.
    void groupActivated(int groupRow);

private:
    void refreshSoon();
    void refresh();

    ResultGroupModel& m_groups;
    BarChartView& m_view;
    QTimer m_refresh;
};
