/*
 * Answers Qt's views and the list's callers from the typed entries in m_entries, making a row's
 * texts, check state and tooltip at the moment they are asked for. Filter texts and captions
 * edited in place are kept beside the entries, the first by index, the second by the entry's key,
 * so both still fit after rows move. Each change to the rows runs between the matching begin and
 * end calls, which keep the views in step. Removals and a clear also raise m_orderChanges, by
 * which a sort begun earlier is known to be stale.
 */
#include "engine/results/ResultListModel.h"

#include "platform/models/ItemRoles.h"

#include "engine/results/EntryTexts.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/CostlyCaches.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <functional>

ResultListModel::ResultListModel(const QStringList& columnCaptions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(columnCaptions)
{}

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no columns; rowCount does the same
    // for rows.
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString ResultListModel::columnCaption(int column) const
{
    // An unknown column gives an empty text, as value() checks the range.
    return m_columns.value(column);
}

void ResultListModel::setColumnCaptions(const QStringList& captions)
{
    // A full reset, since the new captions may be more or fewer than the old and so change the
    // column count.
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
    // Equal filter texts share one index: the first filter seen gets 0, the next new one 1, and a
    // repeat of the first gets 0 again. Removing rows never drops a filter, which would shift the
    // indexes other rows hold; only clear() empties the list.
    const auto known = m_patternIndex.constFind(pattern);
    if (known != m_patternIndex.cend())
        return *known;
    m_patterns += pattern;
    return *m_patternIndex.insert(pattern, int(m_patterns.size()) - 1);
}

void ResultListModel::appendMatches(const std::vector<ScanReport>& matches)
{
    // An entry's folder is a bare index, with meaning only in the table it was added to, so a
    // match is taken only if it holds this very table.
    const FolderTable* table = m_entries.folders().get();
    const auto ours = [table](const ScanReport& match) { return match.Folders.get() == table; };
    // Counted beforehand because beginInsertRows must be told the final range: with 10 rows and 3
    // matches of ours, 10 to 12. With none there would be no valid range to announce.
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
        // The scan's own filter index is replaced by one into m_patterns, where text() and the
        // sort look it up.
        entry.pattern = patternIndex(match.ScanType);
        m_entries.append(entry);
    }
    // m_orderChanges stays as it is: new rows come last, and applyOrder leaves rows past the end
    // of a sorted order in place.
    endInsertRows();
}

void ResultListModel::removeRowAt(int row)
{
    if (!validRow(row))
        return;
    beginRemoveRows({}, row, row);
    // Done before the entry goes, because afterwards the row number leads to another entry's key.
    if (!m_editedCaptions.isEmpty())
        m_editedCaptions.remove(m_entries.key(row));
    m_entries.removeAt(row);
    ++m_orderChanges;
    endRemoveRows();
}

void ResultListModel::removeRowsAt(std::vector<int> rows)
{
    // From the last row up, so the rows still to go keep their places.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Each pass gathers one run of neighbours: rows 2, 7, 3 and 6 are sorted to 7, 6, 3, 2 and go
    // as 6 to 7, then 2 to 3. A row given twice would start a run of its own and take the entry
    // that had moved up, hence each only once.
    for (size_t at = 0; at < rows.size();) {
        const int last = rows[at];
        int first = last;
        while (++at < rows.size() && rows[at] == first - 1)
            --first;
        // A run reaching outside the list is passed over whole; `at` is already past it, so the
        // loop goes on.
        if (first < 0 || last >= rowCount())
            continue;
        beginRemoveRows({}, first, last);
        if (!m_editedCaptions.isEmpty()) {
            for (int row = first; row <= last; ++row)
                m_editedCaptions.remove(m_entries.key(row));
        }
        m_entries.removeRange(first, last - first + 1);
        ++m_orderChanges;
        endRemoveRows();
    }
}

void ResultListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_patterns.clear();
    m_patternIndex.clear();
    // The captions must go with their entries, since a key is a place among the names and could
    // come up again for a new entry.
    m_editedCaptions.clear();
    ++m_orderChanges;
    endResetModel();
}

bool ResultListModel::isChecked(int row) const
{
    return validRow(row) && m_entries.isChecked(row);
}

void ResultListModel::setChecked(int row, bool checked)
{
    // An unchanged state sends no signal, so listeners hear of real changes only.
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
    // One signal spans the whole column, and checkStateChanged is not sent row by row: whoever
    // follows the ticks must listen to allCheckStatesChanged too.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit allCheckStatesChanged(checked);
}

int ResultListModel::checkedCount() const
{
    int count = 0;
    // Counted afresh over all entries at each call, so the cost grows with the list.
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
    // The row must be valid: callers check it first, as the entries are read by index without a
    // check.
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
        // A name of the bytes EF BB BF followed by "a.txt" becomes U+FEFF followed by "a.txt".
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
    // Sub-item 0 is column 1. Index -1 would reach the caption, so negatives are refused; 4 and
    // above fall to the empty default of text().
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
        // Both tips can apply: the size cell of a costly cache shows two lines.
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
        // setChecked sends the signals itself. A partly checked value counts as unticked.
        setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        // Only the shown caption changes; the entry keeps its name, so paths and sorting by name
        // still go by the real one.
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
