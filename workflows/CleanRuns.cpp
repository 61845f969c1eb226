/*
 * Runs the quick and the deep clean on a stack of three pages, from the start of a scan through
 * its matches, pause and resume to its completion or cancel. Button slots mostly hand a step to
 * guarded(), which shows a step's exception in the error box and lets the application go on. The
 * two result pages share m_scanWorker, m_deleteWorker and m_foundBytes. While m_scanWorker is set
 * no start makes another one; cancel() drops it and clears the pointer, which opens the way for
 * the next scan.
 */
#include "workflows/CleanRuns.h"

#include "engine/clean/DeleteWorker.h"
#include "engine/scan/DriveList.h"
#include "engine/scan/ScanWorker.h"
#include "platform/models/CheckableListModel.h"
#include "widgets/AnimateControl.h"
#include "widgets/ErrorBox.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

namespace {

// Stack indexes, which follow from the order of the addWidget() calls in the constructor: change
// both together.
enum InnerPage { QuickResults = 0, DriveChoice = 1, DeepResults = 2 };

// The pause before a worker is held or let go again.
constexpr unsigned long PauseDelayMs = 60;

// Both result pages are of one class; these setups hold what differs between them. The kind is
// also passed to the scan worker.
const ResultPageSetup QuickSetup{.nameCaption = QStringLiteral("       Name"),
                                 .scanningText = QStringLiteral("Scanning"),
                                 .totalSizeText = QStringLiteral(" 0"),
                                 .selectFilesText = QStringLiteral(" 0"),
                                 .kind = CleanKind::Quick,
                                 .completionOnTotals = false,
                                 .progressDisablesCancel = true};
const ResultPageSetup DeepSetup{.nameCaption = QStringLiteral("          File name"),
                                .scanningText = QStringLiteral("Scanning......"),
                                .totalSizeText = QStringLiteral("0"),
                                .selectFilesText = QStringLiteral("0"),
                                .kind = CleanKind::Deep,
                                .completionOnTotals = true,
                                .progressDisablesCancel = false};

} // namespace

// The pages take m_pages as their parent, so the class has to declare m_pages before them: members
// are initialised in the order of declaration, not of this list.
CleanRuns::CleanRuns(QWidget& pageHolder, const CheckableListModel& scanRoots,
                     CheckableListModel& historyList, QObject* parent)
    : QObject(parent)
    , m_pages(new QStackedWidget(&pageHolder))
    , m_quick(new ResultPage(QuickSetup, m_pages))
    , m_driveChoice(new DriveChoicePage(m_pages))
    , m_deep(new ResultPage(DeepSetup, m_pages))
    , m_scanRoots(scanRoots)
    , m_history(historyList)
{
    m_pages->addWidget(m_quick);
    m_pages->addWidget(m_driveChoice);
    m_pages->addWidget(m_deep);

    // Both Cancel buttons share one slot, as cancel() resets both result pages whichever run was
    // going.
    connect(m_quick->cancelButton(), &QPushButton::clicked, this, &CleanRuns::cancelRunClicked);
    connect(m_deep->cancelButton(), &QPushButton::clicked, this, &CleanRuns::cancelRunClicked);
    connect(m_quick->pauseButton(), &QPushButton::clicked, this, &CleanRuns::quickPauseClicked);
    connect(m_quick->continueButton(), &QPushButton::clicked, this,
            &CleanRuns::quickContinueClicked);
    connect(m_quick->deleteButton(), &QPushButton::clicked, this, &CleanRuns::quickDeleteClicked);
    connect(m_deep->pauseButton(), &QPushButton::clicked, this, &CleanRuns::deepPauseClicked);
    connect(m_deep->continueButton(), &QPushButton::clicked, this, &CleanRuns::deepContinueClicked);
    connect(m_deep->deleteButton(), &QPushButton::clicked, this, &CleanRuns::deepDeleteClicked);
    connect(m_quick->keepAction(), &QAction::triggered, this, &CleanRuns::quickKeepClicked);
    connect(m_deep->keepAction(), &QAction::triggered, this, &CleanRuns::deepKeepClicked);
    // clicked() comes from the user only, unlike toggled(): setting the box from code leaves the
    // drives' check marks alone.
    connect(m_driveChoice->selectAllBox(), &QCheckBox::clicked, this,
            &CleanRuns::selectAllDrivesClicked);
    connect(m_driveChoice->nextButton(), &QPushButton::clicked, this, &CleanRuns::nextClicked);
}

void CleanRuns::guarded(void (CleanRuns::*step)())
{
    runGuarded(m_pages->window(), [this, step] { (this->*step)(); });
}

