#pragma once

#include <QTreeView>

// The report view of a grouped result list: groups that fold, whole-row selection, one
// fixed-height line per row, columns widened by dragging their header edges, a cut cell's
// whole text as its tooltip. Tab leaves the list; the arrow keys move in it (left and right
// fold and unfold a group) and Space ticks the current row, a group with all its entries.
class CheckTreeView final : public QTreeView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckTreeView)

public:
    explicit CheckTreeView(QWidget* parent = nullptr);

    // A tree whose column 0 carries the check marks (CheckStateRole).
    void setList(QAbstractItemModel* list, const QList<int>& columnWidths);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
