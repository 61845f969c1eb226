/*
 * Offers a list of bars to views as a flat, read-only table, where both cells of a row are derived
 * from the same bar on request. New bars arrive as a whole list, and the change is announced
 * either as altered cells or as a full reset, depending on whether the number of rows changed.
 */
#include "widgets/BarChartModel.h"

#include "engine/results/EntryTexts.h"

#include <algorithm>

BarChartModel::BarChartModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void BarChartModel::setBars(const QList<ChartBar>& bars)
{
    // Besides sparing a repaint, this catches two empty lists, so the equal-size branch below has
    // at least one row and its index range is valid.
    if (bars == m_bars)
        return;
    // As many bars as before: the rows stay, so the view keeps its current bar while a
    // chart that follows a running scan changes under it.
    if (bars.size() == m_bars.size()) {
        m_bars = bars;
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    m_bars = bars;
    endResetModel();
}

qint64 BarChartModel::largestBytes() const
{
    qint64 largest = 0;
    for (const ChartBar& bar : m_bars)
        largest = std::max(largest, bar.bytes);
    return largest;
}

int BarChartModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has to report no rows.
    return parent.isValid() ? 0 : int(m_bars.size());
}

int BarChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BarChartModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes before the row is used to reach into the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChartBar& bar = m_bars[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == NameColumn ? bar.label : EntryTexts::sizeText(bar.bytes);
    case Qt::ToolTipRole:
        return tr("%1: %2").arg(bar.label, EntryTexts::exactSizeText(bar.bytes));
    case BytesRole:
        return bar.bytes;
    default:
        return {};
    }
}

QVariant BarChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == NameColumn ? tr("Name") : tr("Size");
}