void CleanRuns::guarded(void (CleanRuns::*step)(ResultPage&), ResultPage& page)
{
    // The handler runs before runGuarded() returns, so capturing the page by reference is enough.
    runGuarded(m_pages->window(), [this, step, &page] { (this->*step)(page); });
}

void CleanRuns::OpenClips(const QString& path)
{
    m_quick->animation()->open(path);
    m_deep->animation()->open(path);
}

// Handlers

void CleanRuns::quickCleanClicked()
{
    guarded(&CleanRuns::startQuickClean);
}
void CleanRuns::deepCleanClicked()
{
    guarded(&CleanRuns::chooseDrives);
}
void CleanRuns::nextClicked()
{
    guarded(&CleanRuns::startDeepClean);
}
void CleanRuns::quickPauseClicked()
{
    guarded(&CleanRuns::pause, *m_quick);
}
void CleanRuns::quickContinueClicked()
{
    guarded(&CleanRuns::resume, *m_quick);
}
void CleanRuns::deepPauseClicked()
{
    guarded(&CleanRuns::pause, *m_deep);
}
void CleanRuns::deepContinueClicked()
{
    guarded(&CleanRuns::resume, *m_deep);
}
void CleanRuns::cancelRunClicked()
{
    guarded(&CleanRuns::cancel);
}

void CleanRuns::selectAllDrivesClicked()
{
    m_driveChoice->drives().setAllChecked(m_driveChoice->selectAllBox()->isChecked());
}

void CleanRuns::quickScanResult(const ScanReport& report)
{
    // The worker's callbacks carry no page, so each result page has receivers of its own that add
    // it.
    scanResult(*m_quick, report);
}

void CleanRuns::deepScanResult(const ScanReport& report)
{
    scanResult(*m_deep, report);
}

void CleanRuns::quickScanFolder(const QString& directory)
{
    scanFolder(*m_quick, directory);
}

void CleanRuns::deepScanFolder(const QString& directory)
{
    scanFolder(*m_deep, directory);
}

// Runs

void CleanRuns::startQuickClean()
{
    emit runPagesOpened();
    m_pages->setCurrentIndex(QuickResults);
    // A run cancelled while paused leaves Continue showing, since cancel() does not touch this
    // pair.
    m_quick->continueButton()->hide();
    m_quick->pauseButton()->show();
    m_quick->cancelButton()->setEnabled(true);
    m_quick->pauseButton()->setEnabled(true);
    // Stays disabled until scanResult() finds rows in the list.
    m_quick->deleteButton()->setEnabled(false);
    emit runStarted();
    if (!ownedByDeleteWorker(*m_quick))
        m_quick->clearList();
    m_foundBytes = 0;
    // The page is already open at this point; without a checked root, or with a worker still held,
    // no scan is created.
    if (m_scanRoots.checkedCount() == 0 || m_scanWorker)
        return;
    // Started before the worker: without a clip the start ends here and nothing is scanned.
    m_quick->animation()->play();
    createScanWorker(m_scanRoots.checkedCaptions(), *m_quick, &CleanRuns::quickScanResult,
                     &CleanRuns::quickScanFolder);
}

void CleanRuns::chooseDrives()
{
    emit runPagesOpened();
    m_pages->setCurrentIndex(DriveChoice);
    m_deep->cancelButton()->setEnabled(true);
    // Read anew on each visit, so the page offers the drives present now.
    m_driveChoice->showDrives(ReadDrives());
}

void CleanRuns::startDeepClean()
{
    m_foundBytes = 0;
    CheckableListModel& drives = m_driveChoice->drives();
    // Returns before the page changes, so the user stays at the drive choice and can still check a
    // drive.
    if (drives.checkedCount() == 0)
        return;
    if (!ownedByDeleteWorker(*m_deep))
        m_deep->clearList();
    if (!m_scanWorker)
        createScanWorker(drives.checkedCaptions(), *m_deep, &CleanRuns::deepScanResult,
                         &CleanRuns::deepScanFolder);
    // Follows the creation of the worker: if that throws, the drive choice stays on screen and
    // runStarted() is not emitted.
    m_pages->setCurrentIndex(DeepResults);
    emit runStarted();
    m_deep->deleteButton()->setEnabled(false);
    m_deep->pauseButton()->setEnabled(true);
    // Started after the worker: without a clip the scan runs without animation.
    m_deep->animation()->play();
}

// A start leaves alone the list a delete worker is still working on: it belongs to the
// worker until its completion.
bool CleanRuns::ownedByDeleteWorker(const ResultPage& page) const
{
    // Both tests are needed: cancel() clears m_deleteWorker but leaves m_deletePage as it was, and
    // a delete on the other page must not keep this one's list from being cleared.
    return m_deleteWorker && m_deletePage == &page;
}

