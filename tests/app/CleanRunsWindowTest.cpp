#include "tests/app/AppFixture.h"

#include "engine/TDelThread.h"
#include "engine/TScanThread.h"
#include "platform/CheckableListModel.h"
#include "settings/ui/TForm2option.h"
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
        QObject::connect(&mainWindow(), &TForm1::scanBalloonShown, &mainWindow(),
                         [this](const QString& title, const QString& text) {
                             m_balloons += title + u'/' + text;
                         });
    }

    // Makes a folder with one match of 3000 bytes the only Quick Clean root.
    QString setMatchingRoot()
    {
        const QString root = TestEnvironment::makeFolder(QStringLiteral("tree"));
        FixtureEntries::makeFileOfSize(QFile::encodeName(root + QStringLiteral("/a.tmp")), 3000);
        CheckableListModel& roots = *options().ListViewScanpath();
        roots.clear();
        roots.appendRow({true, root + u'/', {QStringLiteral("userprofile")}});
        return root;
    }

    bool waitForScanEnd() const
    {
        const QPointer<TScanThread> worker = runs().ScanWorker();
        return worker && QTest::qWaitFor([&] { return !worker || worker->isFinished(); }, 20000) &&
               runs().TabSheet1()->scanningPath()->text() == QStringLiteral("Scan completed.");
    }

    CleanRuns& runs() const { return *mainWindow().cleanRuns(); }
    bool navigationEnabled() const
    {
        return mainWindow().SpeedButton1()->isEnabled() && mainWindow().SpeedButton2()->isEnabled();
    }

    QStringList m_balloons;
};

TEST_F(CleanRunsWindowTest, AQuickCleanTurnsTheWindowAndItsDeleteShowsTheNewStatus)
{
    const QString root = setMatchingRoot();
    mainWindow().close(); // the tray icon shows from the first close on
    mainWindow().N9Click();
    EXPECT_EQ(mainWindow().PageControlName()->currentIndex(), 1);
    EXPECT_FALSE(mainWindow().SpeedButton1()->isEnabled());
    EXPECT_FALSE(mainWindow().SpeedButton2()->isEnabled());
    ASSERT_TRUE(waitForScanEnd());
    EXPECT_EQ(m_balloons,
              QStringList{QStringLiteral("Tips/Scanning has been completed, please clean up!")});

    runs().fastSPDeleteClick();
    const QPointer<TDelThread> worker = runs().DeleteWorker();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !runs().DeleteWorker(); }, 20000));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/a.tmp")));
    EXPECT_EQ(mainWindow().PageControlName()->currentIndex(), 0);
    EXPECT_TRUE(navigationEnabled());
    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QStringLiteral("1"));
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QStringLiteral("3 KB  [0 MB ]"));
    EXPECT_EQ(statusText(&StatusLabels::Label1Level), QStringLiteral("Best"));
    // The dropped worker deletes itself once its thread ends; the window must outlive it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, 10000));
}

TEST_F(CleanRunsWindowTest, NoBalloonBeforeTheTrayIconShows)
{
    setMatchingRoot();
    ASSERT_FALSE(mainWindow().TrayIcon1()->isVisible());
    mainWindow().cleanRuns()->fastSpeedButtonClick();
    ASSERT_TRUE(waitForScanEnd());
    EXPECT_TRUE(runs().TabSheet1()->deleteButton()->isEnabled());
    EXPECT_TRUE(m_balloons.isEmpty());
    runs().SpeedButton6Click();
    EXPECT_TRUE(navigationEnabled());
}
