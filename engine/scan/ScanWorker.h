#pragma once

#include "engine/results/ScanReport.h"
#include "engine/scan/FolderScan.h"
#include "engine/scan/ScanPlan.h"
#include "platform/threads/WorkerThread.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ReportQueue;

// The background worker that looks for junk files: walks every root depth-first and
// reports the folders it enters and each entry whose name matches an enabled include filter
// of scandisk, then one final report. The receivers run on the thread that created the
// worker (the UI thread), in order; the reports reach them in batches, so the window paints
// once per batch while the receivers see the same calls as with one report at a time.
//
// A folder is reported only where it will be shown: each root, the folder of each match
// (just before its first match), and the folder entered when a hand-over is due; of the
// folders entered between two hand-overs only the last one matters to a window, and a deep
// tree's paths are long. Handed over one by one, every folder is reported.
class ScanWorker final : public WorkerThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanWorker)

public:
    // Takes the plan of a clean of `kind` (ScanPlan::read) over the folders `roots`, in order
    // (a PlatformError when scandisk exists but cannot be read leaves the
    // construction), then lets the thread run. Create it on the UI thread. The folders of the
    // matches go into `folders`, the table of the result list they are for. Reports are handed
    // over at most every `handOverIntervalMs` (0: each at once, as tests that act at a given
    // report need). The second form looks as a Deep Clean does and keeps the folders in a
    // table of its own.
    ScanWorker(const QStringList& roots, std::shared_ptr<FolderTable> folders, CleanKind kind,
               std::function<void(const ScanReport&)> onScanResult,
               std::function<void(const QString&)> onScanDirectory, int handOverIntervalMs = 50);
    ScanWorker(const QStringList& roots, std::function<void(const ScanReport&)> onScanResult,
               std::function<void(const QString&)> onScanDirectory, int handOverIntervalMs = 50);
    // Waits for the thread to end: use Drop() on the UI thread instead.
    ~ScanWorker() override;

    // Ends the walk at its next check point; the final report follows, unless the worker is
    // paused, in which case it ends without another report.
    void Stop() override;
    // Holds the worker at its next check point, after the reports found so far have been
    // handed over; Resume lets it go on.
    void Pause();
    void Resume();
    bool IsPaused() const;

    // The owner's stop request while walking; set by the worker itself when it is done.
    std::atomic<bool> Stopped = false;

    // The folders walked so far: read from any thread, a few times a second, to show how far
    // the scan has come.
    quint64 foldersWalked() const { return m_foldersWalked.load(std::memory_order_relaxed); }

    // For tests only, set while no worker runs: after entering a folder, with everything it
    // found handed over, a worker stands still while `hold`, given how many folders it has
    // entered, says so and no stop came. A test keeps a scan of a small tree on its way so.
    static void setTestHold(std::function<bool(quint64 foldersEntered)> hold);

    QStringList roots() const;
    QStringList patterns() const { return m_plan.patterns(); }
    const QList<ScanType>& types() const { return m_plan.types; }

protected:
    void run() override;

private:
    // False once stopped; holds the worker here while it is paused.
    bool carryOn();
    void holdWhilePaused();
    void holdForTest(quint64 foldersEntered);
    void ReportDirectory(const QByteArray& folder);
    void PostDirectory(const QString& directory);
    void ReportResult(const FoundEntry& match);
    void ReportFinal();

    ScanPlan m_plan;
    std::shared_ptr<FolderTable> m_folders;
    std::function<void(const ScanReport&)> m_onScanResult;
    std::function<void(const QString&)> m_onScanDirectory;
    int m_handOverIntervalMs;
    ReportQueue* m_queue = nullptr; // lives while run() runs
    ScanReport m_lastReport;        // the final report repeats the last match's fields
    bool m_showNextFolder = false;  // the next folder entered is reported whatever the time
    bool m_folderPending = false;   // a folder entered has not been reported
    std::atomic<quint64> m_foldersWalked = 0;

    mutable std::mutex m_pauseMutex;
    std::condition_variable m_resumed;
    std::atomic<bool> m_pauseRequested = false;
    bool m_stoppedWhilePaused = false; // guarded by m_pauseMutex
};
