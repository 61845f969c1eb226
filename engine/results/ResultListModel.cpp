#include "engine/results/ResultListModel.h"

#include "platform/models/ItemRoles.h"

#include "engine/results/EntryTexts.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/CostlyCaches.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>

namespace {

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    if (common > 0) {
        if (const int order = std::memcmp(a.data(), b.data(), size_t(common)); order != 0)
            return order < 0 ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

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

ResultListModel::ResultListModel(const QStringList& columnCaptions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(columnCaptions)
{}

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString ResultListModel::columnCaption(int column) const
{
    return m_columns.value(column);
}

void ResultListModel::setColumnCaptions(const QStringList& captions)
{
    beginResetModel();
    m_columns = captions;
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.count());
}

int ResultListModel::patternIndex(const QString& pattern)
{
    const auto known = m_patternIndex.constFind(pattern);
    if (known != m_patternIndex.cend())
        return *known;
    m_patterns += pattern;
    return *m_patternIndex.insert(pattern, int(m_patterns.size()) - 1);
}

void ResultListModel::appendMatches(const std::vector<ScanReport>& matches)
{
    const FolderTable* table = m_entries.folders().get();
    const auto ours = [table](const ScanReport& match) { return match.Folders.get() == table; };
    const qsizetype added = std::count_if(matches.begin(), matches.end(), ours);
    if (added == 0)
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(added) - 1);
    FoundEntry entry;
    for (const ScanReport& match : matches) {
        if (!ours(match))
            continue;
        entry = match.Entry;
        entry.pattern = patternIndex(match.ScanType);
        m_entries.append(entry);
    }
    endInsertRows();
}

void ResultListModel::removeRowAt(int row)
{
    if (!validRow(row))
        return;
    beginRemoveRows({}, row, row);
    if (!m_editedCaptions.isEmpty())
        m_editedCaptions.remove(m_entries.key(row));
    m_entries.removeAt(row);
    endRemoveRows();
}

void ResultListModel::removeRowsAt(std::vector<int> rows)
{
    // From the last row up, so the rows still to go keep their places.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (size_t at = 0; at < rows.size();) {
        const int last = rows[at];
        int first = last;
        while (++at < rows.size() && rows[at] == first - 1)
            --first;
        if (first < 0 || last >= rowCount())
            continue;
        beginRemoveRows({}, first, last);
        if (!m_editedCaptions.isEmpty()) {
            for (int row = first; row <= last; ++row)
                m_editedCaptions.remove(m_entries.key(row));
        }
        m_entries.removeRange(first, last - first + 1);
        endRemoveRows();
    }
}

void ResultListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_patterns.clear();
    m_patternIndex.clear();
    m_editedCaptions.clear();
    endResetModel();
}

bool ResultListModel::isChecked(int row) const
{
    return validRow(row) && m_entries.isChecked(row);
}

void ResultListModel::setChecked(int row, bool checked)
{
    if (!validRow(row) || m_entries.isChecked(row) == checked)
        return;
    m_entries.setChecked(row, checked);
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit checkStateChanged(row, checked);
}

void ResultListModel::setAllChecked(bool checked)
{
    m_entries.setAllChecked(checked);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit allCheckStatesChanged(checked);
}

int ResultListModel::checkedCount() const
{
    int count = 0;
    for (qsizetype at = 0; at < m_entries.count(); ++at)
        count += m_entries.isChecked(at) ? 1 : 0;
    return count;
}

qint64 ResultListModel::sizeOf(int row) const
{
    return validRow(row) ? m_entries.size(row) : 0;
}

bool ResultListModel::isFolder(int row) const
{
    return validRow(row) && m_entries.kind(row) == EntryKind::Folder;
}

QString ResultListModel::pathText(int row) const
{
    return validRow(row) ? QFile::decodeName(m_entries.path(row)) : QString();
}

QString ResultListModel::text(int row, int column) const
{
    switch (column) {
    case NameColumn: {
        if (!m_editedCaptions.isEmpty()) {
            const auto edited = m_editedCaptions.constFind(m_entries.key(row));
            if (edited != m_editedCaptions.cend())
                return *edited;
        }
        // Decoded alone, a name's leading byte-order mark would be taken for one and dropped,
        // and the name would look like its twin without it.
        const QByteArrayView name = m_entries.name(row);
        constexpr QByteArrayView mark("\xEF\xBB\xBF");
        if (name.startsWith(mark))
            return QChar(0xFEFF) + QFile::decodeName(name.sliced(mark.size()).toByteArray());
        return QFile::decodeName(name.toByteArray());
    }
    case TypeColumn:
        return m_patterns.value(m_entries.pattern(row));
    case SizeColumn:
        return EntryTexts::sizeText(m_entries.size(row));
    case DateColumn:
        return EntryTexts::dateText(m_entries.kind(row), m_entries.modifiedSeconds(row));
    case PathColumn:
        return pathText(row);
    default:
        return {};
    }
}

