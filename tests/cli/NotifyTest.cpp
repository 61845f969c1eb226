// clean --notify: one desktop notification of what the clean freed and moved, on the session
// bus the run is given; without a bus or a server the clean ends as it would, and promptly.
#include "tests/cli/CliFixture.h"

#include "platform/notifications/DesktopNotifications.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/NotificationServer.h"

#include <QElapsedTimer>
#include <QFile>

#include <optional>

namespace {

using FixtureEntries::exists;

} // namespace

class NotifyTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        if (m_bus.address().isEmpty())
            GTEST_SKIP() << m_bus.whyNot().toStdString();
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    }

    // A clean of the fixture tree, holding one junk file of 3000 bytes, with `options`.
    Run clean(const QStringList& options)
    {
        m_junk = makeFile("a.tmp", QByteArray(3000, 'x'));
        return run(QStringList{QStringLiteral("clean"), QStringLiteral("--yes"),
                               QStringLiteral("--deep"), QFile::decodeName(m_tree)} +
                   options);
    }

    PrivateSessionBus m_bus;
    QByteArray m_junk;
};

// The server offers actions, yet the command line, which ends right after, asks for none.
TEST_F(NotifyTest, ACleanWithNotifyShowsOneNotificationOfWhatItFreedAndMoved)
{
    const NotificationServer server(m_bus.address(),
                                    {QStringLiteral("body"), QStringLiteral("actions")});
    ASSERT_TRUE(server.isServing());
    const struct {
        const char* name;
        QStringList options;
        const char* body; // none: no notification
    } cases[] = {
        {"to the trash", {QStringLiteral("--trash"), QStringLiteral("--notify")},
         "3.0 KiB moved to the trash."},
        {"for good", {QStringLiteral("--permanent"), QStringLiteral("--notify")}, "3.0 KiB freed."},
        {"without --notify", {QStringLiteral("--trash")}, nullptr},
    };
    qsizetype shown = 0;
    for (const auto& c : cases) {
        const Run run = clean(c.options);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.constData();
        EXPECT_FALSE(exists(m_junk)) << c.name;
        EXPECT_FALSE(run.err.contains("notification")) << c.name << ": " << run.err.constData();
        const QList<NotificationServer::Call> calls = server.calls();
        ASSERT_EQ(calls.size(), shown + (c.body ? 1 : 0)) << c.name;
        if (!c.body)
            continue;
        const NotificationServer::Call& call = calls[shown++];
        EXPECT_EQ(call.appName, QStringLiteral("Vantrel Brushwinder")) << c.name;
        EXPECT_EQ(call.summary, QStringLiteral("Clean completed")) << c.name;
        EXPECT_EQ(call.body, QString::fromUtf8(c.body)) << c.name;
        EXPECT_EQ(call.actions, QStringList()) << c.name;
        EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                  QStringLiteral("io.github.vantrel.Brushwinder"))
            << c.name;
    }
}

// Each way a notification can fail to show: the clean removes what it found, says why no
// notification was shown, and ends with exit code 0 within the bound of one call.
TEST_F(NotifyTest, ACleanWithoutANotificationServerEndsAsItWouldAndPromptly)
{
    const QString nowhere = TestEnvironment::makeFolder(QStringLiteral("no-bus")) +
                            QStringLiteral("/bus");
    const struct {
        const char* name;
        std::optional<QString> address; // none: no session bus given at all
        std::optional<NotificationServer::Answers> server;
    } cases[] = {
        {"no session bus", std::nullopt, std::nullopt},
        {"an address where no bus listens", QStringLiteral("unix:path=") + nowhere, std::nullopt},
        {"a bus without a notification server", m_bus.address(), std::nullopt},
        {"a server that never answers", m_bus.address(), NotificationServer::Answers::Never},
    };
    for (const auto& c : cases) {
        std::optional<NotificationServer> server;
        if (c.server) {
            ASSERT_TRUE(server.emplace(m_bus.address(), QStringList(), *c.server).isServing());
        }
        m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (c.address)
            m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), *c.address);
        // Nor a bus that libdbus would start for an X display.
        m_unsetVariables = {QStringLiteral("DISPLAY")};
        QElapsedTimer clock;
        clock.start();
        const Run run = clean({QStringLiteral("--notify")});
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err.constData();
        EXPECT_LT(clock.elapsed(), DesktopNotifications::CallTimeoutMs + 10000) << c.name;
        EXPECT_FALSE(exists(m_junk)) << c.name;
        EXPECT_TRUE(run.err.contains("brushwinder: no notification shown: "))
            << c.name << ": " << run.err.constData();
    }
}
