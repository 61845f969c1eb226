#pragma once

#include "widgets/ChartBars.h"

#include <QAbstractTableModel>

// The bars of a chart as a table of two columns, name and size, so that a view and
// assistive technology read the same rows: the size column shows the size as a person reads
// it, with the exact bytes in its tooltip and under BytesRole.
class BarChartModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarChartModel)

public:
    enum Column { NameColumn, SizeColumn, ColumnCount };
    static constexpr int BytesRole = Qt::UserRole;

    explicit BarChartModel(QObject* parent = nullptr);

    // Replaces the bars, drawn in this order.
    void setBars(const QList<ChartBar>& bars);
    const QList<ChartBar>& bars() const { return m_bars; }
    // The bytes of the largest bar, which the others are drawn against; 0 with none.
    qint64 largestBytes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ChartBar> m_bars;
};
