/*
 * Sets up a table that selects one whole row at a time and lets the space bar toggle the check of
 * the current row. setList() supplies the model, which list() and the key handling then rely on.
 */
#include "platform/CheckTableView.h"

#include "platform/CheckableListModel.h"

#include <QHeaderView>
#include <QKeyEvent>

CheckTableView::CheckTableView(QWidget* parent)
    : QTableView(parent)
{
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is taken from the font once, here, with 4 pixels to spare.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CheckTableView::setList(CheckableListModel* list, const QList<int>& columnWidths)
{
    // The model comes first: without it the header has no columns to size.
    setModel(list);
    for (int column = 0; column < columnWidths.size(); ++column)
        setColumnWidth(column, columnWidths[column]);
}

CheckableListModel* CheckTableView::list() const
{
    // The cast is unchecked, so models must come in through setList(); before that the result is
    // null.
    return static_cast<CheckableListModel*>(model());
}

void CheckTableView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && current.isValid() && list()) {
        list()->setChecked(current.row(), !list()->isChecked(current.row()));
        return;
    }
    QTableView::keyPressEvent(event);
}
