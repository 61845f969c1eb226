#pragma once

class QAbstractItemView;
class QKeyEvent;

// Space toggles the check mark of the view's current row, whichever cell of it is current.
// Returns whether it took the key.
bool tickCurrentRowOnSpace(QAbstractItemView& view, const QKeyEvent& event);
