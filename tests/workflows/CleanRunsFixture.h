#pragma once

#include "platform/models/CheckableListModel.h"
#include "tests/support/TestEnvironment.h"
#include "workflows/CleanRuns.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class ResultPage;

// A main window made of plain widgets around the clean runs, over a fresh data folder
// with its own scandisk and the built animation clip. It answers the runs' signals as the
// main window does, and lists them in the order they came.
class CleanRunsTest : public DataFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // New clean runs in place of the old ones, with or without their animation clips.
    void createRuns(bool withClips);

    // A folder with the given files (relative path, size in bytes); its path ends in "/".
    static QString makeTree(const QList<std::pair<QString, qint64>>& files);
    // A root of three folders with a match each, and every scan from now on held after it
    // entered its third folder (the root, a folder with its match shown, the next one) until
    // letScansGo() or a stop: a scan to pause or cancel on its way.
    QStringList heldRoots();
    void letScansGo();
    static constexpr quint64 heldAtFolder = 3;
    // The checked Quick Clean roots.
    void setQuickRoots(const QStringList& roots);
    // Opens the drive choice, then puts these folders in place of the drives, unticked.
    void chooseDrives(const QStringList& roots);
    void writeScanTypes(const QStringList& patterns);

    // Waits until the current scan worker has ended and the page shows the end of its scan.
    bool waitForScanEnd(ResultPage* page);
    // Runs a Quick Clean over `root` to its end, after Cancel when a worker is left.
    void quickScan(const QString& root);
    // Waits until the current delete has completed (the overview page shows again).
    bool waitForDeleteDone();

    ResultPage* quick() const;
    ResultPage* deep() const;

    // How many scans completed with a match, for which the window raises its balloon.
    qsizetype completionsWithMatches() const;

    QWidget m_window;
    QStackedWidget* m_outer = nullptr;
    QPushButton* m_overviewButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    CheckableListModel m_roots{{QString(), QString()}};
    CheckableListModel m_history{
        {QStringLiteral("Scanned Time"), QStringLiteral("Scanned Report")}};
    QLabel m_processed, m_cleaned, m_lastClear, m_state, m_stateIcon;
    std::unique_ptr<CleanRuns> m_runs;
    // The runs' signals as they came: "runPagesOpened", "runStarted", "scanCompleted(true)"
    // or "scanCompleted(false)", "runEnded", "cleanRecorded".
    QStringList m_signals;
    std::atomic<bool> m_scansHeld = false; // read by the scan workers (heldRoots)
};
