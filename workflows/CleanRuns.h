#pragma once

#include "engine/clean/CleanResult.h"
#include "workflows/DeleteProgress.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>

#include <optional>

class CheckableListModel;
class DriveChoicePage;
class QWidget;
class ResultPage;
class DeleteWorker;
class ScanWorker;
struct RemovalOutcome;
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
    // from `scanRoots` and add each clean to `historyList`; both must outlive
    // them.
    CleanRuns(QWidget& pageHolder, const CheckableListModel& scanRoots,
              CheckableListModel& historyList, QObject* parent = nullptr);

    // Inner pages: 0 Quick Clean results, 1 Deep Clean drive choice, 2 Deep Clean results.
    QStackedWidget* pages() const { return m_pages; }
    ResultPage* quickPage() const { return m_quick; }
    DriveChoicePage* driveChoicePage() const { return m_driveChoice; }
    ResultPage* deepPage() const { return m_deep; }

    // Gives both animations their clip (Quick Clean's first); throws "Cannot open AVI".
    void OpenClips(const QString& path);

    ScanWorker* scanWorker() const { return m_scanWorker; }
    DeleteWorker* deleteWorker() const { return m_deleteWorker; }

    // Runs
    void quickCleanClicked();
    void deepCleanClicked();
    void selectAllDrivesClicked();
    void nextClicked();
    void quickPauseClicked();
    void quickContinueClicked();
    void deepPauseClicked();
    void deepContinueClicked();
    void cancelRunClicked();

    // Receivers of the current scan worker
    void quickScanResult(const ScanReport& report);
    void deepScanResult(const ScanReport& report);
    void quickScanFolder(const QString& directory);
    void deepScanFolder(const QString& directory);

    // Delete flow
    void quickDeleteClicked();
    void deepDeleteClicked();
    void quickDeleting(const QString& path);
    void deepDeleting(const QString& path);
    void quickDeleteDone(bool finished);
    void deepDeleteDone(bool finished);

    // "Keep: never list again" on a results page: the selected rows' paths go on the
    // keep-list and the rows leave the list; the running totals drop by them.
    void quickKeepClicked();
    void deepKeepClicked();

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
    // A completed delete wrote what it cleaned (`tally`) to config.ini and the history, and
    // its report, if any, was answered: the last step, the window shows the stored status.
    void cleanRecorded(const CleanTally& tally);

private:
    void guarded(void (CleanRuns::*step)());
    void guarded(void (CleanRuns::*step)(ResultPage&), ResultPage& page);

    void startQuickClean();
    void chooseDrives();
    void startDeepClean();
    bool ownedByDeleteWorker(const ResultPage& page) const;
    void createScanWorker(const QStringList& roots, ResultPage& page,
                          void (CleanRuns::*onScanResult)(const ScanReport&),
                          void (CleanRuns::*onScanDirectory)(const QString&));
    void pause(ResultPage& page);
    void resume(ResultPage& page);
    void scanFolder(ResultPage& page, const QString& directory);
    void scanResult(ResultPage& page, const ScanReport& report);
    void cancel();

    void quickDelete();
    void deepDelete();
    bool confirmDelete(ResultPage& page);
    void createDeleteWorker(ResultPage& page, void (CleanRuns::*onDeleting)(const QString&),
                            void (CleanRuns::*onDeleteDone)(bool));
    void deleting(ResultPage& page, const QString& path);
    void deleteOutcome(ResultPage& page, int row, const RemovalOutcome& outcome);
    void deleteDone(ResultPage& page, bool finished);

    void keepSelected(ResultPage& page);

    QPointer<QStackedWidget> m_pages;
    ResultPage* m_quick;
    DriveChoicePage* m_driveChoice;
    ResultPage* m_deep;
    const CheckableListModel& m_scanRoots;
    CheckableListModel& m_history;

    ScanWorker* m_scanWorker = nullptr;
    DeleteWorker* m_deleteWorker = nullptr;
    ResultPage* m_deletePage = nullptr; // whose list the delete worker works on
    // Every worker created gets the next number; its reports reach the receivers only while
    // that number is the newest, so reports of a dropped worker are ignored once a newer
    // worker exists.
    quint64 m_scanWorkers = 0;
    quint64 m_deleteWorkers = 0;
    qint64 m_foundBytes = 0;

    // What the current delete removed and what stayed, as its completion records and
    // reports them.
    std::optional<CleanResult> m_removal;
    // How far the current delete has come, as its bar shows it.
    DeleteProgress m_deleteProgress;
};
