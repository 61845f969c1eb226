#include "engine/scan/ScanWorker.h"

#include "platform/threads/ReportQueue.h"

#include <QFile>

#include <chrono>

namespace {

std::function<bool(quint64)> testHold; // see setTestHold

} // namespace

void ScanWorker::setTestHold(std::function<bool(quint64 foldersEntered)> hold)
{
    testHold = std::move(hold);
}

ScanWorker::ScanWorker(const QStringList& roots,
                       std::function<void(const ScanReport&)> onScanResult,
                       std::function<void(const QString&)> onScanDirectory, int handOverIntervalMs)
    : ScanWorker(roots, std::make_shared<FolderTable>(), CleanKind::Deep, std::move(onScanResult),
                 std::move(onScanDirectory), handOverIntervalMs)
{}

ScanWorker::ScanWorker(const QStringList& roots, std::shared_ptr<FolderTable> folders,
                       CleanKind kind, std::function<void(const ScanReport&)> onScanResult,
                       std::function<void(const QString&)> onScanDirectory, int handOverIntervalMs)
    : m_folders(std::move(folders))
    , m_onScanResult(std::move(onScanResult))
    , m_onScanDirectory(std::move(onScanDirectory))
    , m_handOverIntervalMs(handOverIntervalMs)
{
    QByteArrayList paths;
    for (const QString& root : roots)
        paths += QFile::encodeName(root);
    m_plan = ScanPlan::read(kind, std::move(paths));
    start();
}

QStringList ScanWorker::roots() const
{
    QStringList texts;
    for (const QByteArray& root : m_plan.roots)
        texts += QFile::decodeName(root);
    return texts;
}

ScanWorker::~ScanWorker()
{
    Stop();
    wait();
}

void ScanWorker::Stop()
{
    const std::lock_guard lock(m_pauseMutex);
    if (m_pauseRequested)
        m_stoppedWhilePaused = true;
    Stopped = true;
    m_resumed.notify_all();
}

void ScanWorker::Pause()
{
    const std::lock_guard lock(m_pauseMutex);
    m_pauseRequested = true;
}

void ScanWorker::Resume()
{
    const std::lock_guard lock(m_pauseMutex);
    m_pauseRequested = false;
    m_resumed.notify_all();
}

bool ScanWorker::IsPaused() const
{
    return m_pauseRequested;
}

void ScanWorker::run()
{
    if (Stopped)
        return;
    // Reports found before a stop are not worth showing any more: the owner has moved on.
    ReportQueue queue(
        this, [this] { return !Stopped; }, m_handOverIntervalMs);
    m_queue = &queue;
    try {
        m_plan.walk(*m_folders,
                    {[this] { return carryOn(); },
                     [this](const QByteArray& folder) { ReportDirectory(folder); },
                     [this](const FoundEntry& match) { ReportResult(match); }},
                    [this] { m_showNextFolder = true; });
        ReportFinal();
    } catch (...) {
        // An error raised by a receiver ends the worker; the owner shows nothing for it.
    }
    m_queue = nullptr;
}

bool ScanWorker::carryOn()
{
    if (Stopped)
        return false;
    if (m_pauseRequested)
        holdWhilePaused();
    else
        m_queue->flushIfDue();
    return !Stopped;
}

void ScanWorker::holdWhilePaused()
{
    // The owner sees everything found so far before the worker stands still.
    m_queue->flush();
    std::unique_lock lock(m_pauseMutex);
    m_resumed.wait(lock, [this] { return !m_pauseRequested || Stopped; });
}

void ScanWorker::ReportDirectory(const QByteArray& folder)
{
    // Only a count: whoever reads it needs no order with anything else the worker writes.
    const quint64 entered = m_foldersWalked.fetch_add(1, std::memory_order_relaxed) + 1;
    // Decoding and queuing a path costs its length: done only for a folder that is shown.
    if (m_showNextFolder || m_queue->intervalPassed()) {
        m_showNextFolder = false;
        PostDirectory(QFile::decodeName(folder));
    } else {
        m_folderPending = true;
    }
    if (testHold)
        holdForTest(entered);
}

void ScanWorker::holdForTest(quint64 foldersEntered)
{
    m_queue->flush();
    // The test's condition wakes nobody: it is looked at again every few milliseconds.
    std::unique_lock lock(m_pauseMutex);
    while (!Stopped && testHold(foldersEntered))
        m_resumed.wait_for(lock, std::chrono::milliseconds(10));
}

void ScanWorker::PostDirectory(const QString& directory)
{
    m_folderPending = false;
    m_queue->post([this, directory] { m_onScanDirectory(directory); });
}

void ScanWorker::ReportResult(const FoundEntry& match)
{
    // A match comes before any deeper folder is entered: the folder entered last is its own.
    if (m_folderPending)
        PostDirectory(QFile::decodeName(m_folders->path(match.folder)));
    ScanReport report{false, match, m_plan.types[match.pattern].filter(), m_folders};
    m_lastReport = report;
    m_queue->post([this, report = std::move(report)]() mutable {
        report.Finished = Stopped;
        m_onScanResult(report);
    });
}

void ScanWorker::ReportFinal()
{
    {
        const std::lock_guard lock(m_pauseMutex);
        // A worker stopped while paused ends without another word.
        if (m_stoppedWhilePaused)
            return;
    }
    if (Stopped)
        m_queue->drop();
    else
        m_queue->flush();
    Stopped = true;
    ScanReport report = m_lastReport;
    report.Finished = true;
    if (!report.Folders)
        report.Folders = m_folders;
    Synchronize(this, [this, &report] { m_onScanResult(report); });
}
