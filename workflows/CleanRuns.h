#pragma once

#include "engine/DeleteFailures.h"
#include "settings/StatusLabels.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>

class CheckableListModel;
class DriveChoicePage;
class QAbstractButton;
class QSystemTrayIcon;
class QWidget;
class ResultPage;
class TDelThread;
class TScanThread;
struct ScanReport;

// The parts of the main window that the clean runs reach beyond their own pages.
struct MainWindowParts {
    QWidget* window;                 // parent of error boxes
    QStackedWidget* PageControlName; // outer pages: 0 overview, 1 results
    QAbstractButton* SpeedButton1;   // "Overview"
    QAbstractButton* SpeedButton2;   // "Settings"
    QSystemTrayIcon* TrayIcon1;
    CheckableListModel* ListViewScanpath; // Quick Clean roots, from the options dialog
    CheckableListModel* ListViewHistory;  // scan history, from the options dialog
    StatusLabels overview;
};

// The Quick Clean and Deep Clean runs of the main window: their pages, the one scan worker
// and the one delete worker they share, pause, continue and cancel, the result lists and
// what a completed delete records.
//
// The named handlers are thin entry points into one implementation parameterised by the
// results page. Click handlers show an error in the error box and skip their remaining
// steps; receivers run inside a worker's hand-over and let an error go back to the worker.
class CleanRuns final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CleanRuns)

public:
    explicit CleanRuns(const MainWindowParts& parts, QObject* parent = nullptr);
    ~CleanRuns() override;

    // Inner pages: 0 Quick Clean results, 1 Deep Clean drive choice, 2 Deep Clean results.
    // The main window places it as its results page.
    QStackedWidget* PageControl1() const { return m_pages; }
    ResultPage* TabSheet1() const { return m_quick; }
    DriveChoicePage* TabSheet4() const { return m_driveChoice; }
    ResultPage* TabSheet2() const { return m_deep; }

    // Gives both animations their clip (Quick Clean's first); throws "Cannot open AVI".
    void OpenClips(const QString& path);

    TScanThread* ScanWorker() const { return m_scanWorker; }
    TDelThread* DeleteWorker() const { return m_deleteWorker; }
    qint64 FoundBytes() const { return m_foundBytes; }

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
    void ShowScanBalloon();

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
    // The completion balloon was handed to the tray icon.
    void scanBalloonShown(const QString& title, const QString& text);

private:
    void guarded(void (CleanRuns::*step)());
    void guarded(void (CleanRuns::*step)(ResultPage&), ResultPage& page);

    void startQuickClean();
    void chooseDrives();
    void startDeepClean();
    bool ownedByDeleteWorker(const ResultPage& page) const;
    void createScanWorker(ResultPage& page, const CheckableListModel& roots);
    void pause(ResultPage& page);
    void resume(ResultPage& page);
    void scanResult(ResultPage& page, quint64 worker, const ScanReport& report);
    void scanFolder(ResultPage& page, quint64 worker, const QString& directory);
    void cancel();

    void quickDelete();
    void deepDelete();
    bool confirmDelete(ResultPage& page);
    void createDeleteWorker(ResultPage& page);
    bool fromDeleteWorker(quint64 worker) const;
    void deleting(ResultPage& page, quint64 worker, const QString& path);
    void deleteOutcome(ResultPage& page, quint64 worker, int row, bool removed,
                       const QString& reason);
    void deleteDone(ResultPage& page, quint64 worker, bool finished);
    QString recordClean(const ResultPage& page);

    MainWindowParts m_parts;
    QPointer<QStackedWidget> m_pages;
    ResultPage* m_quick;
    DriveChoicePage* m_driveChoice;
    ResultPage* m_deep;

    TScanThread* m_scanWorker = nullptr;
    TDelThread* m_deleteWorker = nullptr;
    ResultPage* m_deletePage = nullptr; // whose list the delete worker works on
    // Every worker created gets the next number; its receivers are bound to that number,
    // so reports of a dropped worker are ignored once a newer worker exists.
    quint64 m_scanWorkers = 0;
    quint64 m_deleteWorkers = 0;
    qint64 m_foundBytes = 0;

    // What the current delete really removed, as the completion records it, and the
    // checked files it did not remove, as the completion reports them.
    qint64 m_removedCount = 0;
    qint64 m_removedKiB = 0;
    QList<DeleteFailure> m_failures;
};
