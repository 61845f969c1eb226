#pragma once

#include <QStyledItemDelegate>

// The item delegate of the checkable lists: cells are drawn as usual, a row that stands for a
// folder (ItemRoles::IsFolderRole) with a folder icon, and a cell whose text its column cuts
// shows the whole text as its tooltip, followed by the cell's own tooltip when it has one.
class CutCellToolTip final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CutCellToolTip)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the cell's text is wider than the room its cell leaves it.
    bool isCut(const QStyleOptionViewItem& option, const QModelIndex& index,
               const QWidget* view) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
