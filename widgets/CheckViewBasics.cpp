/*
 * Gives the views of the checkable lists one common setup and one handling of Space, which writes
 * the check state through the view's model, so that no state is kept here.
 */
#include "widgets/CheckViewBasics.h"

#include "widgets/CutCellToolTip.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>

void setUpCheckView(QAbstractItemView& view, QHeaderView& header)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setTabKeyNavigation(false);
    // The delegate is owned through its parent, the view; setItemDelegate() takes no ownership.
    view.setItemDelegate(new CutCellToolTip(&view));
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setStretchLastSection(false);
    header.setSectionsMovable(false);
    header.setHighlightSections(false);
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

bool tickCurrentRowOnSpace(QAbstractItemView& view, const QKeyEvent& event)
{
    const QModelIndex current = view.currentIndex();
    if (event.key() != Qt::Key_Space || !current.isValid() || !view.model())
        return false;
    const QModelIndex mark = current.siblingAtColumn(0);
    // Anything but Checked counts as unticked, so Space on a partially checked row asks for
    // Checked, and only a press on a checked one asks for Unchecked.
    const bool checked = mark.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    view.model()->setData(mark, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}
