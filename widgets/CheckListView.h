#pragma once

#include <QTreeView>

class CheckableListModel;

// The report-style view of a checkable list: whole-row selection, one line per row and
// uniform row heights, which keeps scrolling a million rows cheap; columns widened by
// dragging their header edges, a cut cell's whole text as its tooltip, Tab to leave it.
class CheckListView final : public QTreeView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckListView)

public:
    explicit CheckListView(QWidget* parent = nullptr);

    void setList(CheckableListModel* list, const QList<int>& columnWidths);
    CheckableListModel* list() const;
};