// The worker's reports go to the named receivers while it is the newest worker: a dropped
// worker's reports count only while no newer worker exists. The folders of its matches go
// into the page's list, whose rows refer to them.
void CleanRuns::createScanWorker(const QStringList& roots, ResultPage& page,
                                 void (CleanRuns::*onScanResult)(const ScanReport&),
                                 void (CleanRuns::*onScanDirectory)(const QString&))
{
    // The callbacks keep this number, and m_scanWorkers takes it over only once the constructor
    // has succeeded. With two workers made so far the new one gets 3; from then on a late report
    // of worker 2 fails the comparison and is ignored. If the constructor throws, the count stays
    // 2.
    const quint64 worker = m_scanWorkers + 1;
    m_scanWorker = new ScanWorker(
        roots, page.list().folders(), page.setup().kind,
        [this, worker, onScanResult](const ScanReport& report) {
            if (worker == m_scanWorkers)
                (this->*onScanResult)(report);
        },
        [this, worker, onScanDirectory](const QString& directory) {
            if (worker == m_scanWorkers)
                (this->*onScanDirectory)(directory);
        });
    m_scanWorkers = worker;
    // The types come from the new worker, so this cannot move ahead of its creation.
    page.groups().setTypes(m_scanWorker->types());
}

void CleanRuns::pause(ResultPage& page)
{
    if (m_scanWorker && !m_scanWorker->IsPaused()) {
        // Sleeps in the thread that handles the click, so the window does not respond meanwhile;
        // keep the delay short.
        QThread::msleep(PauseDelayMs);
        m_scanWorker->Pause();
    }
    page.pauseButton()->hide();
    page.continueButton()->show();
    // The completion of an earlier scan may have left it disabled, and the starts do not enable
    // it.
    page.continueButton()->setEnabled(true);
    page.animation()->stop();
}

void CleanRuns::resume(ResultPage& page)
{
    if (m_scanWorker && m_scanWorker->IsPaused()) {
        QThread::msleep(PauseDelayMs);
        m_scanWorker->Resume();
    }
    page.pauseButton()->show();
    page.continueButton()->hide();
    // Last, because play() can fail without a clip: by then the scan is running again and the
    // buttons are right.
    page.animation()->play();
}

// The worker calls it with its newest folder a few times a second: the folder count read
// then is as fresh as the folder.
void CleanRuns::scanFolder(ResultPage& page, const QString& directory)
{
    // After cancel() there is no worker to ask, so a late report of the dropped one shows 0
    // folders.
    page.showFolder(directory, m_scanWorker ? m_scanWorker->foldersWalked() : 0);
}

void CleanRuns::scanResult(ResultPage& page, const ScanReport& report)
{
    // An unfinished report carries one match. Entries of 100 and 250 bytes hand addMatch() the
    // running totals 100 and 350.
    if (!report.Finished) {
        m_foundBytes += report.Entry.size;
        page.addMatch(report, m_foundBytes);
        return;
    }
    page.flush();
    page.showScanCompleted();
    // Either button may be the visible one, so both are disabled.
    page.pauseButton()->setEnabled(false);
    page.continueButton()->setEnabled(false);
    page.animation()->stop();
    // Asks the list and not m_foundBytes: a run that matches only empty files has a total of 0 but
    // still has rows to delete.
    const bool found = page.list().rowCount() > 0;
    // Only an added row rewrites the totals: a run without one would show the last run's.
    if (!found)
        page.writeEmptyTotals();
    page.deleteButton()->setEnabled(found);
    // With a match, the window raises its completion balloon now, after Delete is enabled.
    emit scanCompleted(found);
}

// Cancel stops the workers without waiting for them: a dropped worker deletes itself once
// its thread has ended.
void CleanRuns::cancel()
{
    m_quick->clearList();
    m_deep->clearList();
    if (m_scanWorker) {
        m_scanWorker->Drop();
        // A dropped worker deletes itself at a time unknown here, so the pointer must not outlive
        // the call.
        m_scanWorker = nullptr;
    }
    if (m_deleteWorker) {
        m_deleteWorker->Drop();
        m_deleteWorker = nullptr;
    }
    // Cancel is not told which page it came from, so both are put back.
    m_quick->setRowsMovable(true);
    m_deep->setRowsMovable(true);
    // Emitted once both worker pointers are null, so a directly connected slot already finds no
    // run in progress.
    emit runEnded();
    m_deep->hideDeleteProgress();
    m_quick->hideDeleteProgress();
}
