#include "tests/app/AppFixture.h"

#include "engine/clean/DeleteWorker.h"
#include "engine/scan/ScanWorker.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/FixtureEntries.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>

// The main window's answers to what the clean runs tell it, over real scans and deletes.
class CleanRunsWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        mainWindow().show();
        QObject::connect(&mainWindow(), &MainWindow::balloonShown, &mainWindow(),
                         [this](const QString& title, const QString& text) {
                             m_balloons += title + u'/' + text;
                         });
    }

    // Makes a folder with one match of 3000 bytes the only Quick Clean root.
    QString setMatchingRoot()
    {
        const QString root = TestEnvironment::makeFolder(QStringLiteral("tree"));
        FixtureEntries::makeFileOfSize(QFile::encodeName(root + QStringLiteral("/a.tmp")), 3000);
        CheckableListModel& roots = *options().scanRoots();
        roots.clear();
        roots.appendRow({true, root + u'/', {QStringLiteral("userprofile")}});
        return root;
    }

    bool waitForScanEnd() const
    {
        const QPointer<ScanWorker> worker = runs().scanWorker();
        return worker && QTest::qWaitFor([&] { return !worker || worker->isFinished(); }, 20000) &&
               runs().quickPage()->scanningPath()->text() == QStringLiteral("Scan completed.");
    }

    CleanRuns& runs() const { return *mainWindow().cleanRuns(); }
    bool navigationEnabled() const
    {
        return mainWindow().overviewButton()->isEnabled() &&
               mainWindow().settingsButton()->isEnabled();
    }

    QStringList m_balloons;
};

TEST_F(CleanRunsWindowTest, AQuickCleanTurnsTheWindowAndItsDeleteShowsTheNewStatus)
{
    const QString root = setMatchingRoot();
    mainWindow().close(); // the tray icon shows from the first close on
    m_balloons.clear();   // the balloon of that close
    mainWindow().trayQuickCleanClicked();
    EXPECT_EQ(mainWindow().pages()->currentIndex(), 1);
    EXPECT_FALSE(mainWindow().overviewButton()->isEnabled());
    EXPECT_FALSE(mainWindow().settingsButton()->isEnabled());
    ASSERT_TRUE(waitForScanEnd());
    EXPECT_EQ(m_balloons,
              QStringList{QStringLiteral(
                  "Scan completed/The scan has finished; the junk it found is ready to clean.")});

    runs().quickDeleteClicked();
    const QPointer<DeleteWorker> worker = runs().deleteWorker();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !runs().deleteWorker(); }, 20000));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/a.tmp")));
    EXPECT_EQ(mainWindow().pages()->currentIndex(), 0);
    EXPECT_TRUE(navigationEnabled());
    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QStringLiteral("1"));
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QStringLiteral("3.0 KiB moved to the trash"));
    // What moved to the trash freed nothing: no clean has freed space yet.
    EXPECT_EQ(statusText(&StatusLabels::healthWord), QStringLiteral("Bad"));
    // The dropped worker deletes itself once its thread ends; the window must outlive it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, 10000));
}

TEST_F(CleanRunsWindowTest, NoBalloonBeforeTheTrayIconShows)
{
    setMatchingRoot();
    ASSERT_FALSE(mainWindow().trayIcon()->isVisible());
    mainWindow().cleanRuns()->quickCleanClicked();
    ASSERT_TRUE(waitForScanEnd());
    EXPECT_TRUE(runs().quickPage()->deleteButton()->isEnabled());
    EXPECT_TRUE(m_balloons.isEmpty());
    runs().cancelRunClicked();
    EXPECT_TRUE(navigationEnabled());
}
