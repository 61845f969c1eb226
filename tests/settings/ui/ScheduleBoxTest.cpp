// The scheduled clean in the options: the box against a user unit folder of the test's own,
// with stand-ins for systemctl and systemd-analyze on the PATH.
#include "settings/ui/ScheduleBox.h"

#include "platform/desktop/RegionalFormat.h"
#include "settings/CleanSchedule.h"
#include "settings/ui/GeneralSettingsPage.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>

#include <memory>

namespace {

using FixtureEntries::readFile;

// What the stand-in systemctl answers when asked for the timer's next run.
constexpr qint64 NextRunSeconds = 1718056800;

QString expectedNextRun()
{
    const QDateTime next = QDateTime::fromSecsSinceEpoch(NextRunSeconds);
    return RegionalFormat::shortDate(next.date()) + u' ' + RegionalFormat::longTime(next.time());
}

void writeScript(const QString& path, const QByteArray& body)
{
    FixtureEntries::makeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A systemctl that logs each call and answers it: `failing` is a shell pattern of the calls
// it refuses, with "Failed: unit masked" on standard error.
QByteArray systemctl(const QString& log, const char* failing = "nothing")
{
    return "echo \"$*\" >> '" + QFile::encodeName(log) +
           "'\n"
           "case \"$*\" in\n"
           "  " + QByteArray(failing) + ") echo 'Failed: unit masked' >&2; exit 1 ;;\n"
           "  *NextElapseUSecRealtime*) echo @" + QByteArray::number(NextRunSeconds) + " ;;\n"
           "esac\n";
}

const QString Timer = QStringLiteral("vantrel-brushwinder-clean.timer");
const QByteArray NextRunQuery = "show --timestamp=unix --property=NextElapseUSecRealtime --value " +
                                Timer.toUtf8();

// The log of these `systemctl --user` calls.
QByteArray userCalls(const QByteArrayList& calls)
{
    QByteArray log;
    for (const QByteArray& call : calls)
        log += "--user " + call + '\n';
    return log;
}

} // namespace

class ScheduleBoxTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        m_path = qgetenv("PATH");
        m_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // The stand-ins alone: no real systemctl reaches the user manager of whoever runs this.
        m_tools = TestEnvironment::makeFolder(QStringLiteral("tools"));
        qputenv("PATH", QFile::encodeName(m_tools));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        m_log = m_tools + QStringLiteral("/systemctl.log");
        writeScript(m_tools + QStringLiteral("/systemctl"), systemctl(m_log));
        m_program = QFile::encodeName(m_tools + QStringLiteral("/brushwinder"));
        writeScript(QFile::decodeName(m_program), "exit 0\n");
        QDir(CleanSchedule::unitFolder()).removeRecursively();

        m_dialog = std::make_unique<OptionsDialog>();
        m_dialog->initialise();
        box().setProgram(m_program);
    }

    void TearDown() override
    {
        m_dialog.reset();
        QDir(CleanSchedule::unitFolder()).removeRecursively();
        qputenv("PATH", m_path);
        if (!m_bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
        DataFolderTest::TearDown();
    }

    ScheduleBox& box() const { return *m_dialog->generalSettingsPage()->scheduleBox(); }
    QString unit(const QString& name) const { return CleanSchedule::unitFolder() + name; }

    // A new opening of the dialog, which reads the units.
    void reopen()
    {
        m_dialog->hide();
        m_dialog->show();
    }

    void choose(const QString& frequency, int days)
    {
        box().frequencyBox()->setCurrentIndex(box().frequencyBox()->findText(frequency));
        box().ageBox()->setValue(days);
    }

    // The systemctl calls since the last look.
    QByteArray takeLog() const
    {
        const QByteArray log = readFile(m_log);
        QFile::remove(m_log);
        return log;
    }

    QByteArray m_path;
    QByteArray m_bus;
    QString m_tools;
    QString m_log;
    QByteArray m_program;
    std::unique_ptr<OptionsDialog> m_dialog;
};

