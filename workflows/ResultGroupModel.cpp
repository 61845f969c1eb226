/*
 * Turns the flat result list into a two-level tree without copying its entries. Each list row is
 * given a group number by the grouper; m_order and m_placeOf translate between group numbers and
 * the rows shown, and each group keeps its list rows in ascending order. Signals of the list drive
 * the changes: appended rows and sorts are worked in at once, while removals and clears open a
 * model reset that a queued call closes. Until then m_stale is set and the tree answers as if it
 * were empty. Check marks live in the list and are only summed up per group here.
 */
#include "workflows/ResultGroupModel.h"

#include "engine/results/EntryTexts.h"
#include "engine/results/ResultListModel.h"
#include "engine/results/RowSort.h"
#include "engine/scan/RuleFilters.h"
#include "engine/scan/ScanType.h"

#include <algorithm>

namespace {

// An index's internal id: 0 for a group, its group's index + 1 for an entry.
constexpr quintptr GroupId = 0;

} // namespace

ResultGroupModel::ResultGroupModel(ResultListModel& list, QObject* parent)
    : QAbstractItemModel(parent)
    , m_list(list)
{
    // Appended rows are read once they are in the list; removals and clears are caught before they
    // happen, so that no index made from the old rows is still answered while the list changes.
    connect(&list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsAppended(first, last); });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &ResultGroupModel::regroupLater);
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, &ResultGroupModel::regroupLater);
    connect(&list, &ResultListModel::rowsReordered, this, &ResultGroupModel::rowsReordered);
    connect(&list, &ResultListModel::checkStateChanged, this, &ResultGroupModel::entryChecked);
    connect(&list, &ResultListModel::allCheckStatesChanged, this, &ResultGroupModel::allChecked);
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                // A caption edited in place; check marks come by entryChecked.
                if (!m_stale && !roles.contains(Qt::CheckStateRole) && first.isValid())
                    entryChanged(first.row());
            });
    // The list may hold rows already, so the first grouping is done at once and not queued.
    regroup();
}

