#pragma once

#include "engine/DeleteFailures.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>

class CheckableListModel;
class DriveChoicePage;
class QWidget;
class ResultPage;
class TDelThread;
class TScanThread;
struct ScanReport;

// The Quick Clean and Deep Clean runs of the main window: their pages, the one scan worker
// and the one delete worker they share, pause, continue and cancel, the result lists and
// what a completed delete records.
//
// The runs drive their own pages only. What the window around them shows (its outer page,
// its navigation buttons, the tray balloon, the overview's status) it changes in answer to
// the signals below, each emitted at the step where it happened: connected directly, the
// window's answer runs at that very step, so the steps keep the order the runs give them.
//
// The named handlers are thin entry points into one implementation parameterised by the
// results page. Click handlers show an error in the error box and skip their remaining
// steps; receivers run inside a worker's hand-over and let an error go back to the worker.
class CleanRuns final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CleanRuns)

public:
    // The pages are made children of `pageHolder`, the window's widget that shows them; the
    // window's error boxes come up over its window. The runs read the Quick Clean roots
    // from `ListViewScanpath` and add each clean to `ListViewHistory`; both must outlive
    // them.
    CleanRuns(QWidget& pageHolder, const CheckableListModel& ListViewScanpath,
              CheckableListModel& ListViewHistory, QObject* parent = nullptr);

    // Inner pages: 0 Quick Clean results, 1 Deep Clean drive choice, 2 Deep Clean results.
    QStackedWidget* PageControl1() const { return m_pages; }
    ResultPage* TabSheet1() const { return m_quick; }
    DriveChoicePage* TabSheet4() const { return m_driveChoice; }
    ResultPage* TabSheet2() const { return m_deep; }

    // Gives both animations their clip (Quick Clean's first); throws "Cannot open AVI".
    void OpenClips(const QString& path);

    TScanThread* ScanWorker() const { return m_scanWorker; }
    TDelThread* DeleteWorker() const { return m_deleteWorker; }

    // Runs
    void fastSpeedButtonClick();
    void DepthSpeedButtonClick();
    void ADCHboxClick();
    void SpeedButton4Click();
    void fastSPsuspendClick();
    void fastSPagainClick();
    void SpeedButtonPClick();
    void SetscanAgainClick();
    void SpeedButton6Click();

    // Receivers of the current scan worker
    void FastScanResult(const ScanReport& report);
    void SetScanResult(const ScanReport& report);
    void FastScanFolder(const QString& directory);
    void SetScanFolder(const QString& directory);

    // Delete flow
    void fastSPDeleteClick();
    void setScanDeleteClick();
    void FastDeleting(const QString& path);
    void SetDeleting(const QString& path);
    void FastDeleteDone(bool finished);
    void SetDeleteDone(bool finished);

signals:
    // A Quick Clean start or a Deep Clean drive choice turned to the run pages; the window
    // shows them before the run picks its inner page.
    void runPagesOpened();
    // A run started (Quick Clean start, "Next" with a drive ticked): until it ends, the
    // window's navigation buttons do not react.
    void runStarted();
    // The scan worker's final report: the page shows "Scan completed." and its Delete
    // button is set; `found` says whether the list holds a match.
    void scanCompleted(bool found);
    // Cancel, which a completed delete runs too, dropped the workers and emptied the
    // lists: the window returns to its overview. The delete progress is hidden after it.
    void runEnded();
    // A completed delete wrote what it cleaned to config.ini and the history, and its
    // report, if any, was answered: the last step, the window shows the stored status.
    void cleanRecorded();

private:
    void guarded(void (CleanRuns::*step)());
    void guarded(void (CleanRuns::*step)(ResultPage&), ResultPage& page);

    void startQuickClean();
    void chooseDrives();
    void startDeepClean();
    bool ownedByDeleteWorker(const ResultPage& page) const;
    void createScanWorker(const CheckableListModel& roots,
                          void (CleanRuns::*onScanResult)(const ScanReport&),
                          void (CleanRuns::*onScanDirectory)(const QString&));
    void pause(ResultPage& page);
    void resume(ResultPage& page);
    void scanResult(ResultPage& page, const ScanReport& report);
    void cancel();

    void quickDelete();
    void deepDelete();
    bool confirmDelete(ResultPage& page);
    void createDeleteWorker(ResultPage& page, void (CleanRuns::*onDeleting)(const QString&),
                            void (CleanRuns::*onDeleteDone)(bool));
    void deleting(ResultPage& page, const QString& path);
    void deleteOutcome(ResultPage& page, int row, bool removed, const QString& reason);
    void deleteDone(ResultPage& page, bool finished);
    QString recordClean(const ResultPage& page);

    QPointer<QStackedWidget> m_pages;
    ResultPage* m_quick;
    DriveChoicePage* m_driveChoice;
    ResultPage* m_deep;
    const CheckableListModel& m_scanRoots;
    CheckableListModel& m_history;

    TScanThread* m_scanWorker = nullptr;
    TDelThread* m_deleteWorker = nullptr;
    ResultPage* m_deletePage = nullptr; // whose list the delete worker works on
    // Every worker created gets the next number; its reports reach the receivers only while
    // that number is the newest, so reports of a dropped worker are ignored once a newer
    // worker exists.
    quint64 m_scanWorkers = 0;
    quint64 m_deleteWorkers = 0;
    qint64 m_foundBytes = 0;

    // What the current delete really removed, as the completion records it, and the
    // checked files it did not remove, as the completion reports them.
    qint64 m_removedCount = 0;
    qint64 m_removedKiB = 0;
    QList<DeleteFailure> m_failures;
};
