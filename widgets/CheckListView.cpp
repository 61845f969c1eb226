/*
 * Sets up a tree view to behave as a flat list of selectable rows with fixed column order, and
 * ties it to a checkable list model. The model goes in through setList() and comes back through
 * list(), which relies on that.
 */
#include "widgets/CheckListView.h"

#include "platform/models/CheckableListModel.h"
#include "widgets/CutCellToolTip.h"

#include <QHeaderView>

CheckListView::CheckListView(QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);
    setItemDelegate(new CutCellToolTip(this));
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void CheckListView::setList(CheckableListModel* list, const QList<int>& columnWidths)
{
    // Set first, because hiding and sizing apply to columns the header already has. A width of 0
    // hides its column.
    setModel(list);
    for (int column = 0; column < columnWidths.size(); ++column) {
        if (columnWidths[column] == 0)
            setColumnHidden(column, true);
        else
            setColumnWidth(column, columnWidths[column]);
    }
}

CheckableListModel* CheckListView::list() const
{
    // The unchecked cast holds only for a model given through setList(); before that the result is
    // null.
    return static_cast<CheckableListModel*>(model());
}
