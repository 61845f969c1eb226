// The sorts of the result list: by a column at once, or worked out on another thread.
#include "engine/results/ResultListModel.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>

namespace {

// The moment a date is shown for: files whose last write shows as a date sort by it, the
// others (folders, gone entries, times the list shows as "no date") before every date.
qint64 dateKey(const FoundEntries& entries, qsizetype at, qint64 firstShown, qint64 lastShown)
{
    const std::optional<qint64> seconds = entries.modifiedSeconds(at);
    if (entries.kind(at) != EntryKind::File || !seconds || *seconds < firstShown ||
        *seconds >= lastShown)
        return std::numeric_limits<qint64>::min();
    return *seconds;
}

} // namespace

RowSortInput ResultListModel::sortInput(int column, Qt::SortOrder order) const
{
    RowSortInput input;
    if (rowCount() < 2 || column < 0 || column >= int(m_columns.size()))
        return input;
    const FoundEntries& entries = m_entries;
    std::vector<RowSortInput::Key>& keys = input.keys;
    keys.resize(size_t(entries.count()));
    for (quint32 row = 0; row < keys.size(); ++row)
        keys[row].row = row;
    input.descending = order == Qt::DescendingOrder;
    // Names and paths compare their names where the key is equal (a path's key is its
    // folder's place).
    input.byName = column == NameColumn || column == PathColumn;
    switch (column) {
    case NameColumn:
        break; // by names alone
    case TypeColumn: {
        // Each type's place among the types in the order of their texts.
        std::vector<int> byText(size_t(m_patterns.size()));
        std::iota(byText.begin(), byText.end(), 0);
        std::sort(byText.begin(), byText.end(),
                  [this](int a, int b) { return m_patterns[a] < m_patterns[b]; });
        std::vector<qint64> place(byText.size());
        for (size_t i = 0; i < byText.size(); ++i)
            place[size_t(byText[i])] = qint64(i);
        for (RowSortInput::Key& key : keys)
            key.value = place[size_t(entries.pattern(key.row))];
        break;
    }
    case SizeColumn:
        for (RowSortInput::Key& key : keys)
            key.value = entries.size(key.row);
        break;
    case DateColumn: {
        const qint64 firstShown = QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        const qint64 lastShown = QDateTime(QDate(2108, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        for (RowSortInput::Key& key : keys)
            key.value = dateKey(entries, key.row, firstShown, lastShown);
        break;
    }
    case PathColumn: {
        const std::vector<FolderTable::Index> place = entries.folders()->pathOrder();
        for (RowSortInput::Key& key : keys)
            key.value = place[entries.folder(key.row)];
        break;
    }
    default:
        return {};
    }
    if (input.byName) {
        // The names stay where they are: the sort reads them in the list's own blocks.
        input.names = entries.names().blocks();
        for (RowSortInput::Key& key : keys) {
            key.nameStart = entries.nameStart(key.row);
            key.nameLength = quint16(entries.name(key.row).size());
        }
    }
    return input;
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    RowSortInput input = sortInput(column, order);
    if (!input.keys.empty())
        applyOrder(sortedRows(std::move(input)));
}

void ResultListModel::sortInBackground(int column, Qt::SortOrder order)
{
    auto input = std::make_shared<RowSortInput>(sortInput(column, order));
    if (input->keys.empty())
        return;
    const quint64 request = ++m_sortRequests;
    const quint64 changes = m_orderChanges;
    // The thread owns what it sorts; the list, which may be gone by then, takes the result
    // on its own thread when the thread has finished.
    auto sorted = std::make_shared<std::vector<quint32>>();
    QThread* thread = QThread::create([input, sorted] { *sorted = sortedRows(std::move(*input)); });
    connect(thread, &QThread::finished, this, [this, request, changes, sorted] {
        backgroundSortEnded(request, changes, std::move(*sorted));
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ResultListModel::backgroundSortEnded(quint64 request, quint64 orderChanges,
                                          std::vector<quint32> order)
{
    if (request != m_sortRequests)
        return; // a newer sort is under way
    if (orderChanges != m_orderChanges) {
        emit sortDropped();
        return;
    }
    applyOrder(std::move(order));
}

void ResultListModel::applyOrder(std::vector<quint32> order)
{
    for (auto row = quint32(order.size()); row < quint32(rowCount()); ++row)
        order.push_back(row);
    ++m_orderChanges;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows the view keeps track of (its current row, say) follow their entries.
    const QModelIndexList kept = persistentIndexList();
    if (!kept.isEmpty()) {
        const std::vector<quint32> newRow = newPlaces(order);
        QModelIndexList moved;
        moved.reserve(kept.size());
        for (const QModelIndex& index : kept)
            moved += this->index(int(newRow[size_t(index.row())]), index.column());
        changePersistentIndexList(kept, moved);
    }
    // The reorder uses its order up.
    const std::vector<quint32> newOrder = order;
    m_entries.reorder(order);
    emit rowsReordered(newOrder);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
