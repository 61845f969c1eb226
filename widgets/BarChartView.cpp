/*
 * Draws a table model as a bar chart while leaving selection, scrolling and the current row to the
 * table view. The model holds the bars; painting reads them back and places them by the rectangles
 * of the two header columns, so header sizes decide the layout. Those sizes follow the font, the
 * widest name and the viewport's width, and are set again when the font or size changes. Mouse and
 * keyboard both end in the same activation signal, which carries a row.
 */
#include "widgets/BarChartView.h"

#include "engine/results/EntryTexts.h"
#include "widgets/BarChartModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

// Of the width, what the names may take at most; the bars get the rest.
constexpr double NameShare = 0.5;

} // namespace

BarChartView::BarChartView(QWidget* parent)
    : QTableView(parent)
    , m_bars(new BarChartModel(this))
{
    // Comes before the per-column header settings, because the header has no sections until the
    // model provides columns.
    setModel(m_bars);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    // Tab then leaves the chart for the next widget instead of stepping through its cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The chart sits on the view's own background, as a list does.
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // This mode takes the width from sizeHintForColumn(), limited by the maximum that
    // resizeEvent() sets; the last column stretches over the rest.
    horizontalHeader()->setSectionResizeMode(BarChartModel::NameColumn,
                                             QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    // Keeps every row at the default section size from fitToFont(), on which heightForRows()
    // depends.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitToFont();
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit barActivated(index.row()); });
}

void BarChartView::setBars(const QList<ChartBar>& bars)
{
    m_bars->setBars(bars);
    // The number of rows may have changed, and sizeHint() is computed from it.
    updateGeometry();
}

const QList<ChartBar>& BarChartView::bars() const
{
    return m_bars->bars();
}

void BarChartView::setEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

int BarChartView::heightForRows(int rows) const
{
    // Counts at least one row, so an empty chart still has room for its message. With rows of 24
    // pixels and no frame, five bars need 120.
    return std::max(rows, 1) * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

QSize BarChartView::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, heightForRows(m_bars->rowCount())};
}

int BarChartView::sizeHintForColumn(int column) const
{
    if (column != BarChartModel::NameColumn)
        return QTableView::sizeHintForColumn(column);
    int widest = 0;
    for (const ChartBar& bar : m_bars->bars())
        widest = std::max(widest, fontMetrics().horizontalAdvance(bar.label));
    // The two character widths are the gaps that paintBar() takes off the name cell, so a name is
    // shortened only when the column hits its maximum width.
    return widest + 2 * fontMetrics().averageCharWidth();
}

void BarChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    if (m_bars->rowCount() == 0) {
        const int margin = fontMetrics().averageCharWidth();
        painter.drawText(viewport()->rect().adjusted(margin, 0, -margin, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    // Every bar is measured against the largest, and leaves room for the widest size text,
    // so all bars share one scale.
    int sizeWidth = 0;
    for (const ChartBar& bar : m_bars->bars())
        sizeWidth = std::max(sizeWidth,
                             fontMetrics().horizontalAdvance(EntryTexts::sizeText(bar.bytes)));
    const qint64 largest = m_bars->largestBytes();
    for (int row = 0; row < m_bars->rowCount(); ++row)
        paintBar(painter, row, largest, sizeWidth);

    // The frame spans both cells, since a row is a single bar to the user.
    const QModelIndex current = currentIndex();
    if (hasFocus() && current.isValid()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect =
            visualRect(m_bars->index(current.row(), BarChartModel::NameColumn))
                .united(visualRect(m_bars->index(current.row(), BarChartModel::SizeColumn)));
        focus.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Paints one row from the cell rectangles, which already include the scroll position. largest and
// sizeWidth must be the same for all rows of a paint, or the bars could not be compared.
void BarChartView::paintBar(QPainter& painter, int row, qint64 largest, int sizeWidth) const
{
    const ChartBar& bar = m_bars->bars()[row];
    const int gap = fontMetrics().averageCharWidth();
    const QRect name = visualRect(m_bars->index(row, BarChartModel::NameColumn));
    const QRect size = visualRect(m_bars->index(row, BarChartModel::SizeColumn));

    const QRect nameText = name.adjusted(gap, 0, -gap, 0);
    painter.drawText(nameText, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(bar.label, Qt::ElideRight, nameText.width()));

    // A bar of some bytes is never drawn so short that it vanishes.
    const int span = std::max(0, size.width() - sizeWidth - 2 * gap);
    // With a cell of 300 pixels, a size text of 60 and a gap of 8, span is 224, and a bar of 50
    // bytes against 200 gets 56. Dividing as doubles avoids overflowing bytes times span, and a
    // largest of 0 skips the division.
    int length = largest > 0 ? int(double(bar.bytes) / double(largest) * span) : 0;
    if (bar.bytes > 0)
        length = std::max(length, 2);
    // The bar takes three fifths of the row and is centred: a row of 24 gives a thickness of 14,
    // starting 5 pixels down.
    const int thickness = size.height() * 3 / 5;
    const QRect shape(size.left(), size.top() + (size.height() - thickness) / 2, length, thickness);
    painter.fillRect(shape, palette().color(QPalette::Highlight));
    // The text follows the end of its bar. For the longest bar this rectangle ends exactly at the
    // cell's right edge, as span left out two gaps and sizeWidth.
    painter.drawText(QRect(shape.left() + length + gap, size.top(), sizeWidth + gap, size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, EntryTexts::sizeText(bar.bytes));
}

void BarChartView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a current bar the key goes on to the table view's own handling.
        if (currentIndex().isValid()) {
            emit barActivated(currentIndex().row());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex BarChartView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Only the action is replaced, so the base class still handles the ends of the list and the
    // modifiers.
    switch (action) {
    case MoveLeft:
        action = MoveUp;
        break;
    case MoveRight:
        action = MoveDown;
        break;
    default:
        break;
    }
    return QTableView::moveCursor(action, modifiers);
}

void BarChartView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

void BarChartView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The limit is in pixels and must be worked out again for each width: a viewport of 400 lets
    // names take 200. It stays at least 1 for a viewport without width.
    horizontalHeader()->setMaximumSectionSize(std::max(1, int(viewport()->width() * NameShare)));
}

void BarChartView::fitToFont()
{
    // Rows are one and a half times the font height, so 16 pixels give 24; the size hint depends
    // on this and is announced as changed.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    updateGeometry();
}
