#pragma once

#include "engine/results/EntryGrouper.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QString>

#include <vector>

class ResultListModel;
class ScanType;

// A result list shown as a tree: a group per type, named by its description, and for the
// cache homes a group per application; under each group its entries, in the list's order.
// The flat list stays the one store: the delete and the totals read its rows, and this model
// keeps per group only the places of its entries (and per place its group), 8 bytes an entry.
//
// A group row has a tri-state check mark (ticking it ticks its entries), its count, its
// size and the size of what is ticked. Groups come largest first. Sorting sorts the flat list
// in the background, so each group's entries follow its order once it is taken.
//
// Rows the list appends join their groups as they come, and a sort moves them within their
// groups. Any other change of the list (rows taken out, a clear) regroups it once, when the
// current turn of the event loop is over, so a delete that takes rows out in many small runs
// costs one pass per turn.
class ResultGroupModel final : public QAbstractItemModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultGroupModel)

public:
    // A group of more entries than this starts folded.
    static constexpr int FoldedFrom = 50;

    explicit ResultGroupModel(ResultListModel& list, QObject* parent = nullptr);

    ResultListModel& list() const { return m_list; }
    // The types the groups are named after, by their descriptions; a type without one, or
    // not among these, is named by its filter.
    void setTypes(const QList<ScanType>& types);

    bool isGroup(const QModelIndex& index) const;
    // The list row an entry's index stands for; -1 for a group.
    int listRow(const QModelIndex& index) const;
    // The index of the list's row (column 0).
    QModelIndex indexOfListRow(int row) const;
    // What a group is known by across regroupings: its type and application.
    QString groupKey(const QModelIndex& group) const;
    // The title and size of the group shown in `row`.
    QString titleAtRow(int row) const { return groupTitle(int(m_order[size_t(row)])); }
    qint64 bytesAtRow(int row) const { return groupBytes(int(m_order[size_t(row)])); }
    qint64 groupBytes(int group) const;
    qint64 groupCheckedBytes(int group) const;
    qint64 groupCheckedCount(int group) const;
    QString groupTitle(int group) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts the entries within each group, in the background (the list's sortInBackground);
    // the groups keep their order by size.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct GroupState {
        qint64 checkedCount = 0;
        qint64 checkedBytes = 0;
    };

    void regroup();
    void regroupLater();
    void finishRegroup();
    void rowsAppended(int first, int last);
    void rowsReordered(const std::vector<quint32>& order);
    void entryChecked(int row, bool checked);
    void allChecked(bool checked);
    void setGroupChecked(int group, bool checked);
    void groupChanged(quint32 group);
    void entryChanged(int row);
    void groupAndEntriesChanged(quint32 group);
    quint32 groupOfListRow(int row);
    void sortGroups();
    Qt::CheckState groupCheckState(int group) const;
    QVariant groupData(int group, int column, int role) const;
    QModelIndex groupIndex(quint32 group, int column = 0) const;

    ResultListModel& m_list;
    QHash<QString, QString> m_descriptions;
    EntryGrouper m_grouper;
    std::vector<GroupState> m_states;  // by group
    std::vector<quint32> m_order;      // group shown at each row
    std::vector<int> m_placeOf;        // row of each group
    std::vector<quint32> m_groupOfRow; // by list row
    bool m_stale = false;              // a regrouping is under way
    bool m_ticking = false;            // a group is ticking its entries
};
