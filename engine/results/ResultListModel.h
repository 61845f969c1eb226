#pragma once

#include "engine/results/FoundEntries.h"
#include "engine/results/RowSort.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct ScanReport;

// A result list: the matches of a scan as checkable rows under the columns "Name", "Scan
// type", "File size", "Date modified" and "File path". A row holds the typed entry the walk
// gave (FoundEntries) and its check mark; the texts of a row are made only when it is shown,
// and nothing is read back from them: a delete and the totals take the entry's own bytes
// and size.
//
// A row comes ticked, but for a cache costly to fetch again (FoundEntry::costlyToFetch), which
// waits for the user to tick it and says why in its tooltip (CostlyCaches::reason).
//
// Rows come in batches from a scan, go one at a time in a delete, and can be sorted by any
// column: names and paths by their bytes (a path folder by folder: the entries of a folder
// together, before those of its subfolders), sizes and dates as numbers, types by their
// text. Sorting is stable and keeps each row's entry and check mark together. A sort asked for
// from the window runs on a thread of its own, over a copy of the keys, so a million rows do
// not hold up the window: its order is taken when it ends, unless the rows changed meanwhile.
class ResultListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListModel)

public:
    enum Column { NameColumn, TypeColumn, SizeColumn, DateColumn, PathColumn };

    explicit ResultListModel(const QStringList& columnCaptions, QObject* parent = nullptr);

    // Columns
    int columnCount(const QModelIndex& parent = {}) const override;
    QString columnCaption(int column) const;
    void setColumnCaptions(const QStringList& captions);

    // The folder table of the rows: a scan that fills this list adds its folders here. A
    // clear starts a new table unless a scan still holds this one.
    std::shared_ptr<FolderTable> folders() const { return m_entries.folders(); }

    // Rows
    int rowCount(const QModelIndex& parent = {}) const override;
    // Adds the matches as rows, ticked but for the costly caches, in one insertion. A match
    // whose folder is in another table than this list's is passed by: it is a report of a
    // scan this list no longer shows.
    void appendMatches(const std::vector<ScanReport>& matches);
    void removeRowAt(int row);
    // Takes these rows out (in any order, each once); each run of neighbouring rows goes in
    // one removal.
    void removeRowsAt(std::vector<int> rows);
    void clear();

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    int checkedCount() const;

    // The typed entries, row by row.
    const FoundEntries& entries() const { return m_entries; }
    // The filter the row's entry was listed under, as written in scandisk.
    QString scanType(int row) const { return m_patterns.value(m_entries.pattern(row)); }
    // The filters of the rows, each once: entries().pattern(row) is an index here.
    const QStringList& scanTypes() const { return m_patterns; }
    // The row's size in bytes: a folder's is all it holds.
    qint64 sizeOf(int row) const;
    bool isFolder(int row) const;
    // The row's full path as shown, and as the file system spells it.
    QString pathText(int row) const;

    // The texts shown: the caption (column 0) and the sub-items (columns 1 to 4).
    QString caption(int row) const;
    QString subItem(int row, int index) const;
    QStringList subItems(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Column 0 takes a check mark, and a caption edited in place, which only shows.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A column of -1 leaves the order as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The same sort, worked out on another thread and taken when it ends, when a newer sort
    // has not been asked for meanwhile. Rows appended meanwhile stay below the sorted ones;
    // rows taken out, a clear or dropPendingSort() make it stale: it is dropped and
    // sortDropped() says so.
    void sortInBackground(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Makes a sort under way stale: the rows must stay where they are (a delete works
    // through them by their places).
    void dropPendingSort() { ++m_orderChanges; }

signals:
    // A single row's check state changed (by the user or by setChecked).
    void checkStateChanged(int row, bool checked);
    // Every row's check state was set at once (setAllChecked).
    void allCheckStatesChanged(bool checked);
    // A sort put the rows in this order (element i is the row now i-th): sent between
    // layoutAboutToBeChanged and layoutChanged, once the rows have moved.
    void rowsReordered(const std::vector<quint32>& order);
    // A sort in the background was dropped: the rows changed while it ran.
    void sortDropped();

private:
    bool validRow(int row) const { return row >= 0 && row < rowCount(); }
    QString text(int row, int column) const;
    int patternIndex(const QString& pattern);
    // What sorting by the column takes; no keys for a column that does not sort, or fewer
    // than two rows.
    RowSortInput sortInput(int column, Qt::SortOrder order) const;
    // Puts the rows in this order: element i is the row to come i-th. Rows past its end (rows
    // appended after it was worked out) stay where they are.
    void applyOrder(std::vector<quint32> order);
    void backgroundSortEnded(quint64 request, quint64 orderChanges, std::vector<quint32> order);

    QStringList m_columns;
    FoundEntries m_entries;
    // The scan types of the rows, each once; a row keeps its type's index here.
    QStringList m_patterns;
    QHash<QString, int> m_patternIndex;
    // Captions edited in place, by the key of their entry: few or none.
    QHash<quint64, QString> m_editedCaptions;
    // Counts the sorts asked for in the background, and the changes that make a sort under
    // way stale: rows taken out, a clear, a sort taken.
    quint64 m_sortRequests = 0;
    quint64 m_orderChanges = 0;
};
