#pragma once

#include <QTableView>

#include <memory>

class RowCountMirror;

// The report view of a result list: grid lines, whole-row selection, one fixed-height line
// per row, columns widened by dragging their header edges, a cut cell's whole text as its
// tooltip. Tab leaves the list; the arrow keys move in it and Space ticks. A table keeps no per-row
// layout of its own, so adding rows to a list of a million and ticking them all cost the same as
// with a short list.
class CheckTableView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckTableView)

public:
    explicit CheckTableView(QWidget* parent = nullptr);
    ~CheckTableView() override;

    // A list whose column 0 carries the check marks (CheckStateRole).
    void setList(QAbstractItemModel* list, const QList<int>& columnWidths);

protected:
    // Space toggles the check mark of the current row, whichever cell of it is current.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<RowCountMirror> m_rowCount;
};
