#pragma once

#include <QList>

class CheckableListModel;
struct HistoryRow;

// The history list shows a row's time as the caption and its report as sub-item 0.
namespace HistoryRows {

QList<HistoryRow> of(const CheckableListModel& list);
void append(CheckableListModel& list, const QList<HistoryRow>& rows);
// Replaces the list's rows.
void show(CheckableListModel& list, const QList<HistoryRow>& rows);

} // namespace HistoryRows
