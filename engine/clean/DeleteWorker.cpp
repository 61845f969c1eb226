#include "engine/clean/DeleteWorker.h"

#include "engine/clean/DeleteMode.h"
#include "engine/clean/ListedEntryRemoval.h"
#include "engine/clean/UndoJournal.h"
#include "engine/results/ResultListModel.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"
#include "platform/threads/ReportQueue.h"

#include <algorithm>

namespace {

// How many rows one hand-over reads ahead: enough that the hand-overs cost little beside the
// removals, few enough that reading them does not hold up the UI thread noticeably.
constexpr int ReadAheadRows = 256;

} // namespace

DeleteWorker::DeleteWorker(
    ResultListModel& resultList, std::function<void(const QString& path)> onDeleting,
    std::function<void(bool finished)> onDeleteDone,
    std::function<void(int row, const RemovalOutcome& outcome)> onDeleteOutcome)
    : DeleteWorker(resultList, std::move(onDeleting), std::move(onDeleteDone),
                   std::move(onDeleteOutcome), 50)
{}

DeleteWorker::DeleteWorker(
    ResultListModel& resultList, std::function<void(const QString& path)> onDeleting,
    std::function<void(bool finished)> onDeleteDone,
    std::function<void(int row, const RemovalOutcome& outcome)> onDeleteOutcome,
    int handOverIntervalMs)
    : m_list(resultList)
    , m_onDeleting(std::move(onDeleting))
    , m_onDeleteDone(std::move(onDeleteDone))
    , m_onDeleteOutcome(std::move(onDeleteOutcome))
    , m_handOverIntervalMs(handOverIntervalMs)
    , m_deleteMode(DataFolder::file(DataFiles::SettingsFile))
{
    watchList();
    start();
}

DeleteWorker::~DeleteWorker()
{
    Stop();
    wait();
}

void DeleteWorker::Stop()
{
    Stopped = true;
}

void DeleteWorker::watchList()
{
    const auto changed = [this] { m_listChanged = true; };
    connect(&m_list, &QAbstractItemModel::modelAboutToBeReset, this, changed);
    connect(&m_list, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&m_list, &QAbstractItemModel::layoutChanged, this, changed);
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_removingRow)
            m_listChanged = true;
    });
    // Every change of a row's check mark or caption comes with dataChanged.
    connect(&m_list, &QAbstractItemModel::dataChanged, this, [this] { ++m_rowsGeneration; });
}

bool DeleteWorker::ReadAhead::holds(int row, unsigned currentGeneration) const
{
    return generation == currentGeneration && row <= start && start - row < int(rows.size());
}

DeleteWorker::ReadAhead DeleteWorker::readAhead(int row) const
{
    ReadAhead ahead;
    if (m_listChanged || row >= m_list.rowCount())
        return ahead;
    ahead.start = row;
    ahead.generation = m_rowsGeneration;
    ahead.folders = m_list.folders();
    // What each type asks, taken once from the few types of the list.
    const std::vector<TypeRemoval> removals = TypeRemovalsOf(m_list.scanTypes());
    const int top = std::max(0, row - ReadAheadRows + 1);
    ahead.rows.reserve(row - top + 1);
    for (int upward = row; upward >= top; --upward) {
        RowToDelete& target = ahead.rows.emplace_back();
        target.checked = m_list.isChecked(upward);
        if (target.checked) {
            target.entry = m_list.entries().at(upward);
            target.removal = removals[size_t(target.entry.pattern)];
        }
    }
    return ahead;
}

void DeleteWorker::run()
{
    // Rows handled before a stop are still taken out of the list, as their files are gone;
    // only a list that someone else has changed is left alone.
    ReportQueue queue(
        this, [this] { return !m_listChanged; }, m_handOverIntervalMs);
    try {
        int rowCount = 0;
        queue.call([&] { rowCount = m_listChanged ? 0 : m_list.rowCount(); });
        bool ranThrough = !Stopped;
        // From the last row to the first, so that removing a handled row leaves the indices
        // of the rows still to come as they are. For the same reason a row can be read while
        // the removals of the rows below it are still queued, and rows can be read ahead: a
        // row read ahead still holds what the list holds when its turn comes, as no row above
        // the one at hand moves (any insertion or removal but the worker's own ends it) and
        // every change of a check mark or text bumps m_rowsGeneration, which has the rows
        // read anew.
        ReadAhead ahead;
        UndoJournal journal(DataFiles::LastCleanTrashFile);
        ListedEntryRemoval removal(&journal);
        for (int row = rowCount - 1; ranThrough && row >= 0; --row) {
            if (!Stopped && !m_listChanged && !ahead.holds(row, m_rowsGeneration))
                queue.call([&] { ahead = readAhead(row); });
            ranThrough = !Stopped && !m_listChanged && row <= ahead.start;
            if (!ranThrough)
                continue;
            const RowToDelete& target = ahead.rows[ahead.start - row];
            if (!target.checked)
                continue;
            // Asked for every file, so a changed setting applies to the next one.
            const bool toTrash = m_deleteMode.toTrash();
            // The row is still in the list when this runs: its removal is posted after it.
            // Its path text is made there, so none waits in the queue.
            queue.post([this, row] { m_onDeleting(m_list.pathText(row)); });
            const RemovalOutcome outcome =
                removal.remove(*ahead.folders, target.entry, target.removal, toTrash);
            queue.post([this, row, outcome] {
                m_onDeleteOutcome(row, outcome);
                m_removingRow = true;
                m_list.removeRowAt(row);
                m_removingRow = false;
            });
        }
        queue.flush();
        if (ranThrough) {
            Stopped = true;
            Synchronize(this, [this] { m_onDeleteDone(Stopped); });
        }
    } catch (...) {
        // An error raised by a receiver ends the worker; the owner shows nothing for it.
    }
}
