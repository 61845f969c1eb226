// brushwinder schedule: the systemd user units, and what is read back of them.
#include "tests/cli/CliFixture.h"

#include "settings/CleanSchedule.h"
#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

using FixtureEntries::readFile;

// A tools folder for the runs' PATH: systemd-analyze is what `script` says, or the real one
// when `script` is empty (none when it is missing); there is never a systemctl.
QString toolsWithAnalyze(const QByteArray& script)
{
    const QString tools = TestEnvironment::makeFolder(QStringLiteral("tools"));
    const QString analyze = tools + QStringLiteral("/systemd-analyze");
    if (script.isEmpty()) {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (!real.isEmpty())
            QFile::link(real, analyze);
        return tools;
    }
    QFile file(analyze);
    if (file.open(QIODevice::WriteOnly))
        file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tools;
}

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
        QByteArray("\nExecStart=:\"" + quoted + "\" clean --yes --notify --older-than 7\n")))
        << serviceText.constData();
    EXPECT_EQ(CleanSchedule::read(), (CleanSchedule::Setting{QStringLiteral("daily"), 7}));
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
    EXPECT_EQ(CleanSchedule::read(), CleanSchedule::Setting());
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
                    .contains("\" clean --yes --notify --older-than 14\n"));
    EXPECT_EQ(CleanSchedule::read(), (CleanSchedule::Setting{QStringLiteral("weekly"), 14}));
    EXPECT_EQ(run({QStringLiteral("schedule"), QStringLiteral("off")}).exitCode, 0);
}

// An install path holding each byte that systemd reads apart. The unit runs the program at
// exactly that path, as systemd's own check finds the program there (a "$$", an unhalved
// "%%" or a dropped byte would name a path where none is); or, where systemd takes no
// spelling of a byte in a program's path, the schedule is refused with exit 2 naming it.
TEST_F(CliTest, ScheduleUnitsRunTheProgramAtItsPathOrAreRefused)
{
    const bool canVerify =
        !QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty();
    // The runs find neither systemctl nor systemd-analyze: this test checks the units itself.
    m_environment.insert(QStringLiteral("PATH"), toolsWithAnalyze("#!/bin/sh\nexit 0\n"));
    const QByteArray installs =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("installs"))) + '/';
    const struct {
        const char* name;
        QByteArray folder;
        const char* refusal; // none: systemd runs it
    } cases[] = {
        {"blanks", "two  words ", nullptr},
        {"dollar", "a$b$", nullptr},
        {"variables", "$HOME${HOME}", nullptr},
        {"percent", "p%h%%n%", nullptr},
        {"semicolons", "a ; b;", nullptr},
        {"UTF-8", "caf\xC3\xA9", nullptr},
        {"not UTF-8", "caf\xE9\xFF\xC3", nullptr},
        {"double quote", "a\"b", "a double quote"},
        {"single quote", "a'b", "a single quote"},
        {"backslash", "a\\x41", "a backslash"},
        {"tab", "a\tb", "a tab"},
        {"newline", "a\nb", "a line break"},
        {"escape", "a\x1B", "the control character 0x1b"},
    };
    const QString service = CleanSchedule::unitFolder() + CleanSchedule::serviceName();
    const QString timer = CleanSchedule::unitFolder() + CleanSchedule::timerName();
    int count = 0;
    for (const auto& c : cases) {
        QFile::remove(service);
        QFile::remove(timer);
        const QByteArray executable =
            FixtureEntries::makeFolder(installs + c.folder) + "/brushwinder";
        ASSERT_EQ(::link(QFile::encodeName(program()).constData(), executable.constData()), 0)
            << c.name;
        // Started through a link with a plain name, which QProcess can pass whatever bytes
        // the path holds; the program sees its own path through the link.
        const QByteArray launcher = installs + "launch-" + QByteArray::number(++count);
        ASSERT_TRUE(FixtureEntries::makeLink(executable, launcher));

        const Run on = runProgram(QFile::decodeName(launcher),
                                  {QStringLiteral("schedule"), QStringLiteral("daily")});
        if (c.refusal) {
            EXPECT_EQ(on.exitCode, 2) << c.name;
            EXPECT_TRUE(on.err.contains(
                QByteArray("systemd runs no program whose path holds " + QByteArray(c.refusal))))
                << c.name << ": " << on.err.constData();
            EXPECT_FALSE(QFile::exists(service)) << c.name;
            continue;
        }
        EXPECT_EQ(on.exitCode, 0) << c.name << ": " << on.err.constData();
        if (canVerify) {
            EXPECT_EQ(verifyUnits(timer, service).toStdString(), "") << c.name;
        }
    }
    FixtureEntries::removeTree(installs);
    if (!canVerify)
        GTEST_SKIP() << "systemd-analyze is missing (Debian package systemd): the units were "
                        "written but not verified by systemd";
}

// The command line has systemd-analyze check the units before it writes them: units it
// refuses never replace those in place, and what it said is shown.
TEST_F(CliTest, ScheduleWritesOnlyUnitsThatSystemdAnalyzePasses)
{
    const QString service = CleanSchedule::unitFolder() + CleanSchedule::serviceName();
    QDir().mkpath(CleanSchedule::unitFolder());
    FixtureEntries::makeFile(service, "old unit\n");
    m_environment.insert(QStringLiteral("PATH"),
                         toolsWithAnalyze("#!/bin/sh\necho \"$1: $3: bad setting\" >&2\nexit 1\n"));
    const Run refused = run({QStringLiteral("schedule"), QStringLiteral("daily")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("systemd-analyze verify refuses the units, so none were "
                                     "written:\nverify: "))
        << refused.err.constData();
    EXPECT_TRUE(refused.err.contains(".timer: bad setting")) << refused.err.constData();
    EXPECT_EQ(readFile(service), "old unit\n");

    m_environment.insert(QStringLiteral("PATH"), toolsWithAnalyze({}));
    const Run passed = run({QStringLiteral("schedule"), QStringLiteral("daily")});
    EXPECT_EQ(passed.exitCode, 0) << passed.err.constData();
    EXPECT_TRUE(readFile(service).contains("\nExecStart=:\"")) << readFile(service).constData();
    EXPECT_EQ(run({QStringLiteral("schedule"), QStringLiteral("off")}).exitCode, 0);
}
