/*
 * Turns the list's change signals into additions and subtractions on five running sums, three for
 * checked rows and two for all rows. Insertions and removals adjust both sets, a single check mark
 * only the checked one. The text methods merely format the sums, so their cost does not grow with
 * the list.
 */
#include "workflows/SelectionTotals.h"

#include "engine/results/ResultListModel.h"
#include "workflows/ResultTexts.h"

SelectionTotals::SelectionTotals(ResultListModel& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
{
    connect(&list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsAdded(first, last); });
    // Connected to the signal sent before removal, because rowsLeaving() still has to read each
    // row's size, kind and check mark.
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsLeaving(first, last); });
    connect(&list, &QAbstractItemModel::modelReset, this, &SelectionTotals::reset);
    connect(&list, &ResultListModel::checkStateChanged, this, &SelectionTotals::rowChecked);
    connect(&list, &ResultListModel::allCheckStatesChanged, this, &SelectionTotals::allChecked);
    // Counts rows the list already held before the connections existed.
    reset();
}

QString SelectionTotals::countText() const
{
    return ResultTexts::selectedCountText(m_checkedCount);
}

QString SelectionTotals::summaryText() const
{
    // Files are the checked rows that are not folders: 44 checked with 3 folders gives 41 files.
    return ResultTexts::partText(m_checkedFolders, m_checkedCount - m_checkedFolders,
                                 m_checkedBytes);
}

void SelectionTotals::rowsAdded(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const qint64 bytes = m_list.sizeOf(row);
        const bool folder = m_list.isFolder(row);
        m_allBytes += bytes;
        // A bool adds as 0 or 1, so only folders count.
        m_allFolders += folder;
        if (m_list.isChecked(row)) {
            ++m_checkedCount;
            m_checkedFolders += folder;
            m_checkedBytes += bytes;
        }
    }
}

void SelectionTotals::rowsLeaving(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const qint64 bytes = m_list.sizeOf(row);
        const bool folder = m_list.isFolder(row);
        m_allBytes -= bytes;
        m_allFolders -= folder;
        if (m_list.isChecked(row)) {
            --m_checkedCount;
            m_checkedFolders -= folder;
            m_checkedBytes -= bytes;
        }
    }
}

void SelectionTotals::rowChecked(int row, bool checked)
{
    // Each signal must stand for a real change, since a repeated one would count the row twice.
    const int sign = checked ? 1 : -1;
    m_checkedCount += sign;
    m_checkedFolders += sign * int(m_list.isFolder(row));
    m_checkedBytes += sign * m_list.sizeOf(row);
}

void SelectionTotals::allChecked(bool checked)
{
    // Copies the overall sums instead of visiting rows.
    m_checkedCount = checked ? m_list.rowCount() : 0;
    m_checkedFolders = checked ? m_allFolders : 0;
    m_checkedBytes = checked ? m_allBytes : 0;
}

void SelectionTotals::reset()
{
    m_checkedCount = 0;
    m_checkedFolders = 0;
    m_checkedBytes = 0;
    m_allBytes = 0;
    m_allFolders = 0;
    // With an empty list the last row is -1, so the loop never runs and the sums stay zero.
    rowsAdded(0, m_list.rowCount() - 1);
}
