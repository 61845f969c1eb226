#pragma once

#include "widgets/ChartBars.h"

#include <QTableView>

class BarChartModel;

// A horizontal bar chart: a row for each bar, its name, a bar in the palette's highlight
// colour scaled against the largest, and its size beside the bar. Rows grow with the font.
// It is a table view over two columns (name, size) that paints its rows as bars, so
// keyboard and assistive technology get a table's behaviour: Tab reaches it, the arrow
// keys move between bars, and a screen reader reads the rows and their cells.
class BarChartView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarChartView)

public:
    explicit BarChartView(QWidget* parent = nullptr);

    // Replaces the bars, drawn in this order.
    void setBars(const QList<ChartBar>& bars);
    const QList<ChartBar>& bars() const;
    // What the chart says while it has no bars.
    void setEmptyText(const QString& text);
    // The height that shows `rows` bars without scrolling.
    int heightForRows(int rows) const;

    QSize sizeHint() const override;

signals:
    // A click, Enter or Space on a bar.
    void barActivated(int row);

protected:
    // The names' column fits the widest name with the margins it is painted with.
    int sizeHintForColumn(int column) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Left and Right move between bars as Up and Down do: the cells of a row are one bar.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void fitToFont();
    void paintBar(QPainter& painter, int row, qint64 largest, int sizeWidth) const;

    BarChartModel* m_bars;
    QString m_emptyText;
};
