/*
 * Converts between history rows and list model rows, keeping their order, so that what append puts
 * in can be read back by of.
 */
#include "settings/ui/HistoryRows.h"

#include "platform/models/CheckableListModel.h"
#include "settings/ScanHistory.h"

namespace HistoryRows {

QList<HistoryRow> of(const CheckableListModel& list)
{
    QList<HistoryRow> rows;
    rows.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row)
        rows += HistoryRow{list.caption(row), list.subItem(row, 0)};
    return rows;
}

void append(CheckableListModel& list, const QList<HistoryRow>& rows)
{
    QList<CheckableListModel::Row> listRows;
    listRows.reserve(rows.size());
    // A model row needs a check state, which a history row lacks, so it is set to false.
    for (const HistoryRow& row : rows)
        listRows += CheckableListModel::Row{false, row.time, {row.report}};
    list.appendRows(listRows);
}

void show(CheckableListModel& list, const QList<HistoryRow>& rows)
{
    list.clear();
    append(list, rows);
}

} // namespace HistoryRows