QString ResultListModel::caption(int row) const
{
    return validRow(row) ? text(row, NameColumn) : QString();
}

QString ResultListModel::subItem(int row, int index) const
{
    return validRow(row) && index >= 0 ? text(row, index + 1) : QString();
}

QStringList ResultListModel::subItems(int row) const
{
    QStringList texts;
    if (validRow(row)) {
        for (int column = TypeColumn; column <= PathColumn; ++column)
            texts += text(row, column);
    }
    return texts;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::CheckStateRole:
        if (index.column() == NameColumn)
            return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case ItemRoles::IsFolderRole:
        return index.column() == NameColumn && m_entries.kind(index.row()) == EntryKind::Folder;
    case Qt::ToolTipRole: {
        // Why a costly cache is not ticked, on each cell of its row; the size's exact bytes.
        QStringList tips;
        if (index.column() == SizeColumn)
            tips += EntryTexts::exactSizeText(m_entries.size(index.row()));
        if (m_entries.costlyToFetch(index.row()))
            tips += CostlyCaches::reason();
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    case Qt::AccessibleDescriptionRole:
        if (index.column() == NameColumn && m_entries.costlyToFetch(index.row()))
            return CostlyCaches::reason();
        return {};
    case Qt::AccessibleTextRole:
        // A screen reader tells a folder row, which takes all it holds, from a file row.
        if (index.column() == NameColumn && m_entries.kind(index.row()) == EntryKind::Folder)
            return QString(text(index.row(), NameColumn) + QStringLiteral(", folder"));
        return {};
    default:
        return {};
    }
}

bool ResultListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !validRow(index.row()) || index.column() != NameColumn)
        return false;
    if (role == Qt::CheckStateRole) {
        setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        m_editedCaptions.insert(m_entries.key(index.row()), value.toString());
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    return false;
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == NameColumn)
        flags |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return flags;
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnCaption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

std::vector<ResultListModel::SortKey> ResultListModel::sortKeys(int column) const
{
    const FoundEntries& entries = m_entries;
    std::vector<SortKey> keys(static_cast<size_t>(entries.count()));
    for (quint32 row = 0; row < keys.size(); ++row)
        keys[row].row = row;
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
        for (SortKey& key : keys)
            key.value = place[size_t(entries.pattern(key.row))];
        break;
    }
    case SizeColumn:
        for (SortKey& key : keys)
            key.value = entries.size(key.row);
        break;
    case DateColumn: {
        const qint64 firstShown = QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        const qint64 lastShown = QDateTime(QDate(2108, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        for (SortKey& key : keys)
            key.value = dateKey(entries, key.row, firstShown, lastShown);
        break;
    }
    case PathColumn: {
        const std::vector<FolderTable::Index> place = entries.folders()->pathOrder();
        for (SortKey& key : keys)
            key.value = place[entries.folder(key.row)];
        break;
    }
    default:
        return {};
    }
    return keys;
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    if (rowCount() < 2 || column < 0 || column >= int(m_columns.size()))
        return;
    std::vector<SortKey> keys = sortKeys(column);
    if (keys.empty())
        return;
    // Names and paths compare their names where the key is equal (a path's key is its
    // folder's place); rows equal in all keep their order, whichever the direction.
    const bool byName = column == NameColumn || column == PathColumn;
    const int direction = order == Qt::AscendingOrder ? 1 : -1;
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        int before = a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
        if (before == 0 && byName)
            before = compareBytes(m_entries.name(a.row), m_entries.name(b.row));
        if (before != 0)
            return direction * before < 0;
        return a.row < b.row;
    });
    std::vector<quint32> sorted(keys.size());
    for (size_t at = 0; at < keys.size(); ++at)
        sorted[at] = keys[at].row;
    keys = {};

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows the view keeps track of (its current row, say) follow their entries.
    const QModelIndexList kept = persistentIndexList();
    if (!kept.isEmpty()) {
        std::vector<quint32> newRow(sorted.size());
        for (quint32 row = 0; row < sorted.size(); ++row)
            newRow[sorted[row]] = row;
        QModelIndexList moved;
        moved.reserve(kept.size());
        for (const QModelIndex& index : kept)
            moved += this->index(int(newRow[size_t(index.row())]), index.column());
        changePersistentIndexList(kept, moved);
    }
    m_entries.reorder(sorted);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
