#include "widgets/CheckTreeView.h"

#include "widgets/CheckViewBasics.h"

#include <QHeaderView>
#include <QKeyEvent>

CheckTreeView::CheckTreeView(QWidget* parent)
    : QTreeView(parent)
{
    // Every row the same height: the view lays out a million rows without measuring them.
    setUniformRowHeights(true);
    setWordWrap(false);
    setAllColumnsShowFocus(true);
    setUpCheckView(*this, *header());
}

void CheckTreeView::setList(QAbstractItemModel* list, const QList<int>& columnWidths)
{
    setModel(list);
    for (int column = 0; column < columnWidths.size(); ++column)
        setColumnWidth(column, columnWidths[column]);
}

void CheckTreeView::keyPressEvent(QKeyEvent* event)
{
    if (!tickCurrentRowOnSpace(*this, *event))
        QTreeView::keyPressEvent(event);
}
