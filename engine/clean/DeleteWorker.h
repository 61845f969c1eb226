#pragma once

#include "engine/clean/DeleteMode.h"
#include "engine/clean/TypeRemoval.h"
#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "platform/fs/RemovalOutcome.h"
#include "platform/threads/WorkerThread.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ResultListModel;

// The background worker that removes the entries of the checked rows of a result list, from
// the last row to the first, to the trash or for good as [General] delete of config.ini
// says at that moment (a cache and an old trash item always for good: ListedEntryRemoval),
// and removes each handled row. The list is only ever touched on the thread that created the
// worker (the UI thread). The reports, and the removal of handled rows, reach it there in
// batches, in order: OnDeleting may thus come after its file has been handled, while a row
// counts with the check state it has when its turn comes. What is removed is the row's typed
// entry, reached through its folder as the scan saw it; an entry whose folder this run
// removed before it (the list was sorted so) went with that folder.
class DeleteWorker final : public WorkerThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeleteWorker)

public:
    // Lets the thread run at once. Create it on the UI thread; the list must outlive it.
    DeleteWorker(ResultListModel& resultList, std::function<void(const QString& path)> onDeleting,
                 std::function<void(bool finished)> onDeleteDone,
                 // on the UI thread, for each handled row just before it is removed: whether
                 // this step removed its file (a file already gone, or one the trash or the
                 // removal refused, counts as not removed), when not, why, and where the trash
                 // keeps it when moved there (an entry that went with its folder counts as
                 // removed the way the folder was, without a trash entry of its own)
                 std::function<void(int row, const RemovalOutcome& outcome)> onDeleteOutcome);
    // The same, handing reports over at most every `handOverIntervalMs` (0: each at once,
    // as tests that act between two files need).
    DeleteWorker(ResultListModel& resultList, std::function<void(const QString& path)> onDeleting,
                 std::function<void(bool finished)> onDeleteDone,
                 std::function<void(int row, const RemovalOutcome& outcome)> onDeleteOutcome,
                 int handOverIntervalMs);
    // Waits for the thread to end: use Drop() on the UI thread instead.
    ~DeleteWorker() override;

    // Ends the worker before its next row, without OnDeleteDone.
    void Stop() override;

    // The owner's stop request; set by the worker itself when every row is done.
    std::atomic<bool> Stopped = false;

protected:
    void run() override;

private:
    struct RowToDelete {
        bool checked = false;
        // Only for a checked row: the entry, its path put together when its turn comes.
        FoundEntry entry;
        // What the type it was listed under asks of its removal.
        TypeRemoval removal = TypeRemoval::AsTheModeSays;
    };
    // Rows read in one hand-over, upward from the row at hand: rows[i] is row start - i.
    struct ReadAhead {
        int start = -1;
        unsigned generation = 0; // of m_rowsGeneration when read
        std::vector<RowToDelete> rows;
        std::shared_ptr<const FolderTable> folders; // the entries' folders

        bool holds(int row, unsigned currentGeneration) const;
    };
    ReadAhead readAhead(int row) const;
    void watchList();

    ResultListModel& m_list;
    std::function<void(const QString&)> m_onDeleting;
    std::function<void(bool)> m_onDeleteDone;
    std::function<void(int, const RemovalOutcome&)> m_onDeleteOutcome;
    int m_handOverIntervalMs;
    // Read only on the worker's thread, for every file it removes.
    DeleteMode m_deleteMode;
    // Set on the UI thread when someone else changes the list's rows (it was emptied, say):
    // the rows the worker knows are then no longer there.
    std::atomic<bool> m_listChanged = false;
    bool m_removingRow = false;
    // Counts the changes of the rows' check marks and texts, made on the UI thread.
    std::atomic<unsigned> m_rowsGeneration = 0;
};
