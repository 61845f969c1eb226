#pragma once

class QAbstractItemView;
class QHeaderView;
class QKeyEvent;

// What the table and the tree views of the checkable lists share.

// Whole-row selection of one row, editing on F2 or a click on the selected cell, the cut
// cells' tooltips, columns widened by dragging the header's edges. Tab leaves the list for
// the next control; the arrow keys move in it.
void setUpCheckView(QAbstractItemView& view, QHeaderView& header);

// Space toggles the check mark of the view's current row, whichever cell of it is current.
// Returns whether it took the key.
bool tickCurrentRowOnSpace(QAbstractItemView& view, const QKeyEvent& event);