// Only titles depend on the descriptions, so the groups stay as they are and just the first column
// of the group rows is announced. When two types share a filter, the later description wins.
void ResultGroupModel::setTypes(const QList<ScanType>& types)
{
    m_descriptions.clear();
    for (const ScanType& type : types) {
        // A type without a description gets no entry here, which makes groupTitle fall back to its
        // filter.
        if (!type.description().isEmpty())
            m_descriptions.insert(type.filter(), type.description());
    }
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

// Gives the number of the group a list row belongs to. The grouper may add a group for it, so
// callers look up groups() after this call, and rowsAppended compares the number of groups before
// and after.
quint32 ResultGroupModel::groupOfListRow(int row)
{
    const FoundEntries& entries = m_list.entries();
    const int pattern = entries.pattern(row);
    const bool byApplication =
        RuleFilters::is(m_list.scanTypes().value(pattern), RuleFilters::cacheHomes);
    return m_grouper.groupOf(pattern, byApplication, *entries.folders(), entries.folder(row),
                             entries.name(row));
}

void ResultGroupModel::regroupLater()
{
    // The reset is already open: a second beginResetModel would have no matching end, as
    // finishRegroup runs regroup once.
    if (m_stale)
        return;
    // Set before the reset is announced, so that whoever asks the model during that signal already
    // gets empty answers.
    m_stale = true;
    beginResetModel();
    // Before the next paint, which is posted with a lower priority.
    QMetaObject::invokeMethod(this, &ResultGroupModel::finishRegroup, Qt::QueuedConnection);
}

void ResultGroupModel::finishRegroup()
{
    if (m_stale) // else it has regrouped already
        regroup();
}

// Builds the groups, their sums and their order anew from the whole list. The constructor calls it
// with no reset open, so it opens one itself; after regroupLater the reset is open already and is
// only closed here.
void ResultGroupModel::regroup()
{
    const bool resetting = m_stale;
    if (!resetting)
        beginResetModel();
    m_grouper = EntryGrouper();
    const FoundEntries& entries = m_list.entries();
    const auto rows = quint32(entries.count());
    m_groupOfRow.assign(rows, 0);
    // Rows are taken in ascending order, so each group's entries end up sorted by list row. The
    // binary search in indexOfListRow depends on that.
    for (quint32 row = 0; row < rows; ++row) {
        const quint32 group = groupOfListRow(int(row));
        m_grouper.groups()[group].entries.push_back(row);
        m_grouper.groups()[group].bytes += entries.size(row);
        m_groupOfRow[row] = group;
    }
    // The ticked sums need one state per group, and the number of groups is known only after the
    // first pass.
    m_states.assign(m_grouper.groups().size(), {});
    for (quint32 row = 0; row < rows; ++row) {
        if (entries.isChecked(row)) {
            GroupState& state = m_states[m_groupOfRow[row]];
            ++state.checkedCount;
            state.checkedBytes += entries.size(row);
        }
    }
    m_order = m_grouper.largestFirst();
    // m_placeOf is the inverse of m_order: with groups 2, 0, 1 shown from the top, m_order is {2,
    // 0, 1} and m_placeOf is {1, 2, 0}. Whatever changes one has to change the other.
    m_placeOf.assign(m_order.size(), 0);
    for (size_t place = 0; place < m_order.size(); ++place)
        m_placeOf[m_order[place]] = int(place);
    // Cleared before endResetModel, because listeners to modelReset read the model right away and
    // would still see no rows.
    m_stale = false;
    endResetModel();
}

// Takes over a new order of the list, where order[new row] is the old row. With order {2, 0, 1}
// the entry once in row 2 is now in row 0.
void ResultGroupModel::rowsReordered(const std::vector<quint32>& order)
{
    if (m_stale)
        return; // the regrouping takes the new order
    // A sort keeps every entry in its group and the groups in their order: each group takes
    // its entries anew in the list's new order, which costs a pass over the rows and no
    // look-up of their groups. The rows the view keeps track of (its current row, the
    // selection, the unfolded groups) follow their entries.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The list rows of the kept entries have to be read now: listRow looks into the groups'
    // entries, which are rebuilt below. Group rows are left out, as neither their place nor their
    // id changes.
    QModelIndexList keptEntries;
    std::vector<quint32> keptListRows;
    for (const QModelIndex& kept : persistentIndexList()) {
        if (kept.internalId() != GroupId) {
            keptEntries += kept;
            keptListRows.push_back(quint32(listRow(kept)));
        }
    }
    std::vector<quint32> groupOfRow(order.size());
    for (size_t row = 0; row < order.size(); ++row)
        groupOfRow[row] = m_groupOfRow[order[row]];
    m_groupOfRow = std::move(groupOfRow);
    // Emptying the groups and refilling them in ascending row order keeps their entries sorted.
    // Sizes and ticked sums stay valid, since no entry changes its group.
    for (EntryGroup& group : m_grouper.groups())
        group.entries.clear();
    for (size_t row = 0; row < m_groupOfRow.size(); ++row)
        m_grouper.groups()[m_groupOfRow[row]].entries.push_back(quint32(row));
    if (!keptEntries.isEmpty()) {
        // The inverse of order, from old row to new: {2, 0, 1} gives {1, 2, 0}. A kept entry of
        // old row 0 is thus looked up at list row 1, in the column it had.
        const std::vector<quint32> newRow = newPlaces(order);
        QModelIndexList moved;
        moved.reserve(keptEntries.size());
        for (qsizetype at = 0; at < keptEntries.size(); ++at) {
            moved += indexOfListRow(int(newRow[keptListRows[size_t(at)]]))
                         .siblingAtColumn(keptEntries[at].column());
        }
        changePersistentIndexList(keptEntries, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Works in the list rows first to last, which have to lie at the end of the list, since their
// groups are pushed onto the end of m_groupOfRow. New groups are inserted first and empty, then
// the entries group by group, and last the groups are put in order of size.
void ResultGroupModel::rowsAppended(int first, int last)
{
    if (m_stale)
        return; // the regrouping takes them
    const FoundEntries& entries = m_list.entries();
    const size_t groupsBefore = m_grouper.groups().size();
    std::vector<std::pair<quint32, quint32>> added; // group, row
    added.reserve(size_t(last - first + 1));
    for (int row = first; row <= last; ++row) {
        const quint32 group = groupOfListRow(row);
        m_groupOfRow.push_back(group);
        added.emplace_back(group, quint32(row));
    }
    const size_t groups = m_grouper.groups().size();
    if (groups > groupsBefore) {
        // New groups go below the present ones for now: with three groups before and five after,
        // rows 3 to 4 are inserted. sortGroups moves them to their places at the end.
        beginInsertRows({}, int(m_order.size()), int(groups) - 1);
        for (size_t group = groupsBefore; group < groups; ++group) {
            m_placeOf.push_back(int(m_order.size()));
            m_order.push_back(quint32(group));
        }
        // Resized before endInsertRows, as a view told of the new rows may ask for their check
        // state at once.
        m_states.resize(groups);
        endInsertRows();
    }
    // Brings each group's rows together so that they go in as one insertion. Being stable, the
    // sort keeps the rows ascending within a group: (1, 10), (0, 11), (1, 12) becomes (0, 11), (1,
    // 10), (1, 12), which makes two insertions instead of three.
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto run = added.begin(); run != added.end();) {
        const quint32 group = run->first;
        const auto end =
            std::find_if(run, added.end(), [group](const auto& one) { return one.first != group; });
        EntryGroup& target = m_grouper.groups()[group];
        const int at = int(target.entries.size());
        // The run goes to the end of the group: its rows are higher than those the group already
        // holds, so the entries stay sorted.
        beginInsertRows(groupIndex(group), at, at + int(end - run) - 1);
        for (; run != end; ++run) {
            const quint32 row = run->second;
            target.entries.push_back(row);
            target.bytes += entries.size(row);
            if (entries.isChecked(row)) {
                ++m_states[group].checkedCount;
                m_states[group].checkedBytes += entries.size(row);
            }
        }
        endInsertRows();
        // The group's own row shows its count and sizes, which the insertion of children does not
        // announce.
        groupChanged(group);
    }
    // Left until all runs are in, so that the groups move once, by their final sizes.
    sortGroups();
}

// Puts the group rows in order of size again and moves the indexes a view holds on them. When the
// order has not changed, no layout change is announced.
void ResultGroupModel::sortGroups()
{
    std::vector<quint32> order = m_grouper.largestFirst();
    if (order == m_order)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The old order is kept to tell which group a held index stood for. If {0, 1} becomes {1, 0},
    // an index on row 1 meant group 1 and is moved to row 0.
    const std::vector<quint32> before = std::exchange(m_order, std::move(order));
    for (size_t place = 0; place < m_order.size(); ++place)
        m_placeOf[m_order[place]] = int(place);
    // Entries name their group, not its row: only the group rows the view holds move.
    QModelIndexList from, to;
    for (const QModelIndex& kept : persistentIndexList()) {
        if (kept.internalId() == GroupId) {
            from += kept;
            to += groupIndex(before[size_t(kept.row())], kept.column());
        }
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Adjusts the group's ticked sums by the one entry instead of counting anew. It has to be called
// once per real change: a repeated call would count the entry twice.
void ResultGroupModel::entryChecked(int row, bool checked)
{
    if (m_stale)
        return;
    const quint32 group = m_groupOfRow[size_t(row)];
    const int sign = checked ? 1 : -1;
    m_states[group].checkedCount += sign;
    m_states[group].checkedBytes += sign * m_list.entries().size(row);
    // While setGroupChecked runs, the sums are still kept up here, but the repaint is left to its
    // single signal at the end.
    if (!m_ticking) {
        groupChanged(group);
        entryChanged(row);
    }
}

void ResultGroupModel::allChecked(bool checked)
{
    if (m_stale)
        return;
    // The sums are set outright, not adjusted: a group of 3 entries with 600 bytes goes to 3 and
    // 600 when ticked and to 0 and 0 when unticked.
    for (size_t group = 0; group < m_states.size(); ++group) {
        const EntryGroup& entries = m_grouper.groups()[group];
        m_states[group] =
            checked ? GroupState{qint64(entries.entries.size()), entries.bytes} : GroupState{};
        groupAndEntriesChanged(quint32(group));
    }
}

// Ticks or unticks the entries in the list itself; the group's sums follow through entryChecked.
// It takes the group's number, not the row it is shown in.
void ResultGroupModel::setGroupChecked(int group, bool checked)
{
    // One repaint for the group, not one per entry.
    m_ticking = true;
    for (const quint32 row : m_grouper.groups()[size_t(group)].entries)
        m_list.setChecked(int(row), checked);
    m_ticking = false;
    groupAndEntriesChanged(quint32(group));
}

void ResultGroupModel::groupChanged(quint32 group)
{
    emit dataChanged(groupIndex(group), groupIndex(group, columnCount() - 1));
}

void ResultGroupModel::entryChanged(int row)
{
    const QModelIndex entry = indexOfListRow(row);
    emit dataChanged(entry, entry.siblingAtColumn(columnCount() - 1));
}

// A view spends time on each row of a change, whether it shows it or not: only a change of
// the whole group names all its entries.
void ResultGroupModel::groupAndEntriesChanged(quint32 group)
{
    groupChanged(group);
    const int entries = int(m_grouper.groups()[group].entries.size());
    if (entries > 0)
        emit dataChanged(index(0, 0, groupIndex(group)),
                         index(entries - 1, columnCount() - 1, groupIndex(group)));
}

// Turns a group number into an index of the row where the group is now shown. Such an index is
// valid only until the groups move, so it is made afresh for each use.
QModelIndex ResultGroupModel::groupIndex(quint32 group, int column) const
{
    return createIndex(m_placeOf[group], column, GroupId);
}

bool ResultGroupModel::isGroup(const QModelIndex& index) const
{
    return index.isValid() && index.internalId() == GroupId;
}

// An entry's id less one is its group number, and its row is the place among that group's entries:
// id 3 and row 5 stand for groups()[2].entries[5].
int ResultGroupModel::listRow(const QModelIndex& index) const
{
    if (!index.isValid() || isGroup(index) || m_stale)
        return -1;
    return int(m_grouper.groups()[index.internalId() - 1].entries[size_t(index.row())]);
}

// The way back from listRow. If the row's group holds the list rows {4, 9, 12}, row 9 is found at
// place 1. A row out of range, or a call while a regrouping is pending, gives an invalid index.
QModelIndex ResultGroupModel::indexOfListRow(int row) const
{
    if (m_stale || row < 0 || size_t(row) >= m_groupOfRow.size())
        return {};
    const quint32 group = m_groupOfRow[size_t(row)];
    const std::vector<quint32>& entries = m_grouper.groups()[group].entries;
    // Entries keep the list's order within their group.
    const auto at = std::lower_bound(entries.begin(), entries.end(), quint32(row));
    if (at == entries.end() || *at != quint32(row))
        return {};
    return createIndex(int(at - entries.begin()), 0, quintptr(group) + 1);
}

// Built from the filter text and the application, not from the group number, because regroup
// numbers the groups anew. While a regrouping is pending the key is empty.
QString ResultGroupModel::groupKey(const QModelIndex& group) const
{
    if (!isGroup(group) || m_stale)
        return {};
    const EntryGroup& entries = m_grouper.groups()[m_order[size_t(group.row())]];
    return m_list.scanTypes().value(entries.pattern) + QLatin1Char('\n') + entries.application;
}

QString ResultGroupModel::groupTitle(int group) const
{
    const EntryGroup& entries = m_grouper.groups()[size_t(group)];
    const QString filter = m_list.scanTypes().value(entries.pattern);
    // The leading :: reaches the free function of the same name, which this member would otherwise
    // hide.
    return ::groupTitle(m_descriptions.value(filter, filter), entries.application);
}

Qt::CheckState ResultGroupModel::groupCheckState(int group) const
{
    const qint64 checked = m_states[size_t(group)].checkedCount;
    // Tested first, so that a group without entries shows as unticked; the comparison below would
    // take 0 of 0 for fully ticked.
    if (checked == 0)
        return Qt::Unchecked;
    return checked == qint64(m_grouper.groups()[size_t(group)].entries.size())
               ? Qt::Checked
               : Qt::PartiallyChecked;
}

qint64 ResultGroupModel::groupBytes(int group) const
{
    return m_grouper.groups()[size_t(group)].bytes;
}

qint64 ResultGroupModel::groupCheckedBytes(int group) const
{
    return m_states[size_t(group)].checkedBytes;
}

qint64 ResultGroupModel::groupCheckedCount(int group) const
{
    return m_states[size_t(group)].checkedCount;
}

QModelIndex ResultGroupModel::index(int row, int column, const QModelIndex& parent) const
{
    if (m_stale || row < 0 || column < 0 || column >= columnCount())
        return {};
    // Without a parent the row is a group's place; under a group it is a place among its entries,
    // and the id carries the group number plus one. Entries have no children.
    if (!parent.isValid())
        return size_t(row) < m_order.size() ? createIndex(row, column, GroupId) : QModelIndex();
    if (!isGroup(parent))
        return {};
    const quint32 group = m_order[size_t(parent.row())];
    if (size_t(row) >= m_grouper.groups()[group].entries.size())
        return {};
    return createIndex(row, column, quintptr(group) + 1);
}

// Follows from the id alone, without a search, and is in column 0, the column under which the
// children hang.
QModelIndex ResultGroupModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || isGroup(child) || m_stale)
        return {};
    return groupIndex(quint32(child.internalId() - 1));
}

int ResultGroupModel::rowCount(const QModelIndex& parent) const
{
    if (m_stale)
        return 0;
    if (!parent.isValid())
        return int(m_order.size());
    // Only column 0 of a group has children, as Qt's views expect of a tree model.
    if (!isGroup(parent) || parent.column() != 0)
        return 0;
    return int(m_grouper.groups()[m_order[size_t(parent.row())]].entries.size());
}

int ResultGroupModel::columnCount(const QModelIndex&) const
{
    return m_list.columnCount();
}

// What a group row shows in the list's columns: its title under the name, the number of entries
// under the type and the ticked size under the path. Here group is the group number, which data
// has already looked up from the shown row.
QVariant ResultGroupModel::groupData(int group, int column, int role) const
{
    const qint64 count = qint64(m_grouper.groups()[size_t(group)].entries.size());
    const auto text = [&](int shown) -> QString {
        switch (shown) {
        case ResultListModel::NameColumn:
            return groupTitle(group);
        case ResultListModel::TypeColumn:
            // tr picks the singular or plural form of the loaded translation from the count.
            return tr("%n entries", nullptr, int(count));
        case ResultListModel::SizeColumn:
            return EntryTexts::sizeText(groupBytes(group));
        case ResultListModel::PathColumn:
            return tr("%1 ticked").arg(EntryTexts::sizeText(groupCheckedBytes(group)));
        default:
            return {};
        }
    };
    switch (role) {
    case Qt::DisplayRole:
        return text(column);
    case Qt::CheckStateRole:
        return column == ResultListModel::NameColumn ? QVariant(groupCheckState(group))
                                                     : QVariant();
    case Qt::ToolTipRole:
        if (column == ResultListModel::SizeColumn)
            return EntryTexts::exactSizeText(groupBytes(group));
        if (column == ResultListModel::PathColumn)
            return tr("%1 ticked").arg(EntryTexts::exactSizeText(groupCheckedBytes(group)));
        // A type's description is often longer than its column.
        if (column == ResultListModel::NameColumn)
            return groupTitle(group);
        return {};
    case Qt::AccessibleTextRole:
        // A screen reader hears the whole group on its first cell.
        if (column == ResultListModel::NameColumn)
            return tr("%1, group of %2, %3, %4")
                .arg(groupTitle(group), text(ResultListModel::TypeColumn),
                     text(ResultListModel::SizeColumn), text(ResultListModel::PathColumn));
        return {};
    default:
        return {};
    }
}

QVariant ResultGroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_stale)
        return {};
    if (isGroup(index))
        return groupData(int(m_order[size_t(index.row())]), index.column(), role);
    // Entries have no data of their own here: index and role are passed on to the flat list,
    // column for column.
    const int row = listRow(index);
    return m_list.data(m_list.index(row, index.column()), role);
}

bool ResultGroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || m_stale)
        return false;
    // The list stores the change and reports it by its signals, which bring the group's sums and
    // the view up to date.
    if (!isGroup(index))
        return m_list.setData(m_list.index(listRow(index), index.column()), value, role);
    if (role != Qt::CheckStateRole || index.column() != ResultListModel::NameColumn)
        return false;
    // A partly ticked group is ticked whole by a click, as a click cycles two states.
    setGroupChecked(int(m_order[size_t(index.row())]),
                    value.value<Qt::CheckState>() != Qt::Unchecked);
    return true;
}

Qt::ItemFlags ResultGroupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || m_stale)
        return Qt::NoItemFlags;
    if (!isGroup(index))
        return m_list.flags(m_list.index(listRow(index), index.column()));
    // Group rows can be ticked in the name column only, matching where groupData gives a check
    // state and setData accepts one.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ResultListModel::NameColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ResultGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

// Returns before the sort is done; the new order arrives later through rowsReordered. A column of
// -1 comes from a header whose arrow has been taken away.
void ResultGroupModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0)
        return; // the list keeps its order
    m_list.sortInBackground(column, order);
}
