// A clean that ends while the window is hidden in the tray is told by a desktop notification,
// on a session bus of the test's own with a notification server that records it.
#include "tests/app/AppFixture.h"

#include "engine/scan/ScanWorker.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/NotificationServer.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

const QString Connection = QStringLiteral("window notifications");

} // namespace

class CleanEndNotificationTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (m_bus.address().isEmpty())
            GTEST_SKIP() << m_bus.whyNot().toStdString();
        ASSERT_TRUE(QDBusConnection::connectToBus(m_bus.address(), Connection).isConnected());
        m_notificationBus = Connection;
        start();
        mainWindow().show();
        m_root = TestEnvironment::makeFolder(QStringLiteral("tree"));
        CheckableListModel& roots = *options().scanRoots();
        roots.clear();
        roots.appendRow({true, m_root + u'/', {QStringLiteral("userprofile")}});
    }

    void TearDown() override
    {
        AppTest::TearDown();
        QDBusConnection::disconnectFromBus(Connection);
    }

    // A Quick Clean of one junk file of `size` bytes, its delete run with the window hidden
    // in the tray or in sight.
    void clean(bool hidden, qint64 size = 3000)
    {
        FixtureEntries::makeFileOfSize(QFile::encodeName(junk()), size);
        mainWindow().trayOpenClicked();
        CleanRuns& runs = *mainWindow().cleanRuns();
        runs.quickCleanClicked();
        const QPointer<ScanWorker> worker = runs.scanWorker();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !worker || worker->isFinished(); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return runs.quickPage()->scanningPath()->text() == QStringLiteral("Scan completed.");
        }));
        if (hidden)
            mainWindow().close();
        runs.quickDeleteClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.deleteWorker(); }, 20000));
        ASSERT_FALSE(QFile::exists(junk()));
    }

    QString junk() const { return m_root + QStringLiteral("/a.tmp"); }

    PrivateSessionBus m_bus;
    QString m_root;
};

TEST_F(CleanEndNotificationTest, ItsOpenShowsTheWindowAndItsRestorePutsTheCleanBack)
{
    NotificationServer server(m_bus.address(), {QStringLiteral("actions"), QStringLiteral("body")});
    ASSERT_TRUE(server.isServing());
    clean(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.calls().isEmpty(); }, 10000));
    const NotificationServer::Call call = server.calls().constFirst();
    EXPECT_EQ(call.summary, QStringLiteral("Clean completed"));
    EXPECT_EQ(call.body, QStringLiteral("3.0 KiB moved to the trash."));
    EXPECT_EQ(call.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open"),
                                         QStringLiteral("open"), QStringLiteral("Open"),
                                         QStringLiteral("restore"), QStringLiteral("Restore")}));
    EXPECT_FALSE(mainWindow().isVisible());

    {
        ModalWindows modal; // the restore's report
        server.chooseAction(call.id, QStringLiteral("restore"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(junk()); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !modal.boxTexts().isEmpty(); }, 10000));
    }
    EXPECT_FALSE(mainWindow().isVisible());
    server.chooseAction(call.id, QStringLiteral("open"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow().isVisible(); }, 10000));
    EXPECT_EQ(server.calls().size(), 1);
}

// A clean that ends in sight is not told; one that ends out of sight is, without actions where
// the server shows none, and without "Restore" after a clean for good. The notifications come
// in the order of the cleans: once the one of the clean out of sight is there, one of the
// clean in sight would be too.
TEST_F(CleanEndNotificationTest, OnlyACleanOutOfSightIsToldWithTheActionsTheServerShows)
{
    const struct {
        const char* name;
        QStringList capabilities;
        bool permanently;
        QStringList actions;
    } cases[] = {
        {"a server without actions", {QStringLiteral("body")}, false, {}},
        {"a clean for good",
         {QStringLiteral("actions")},
         true,
         {QStringLiteral("default"), QStringLiteral("Open"), QStringLiteral("open"),
          QStringLiteral("Open")}},
    };
    for (const auto& c : cases) {
        const NotificationServer server(m_bus.address(), c.capabilities);
        ASSERT_TRUE(server.isServing()) << c.name;
        writeDataFile(QStringLiteral("config.ini"),
                      c.permanently ? "[General]\r\ndelete=0\r\n" : "[General]\r\ndelete=1\r\n");
        // "Delete" to the question before a clean for good.
        const ModalWindows modal([](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            const QList<QAbstractButton*> buttons = box->buttons();
            const auto remove = std::find_if(buttons.begin(), buttons.end(), [box](auto* button) {
                return box->buttonRole(button) == QMessageBox::DestructiveRole;
            });
            ASSERT_NE(remove, buttons.end());
            (*remove)->click();
        });
        clean(false, 5000);
        clean(true);
        const QString told =
            QString::fromUtf8(c.permanently ? "3.0 KiB freed." : "3.0 KiB moved to the trash.");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !server.calls().isEmpty() && server.calls().constLast().body == told; },
            10000))
            << c.name;
        ASSERT_EQ(server.calls().size(), 1) << c.name;
        EXPECT_EQ(server.calls()[0].actions, c.actions) << c.name;
    }
}
