/*
 * Handles Space for a list view by writing the opposite check state to column 0 of the current
 * row.
 */
#include "widgets/SpaceTicks.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool tickCurrentRowOnSpace(QAbstractItemView& view, const QKeyEvent& event)
{
    const QModelIndex current = view.currentIndex();
    if (event.key() != Qt::Key_Space || !current.isValid() || !view.model())
        return false;
    const QModelIndex mark = current.siblingAtColumn(0);
    const bool checked = mark.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    view.model()->setData(mark, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    // The key counts as taken even when the model refuses the change.
    return true;
}
