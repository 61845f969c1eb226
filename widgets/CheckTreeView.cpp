#include "widgets/CheckTreeView.h"

#include "widgets/CutCellToolTip.h"
#include "widgets/SpaceTicks.h"

#include <QHeaderView>
#include <QKeyEvent>

CheckTreeView::CheckTreeView(QWidget* parent)
    : QTreeView(parent)
{
    // Every row the same height: the view lays out a million rows without measuring them.
    setUniformRowHeights(true);
    setWordWrap(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setItemDelegate(new CutCellToolTip(this));
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setHighlightSections(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
