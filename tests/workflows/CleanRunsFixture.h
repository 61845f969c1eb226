#pragma once

#include "platform/CheckableListModel.h"
#include "tests/support/TestEnvironment.h"
#include "workflows/CleanRuns.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>

class ResultPage;

// A main window made of plain widgets around the clean runs, over a fresh data folder
// with its own scandisk and the built animation clip.
class CleanRunsTest : public DataFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // New clean runs in place of the old ones, with or without their animation clips.
    void createRuns(bool withClips);

    // A folder with the given files (relative path, size in bytes); its path ends in "/".
    static QString makeTree(const QList<std::pair<QString, qint64>>& files);
    // 200 folders with a match each: given as hundreds of roots, a walk long enough to
    // pause or cancel it on its way.
    static QString makeWideTree();
    // The checked Quick Clean roots, each given as many times as `repeat` says.
    void setQuickRoots(const QStringList& roots, int repeat = 1);
    // Opens the drive choice, then puts these folders in place of the drives, unticked.
    void chooseDrives(const QStringList& roots, int repeat = 1);
    void writeScanTypes(const QStringList& patterns);

    // Waits until the current scan worker has ended and the page shows the end of its scan.
    bool waitForScanEnd(ResultPage* page);
    // Runs a Quick Clean over `root` to its end, after Cancel when a worker is left.
    void quickScan(const QString& root);
    // Waits until the current delete has completed (the overview page shows again).
    bool waitForDeleteDone();

    ResultPage* quick() const;
    ResultPage* deep() const;

    QWidget m_window;
    QStackedWidget* m_outer = nullptr;
    QPushButton* m_overviewButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QSystemTrayIcon m_tray;
    CheckableListModel m_roots{{QString(), QString()}};
    CheckableListModel m_history{
        {QStringLiteral("Scanned Time"), QStringLiteral("Scanned Report")}};
    QLabel m_processed, m_cleaned, m_lastClear, m_state;
    MainWindowParts m_parts{};
    std::unique_ptr<CleanRuns> m_runs;
    QStringList m_balloons;
};
