// brushwinder schedule: the systemd user units, and what the options dialog reads of them.
#include "tests/cli/CliFixture.h"

#include "settings/CleanSchedule.h"
#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

using FixtureEntries::readFile;

// systemd's own check of the units; empty when they pass, else its complaint.
QString verifyUnits(const QString& timer, const QString& service)
{
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), timer, service});
    if (!verify.waitForFinished(60000))
        return QStringLiteral("systemd-analyze did not end");
    return verify.exitCode() == 0 ? QString() : QString::fromLocal8Bit(verify.readAll());
}

} // namespace

class ScheduleTest : public CliTest, public ::testing::WithParamInterface<bool> {};

// With a user manager (a stand-in systemctl that logs its calls) and without one.
TEST_P(ScheduleTest, DailyThenOffWritesAndRemovesBothUnits)
{
    const bool managerReachable = GetParam();
    const QString tools = TestEnvironment::makeFolder(QStringLiteral("tools"));
    const QString log = tools + QStringLiteral("/systemctl.log");
    if (managerReachable) {
        const QString systemctl = tools + QStringLiteral("/systemctl");
        QFile script(systemctl);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(log) + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Without it on the PATH, there is no systemctl to reach a manager with.
    m_environment.insert(QStringLiteral("PATH"), tools);

    const QString service = CleanSchedule::unitFolder() + CleanSchedule::serviceName();
    const QString timer = CleanSchedule::unitFolder() + CleanSchedule::timerName();
    ASSERT_TRUE(service.startsWith(TestEnvironment::root()));

    const Run on = run({QStringLiteral("schedule"), QStringLiteral("daily")});
    ASSERT_EQ(on.exitCode, 0) << on.err.constData();
    const QByteArray serviceText = readFile(service);
    const QByteArray timerText = readFile(timer);
    EXPECT_TRUE(timerText.contains("\nOnCalendar=daily\n")) << timerText.constData();
    EXPECT_TRUE(timerText.contains("\nPersistent=true\n")) << timerText.constData();
    // The blank is kept in the quotes; the "%" is doubled so systemd takes it as itself.
    QByteArray quoted = QFile::encodeName(program());
    quoted.replace("%", "%%");
    EXPECT_TRUE(serviceText.contains(
        QByteArray("\nExecStart=\"" + quoted + "\" clean --yes --older-than 7\n")))
        << serviceText.constData();
    EXPECT_EQ(CleanSchedule::ScheduleStateText(), QStringLiteral("Scheduled clean: daily"));
    if (managerReachable) {
        EXPECT_EQ(readFile(log), "--user show-environment\n--user daemon-reload\n"
                                 "--user enable --now vantrel-brushwinder-clean.timer\n");
    } else {
        EXPECT_TRUE(on.err.contains("systemctl --user daemon-reload\n")) << on.err.constData();
        EXPECT_TRUE(
            on.err.contains("systemctl --user enable --now vantrel-brushwinder-clean.timer\n"))
            << on.err.constData();
    }

    const bool canVerify =
        !QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty();
    if (canVerify) {
        EXPECT_EQ(verifyUnits(timer, service), QString());
    }

    QFile::remove(log);
    const Run off = run({QStringLiteral("schedule"), QStringLiteral("off")});
    ASSERT_EQ(off.exitCode, 0) << off.err.constData();
    EXPECT_FALSE(QFile::exists(service));
    EXPECT_FALSE(QFile::exists(timer));
    EXPECT_EQ(CleanSchedule::ScheduleStateText(), QStringLiteral("Scheduled clean: off"));
    if (managerReachable) {
        EXPECT_EQ(readFile(log), "--user show-environment\n"
                                 "--user disable --now vantrel-brushwinder-clean.timer\n"
                                 "--user daemon-reload\n");
    }
    if (!canVerify)
        GTEST_SKIP() << "systemd-analyze is missing (Debian package systemd): the units were "
                        "written and removed but not verified by systemd";
}

INSTANTIATE_TEST_SUITE_P(UserManager, ScheduleTest, ::testing::Bool());

TEST_F(CliTest, ScheduleWeeklyKeepsTheGivenAge)
{
    m_environment.insert(QStringLiteral("PATH"),
                         TestEnvironment::makeFolder(QStringLiteral("empty")));
    const Run on = run({QStringLiteral("schedule"), QStringLiteral("weekly"),
                        QStringLiteral("--older-than"), QStringLiteral("14")});
    ASSERT_EQ(on.exitCode, 0) << on.err.constData();
    EXPECT_TRUE(readFile(CleanSchedule::unitFolder() + CleanSchedule::serviceName())
                    .contains("\" clean --yes --older-than 14\n"));
    EXPECT_EQ(CleanSchedule::ScheduleStateText(), QStringLiteral("Scheduled clean: weekly"));
    EXPECT_EQ(run({QStringLiteral("schedule"), QStringLiteral("off")}).exitCode, 0);
}