TEST_F(ScheduleBoxTest, OkPutsTheChosenScheduleInPlaceAndTheNextOpeningReadsItBack)
{
    m_dialog->show();
    EXPECT_EQ(box().frequencyBox()->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(box().ageBox()->value(), 7);
    EXPECT_FALSE(box().ageBox()->isEnabled());
    EXPECT_EQ(box().nextRunLabel()->text(), QStringLiteral("none"));

    choose(QStringLiteral("Weekly"), 14);
    EXPECT_TRUE(box().ageBox()->isEnabled());
    ModalWindows modal;
    m_dialog->okClicked();
    EXPECT_EQ(modal.boxTexts(), QStringList());
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(readFile(unit(CleanSchedule::serviceName()))
                    .contains(QByteArray("\nExecStart=:\"" + m_program +
                                         "\" clean --yes --notify --older-than 14\n")));
    EXPECT_TRUE(readFile(unit(Timer)).contains("\nOnCalendar=weekly\n"));
    EXPECT_EQ(takeLog(), userCalls({"show-environment", "daemon-reload",
                                    "enable --now " + Timer.toUtf8(), NextRunQuery}));
    EXPECT_EQ(box().nextRunLabel()->text(), expectedNextRun());

    // An Ok that changes nothing leaves systemd alone.
    reopen();
    EXPECT_EQ(box().frequencyBox()->currentText(), QStringLiteral("Weekly"));
    EXPECT_EQ(box().ageBox()->value(), 14);
    EXPECT_EQ(box().nextRunLabel()->text(), expectedNextRun());
    takeLog();
    m_dialog->okClicked();
    EXPECT_EQ(takeLog(), "");

    reopen();
    choose(QStringLiteral("Off"), 14);
    m_dialog->okClicked();
    EXPECT_FALSE(QFile::exists(unit(Timer)));
    EXPECT_FALSE(QFile::exists(unit(CleanSchedule::serviceName())));
    EXPECT_EQ(takeLog(), userCalls({NextRunQuery, "show-environment",
                                    "disable --now " + Timer.toUtf8(), "daemon-reload"}));
    EXPECT_EQ(box().nextRunLabel()->text(), QStringLiteral("none"));
}

// The command line, or a hand, changes the units while the window runs: each opening shows
// them as they are, and an Ok that changes nothing leaves them as they are.
TEST_F(ScheduleBoxTest, EachOpeningShowsTheUnitsAsTheyAre)
{
    const struct {
        const char* name;
        QByteArray timer;   // none: no timer
        QByteArray service; // none: no service
        const char* frequency;
        int days;
        const char* nextRun;
    } cases[] = {
        {"off", {}, {}, "Off", 7, "none"},
        {"daily", "[Timer]\nOnCalendar=daily\n",
         "[Service]\nExecStart=:\"/opt/b --older-than 9/brushwinder\" clean --yes --older-than 30\n",
         "Daily", 30, nullptr},
        {"a calendar of its own", "[Timer]\nOnCalendar=Mon *-*-* 03:00\n", {},
         "Mon *-*-* 03:00", 7, nullptr},
        {"a timer without a calendar", "[Timer]\n", {}, "on", 7, nullptr},
    };
    for (const auto& c : cases) {
        QDir(CleanSchedule::unitFolder()).removeRecursively();
        if (!c.timer.isNull())
            FixtureEntries::makeFile(unit(Timer), c.timer);
        if (!c.service.isNull())
            FixtureEntries::makeFile(unit(CleanSchedule::serviceName()), c.service);
        reopen();
        EXPECT_EQ(box().frequencyBox()->currentText(), QString::fromUtf8(c.frequency)) << c.name;
        EXPECT_EQ(box().ageBox()->value(), c.days) << c.name;
        EXPECT_EQ(box().nextRunLabel()->text(),
                  c.nextRun ? QString::fromUtf8(c.nextRun) : expectedNextRun())
            << c.name;
        takeLog();
        m_dialog->okClicked();
        EXPECT_EQ(takeLog(), "") << c.name;
        EXPECT_EQ(readFile(unit(Timer)), c.timer) << c.name;
    }
}

TEST_F(ScheduleBoxTest, TheNextRunIsUnknownWhenTheManagerCannotTell)
{
    writeScript(m_tools + QStringLiteral("/systemctl"), "exit 1\n");
    FixtureEntries::makeFile(unit(Timer), "[Timer]\nOnCalendar=daily\n");
    m_dialog->show();
    EXPECT_EQ(box().frequencyBox()->currentText(), QStringLiteral("Daily"));
    EXPECT_EQ(box().nextRunLabel()->text(), QStringLiteral("unknown"));
}

// Each way systemd does not take the schedule is shown with its reason, and the dialog stays
// open. Units that were written are in place, so the next Ok closes it; units that were not
// are tried again.
TEST_F(ScheduleBoxTest, AScheduleSystemdDoesNotTakeIsShownWithItsReason)
{
    const struct {
        const char* name;
        const char* systemctlRefuses; // a shell pattern of the calls
        QByteArray analyze;           // a systemd-analyze, when there is one
        bool programThere;
        QStringList shown; // what the error says, in parts
        bool written;
    } cases[] = {
        {"no user manager", "*show-environment", {}, true,
         {QStringLiteral("The systemd user manager cannot be reached from here; to finish, run:\n"
                         "  systemctl --user daemon-reload\n"
                         "  systemctl --user enable --now vantrel-brushwinder-clean.timer\n"
                         "Until then, systemd keeps the schedule it had.")},
         true},
        {"the timer refused", "*enable*", {}, true,
         {QStringLiteral("systemctl: Failed: unit masked\nThe timer could not be enabled; to "
                         "finish, run:\n  systemctl --user daemon-reload\n")},
         true},
        {"the units refused", "nothing", "echo \"$3: bad setting\" >&2\nexit 1\n", true,
         {QStringLiteral("systemd-analyze verify refuses the units, so none were written:\n"),
          QStringLiteral(".timer: bad setting")},
         false},
        {"no command line beside the window", "nothing", {}, false,
         {QStringLiteral("/nowhere/brushwinder: no command line there to run the scheduled "
                         "clean; it is installed beside the window.")},
         false},
    };
    for (const auto& c : cases) {
        QDir(CleanSchedule::unitFolder()).removeRecursively();
        writeScript(m_tools + QStringLiteral("/systemctl"), systemctl(m_log, c.systemctlRefuses));
        QFile::remove(m_tools + QStringLiteral("/systemd-analyze"));
        if (!c.analyze.isNull())
            writeScript(m_tools + QStringLiteral("/systemd-analyze"), c.analyze);
        box().setProgram(c.programThere ? m_program : QByteArray("/nowhere/brushwinder"));
        reopen();
        choose(QStringLiteral("Daily"), 7);

        ModalWindows modal;
        m_dialog->okClicked();
        ASSERT_EQ(modal.boxTexts().size(), 1) << c.name;
        for (const QString& part : c.shown) {
            EXPECT_TRUE(modal.boxTexts()[0].contains(part))
                << c.name << ": " << modal.boxTexts()[0].toStdString();
        }
        EXPECT_TRUE(m_dialog->isVisible()) << c.name;
        EXPECT_EQ(QFile::exists(unit(Timer)), c.written) << c.name;

        takeLog();
        m_dialog->okClicked();
        EXPECT_EQ(modal.boxTexts().size(), c.written ? 1 : 2) << c.name;
        EXPECT_EQ(m_dialog->isVisible(), !c.written) << c.name;
        if (c.written) {
            EXPECT_EQ(takeLog(), "") << c.name;
        }
    }
    m_dialog->hide();
}
