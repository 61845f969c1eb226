/*
 * Turns a schedule setting into unit files plus `systemctl --user` steps, or takes both away
 * again. apply picks the direction, and each direction fills an Outcome with the files touched,
 * the manager's answer and the commands still to run, which unfinishedText turns into a message. A
 * rejected program path throws, while an unreachable or refusing manager is only reported in the
 * Outcome and the file changes stay.
 */
#include "settings/ScheduleChange.h"

#include "platform/desktop/UserSystemd.h"
#include "platform/error/PlatformError.h"
#include "platform/text/EscapedBytes.h"
#include "settings/SystemdUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ScheduleChange {

namespace {

using CleanSchedule::serviceName;
using CleanSchedule::timerName;

// Runs each `systemctl --user` step in turn while they succeed, and says how far they came.
void runSteps(Outcome& outcome, const QList<QStringList>& steps)
{
    // The first refusal ends the run and leaves commandsLeft as the caller filled it, so the user
    // is offered the whole list, steps that already succeeded included. Callers must fill it
    // beforehand; only a complete run empties it.
    for (const QStringList& step : steps) {
        const UserSystemd::Answer answer = UserSystemd::systemctl(step);
        if (!answer.succeeded) {
            outcome.manager = ManagerStep::Refused;
            outcome.managerErrors = answer.errors;
            return;
        }
    }
    outcome.manager = ManagerStep::Done;
    outcome.commandsLeft.clear();
}

Outcome scheduleOn(const CleanSchedule::Setting& setting, const QByteArray& program)
{
    if (const QString refusal = SystemdUnits::refusalOf(program); !refusal.isEmpty())
        throw PlatformError(QCoreApplication::translate(
                                "ScheduleChange", "%1: systemd runs no program whose path holds "
                                                  "%2; move brushwinder to a folder without it")
                                .arg(QString::fromUtf8(EscapedPath(program)), refusal));
    const QString folder = CleanSchedule::unitFolder();
    // The names are appended without a separator, so unitFolder() has to end in a slash.
    const QString service = folder + serviceName();
    const QString timer = folder + timerName();
    const QByteArray serviceText = SystemdUnits::serviceText(program, setting.olderThanDays);
    const QByteArray timerText = SystemdUnits::timerText(setting.calendar);
    // Both units are checked together because the timer names the service in its Unit= line. This
    // comes before the folder is made, so a refusal leaves the files of an earlier schedule
    // untouched.
    UserSystemd::verify({{serviceName(), serviceText}, {timerName(), timerText}});
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("%1: cannot create the folder").arg(folder));
    UserSystemd::writeUnitFile(service, serviceText);
    UserSystemd::writeUnitFile(timer, timerText);

    Outcome outcome;
    outcome.written = {service, timer};
    outcome.commandsLeft = {QStringLiteral("daemon-reload"),
                            QStringLiteral("enable --now ") + timerName()};
    if (!UserSystemd::reachable()) {
        outcome.manager = ManagerStep::Unreachable;
        return outcome;
    }
    // The reload goes first so that the manager enables the timer from the text just written, not
    // from a definition it loaded earlier. `--now` also starts the timer at once.
    runSteps(outcome, {{QStringLiteral("daemon-reload")},
                       {QStringLiteral("enable"), QStringLiteral("--now"), timerName()}});
    return outcome;
}

Outcome scheduleOff()
{
    const QString folder = CleanSchedule::unitFolder();
    const QString service = folder + serviceName();
    const QString timer = folder + timerName();
    // What "systemctl enable" made; removed by hand when systemd cannot do it.
    const QString enabled = folder + QStringLiteral("timers.target.wants/") + timerName();
    Outcome outcome;
    // exists() follows links, so a link whose timer file is gone counts as missing; isSymLink()
    // still finds it. With none of the three present the Outcome stays NotNeeded.
    if (!QFile::exists(service) && !QFile::exists(timer) && !QFileInfo(enabled).isSymLink())
        return outcome;

    const QStringList byHand{QStringLiteral("stop ") + timerName(), QStringLiteral("daemon-reload")};
    outcome.commandsLeft = byHand;
    // The timer is disabled while its file is there to say what enabling it made, and the
    // manager reloads once the files are gone.
    const bool reachable = UserSystemd::reachable();
    UserSystemd::Answer disabled;
    if (reachable)
        disabled = UserSystemd::systemctl(
            {QStringLiteral("disable"), QStringLiteral("--now"), timerName()});
    // A successful disable has already taken the link away; it is still here when no manager
    // answered or the disable failed.
    if (QFileInfo(enabled).isSymLink())
        UserSystemd::removeUnitFile(enabled);
    UserSystemd::removeUnitFile(timer);
    UserSystemd::removeUnitFile(service);
    outcome.removed = {timer, service};
    if (!reachable) {
        outcome.manager = ManagerStep::Unreachable;
        return outcome;
    }
    runSteps(outcome, {{QStringLiteral("daemon-reload")}});
    // A failed disable outranks the reload, which may just have set Done and emptied commandsLeft.
    // Without this step a timer that may still be running would be reported as stopped.
    if (!disabled.succeeded) {
        outcome.manager = ManagerStep::Refused;
        outcome.managerErrors = disabled.errors;
        outcome.commandsLeft = byHand;
    }
    return outcome;
}

} // namespace

Outcome apply(const CleanSchedule::Setting& setting, const QByteArray& program)
{
    return setting.isOn() ? scheduleOn(setting, program) : scheduleOff();
}

QString unfinishedText(const Outcome& outcome)
{
    QString why;
    switch (outcome.manager) {
    case ManagerStep::NotNeeded:
    case ManagerStep::Done:
        return {};
    case ManagerStep::Unreachable:
        why = QCoreApplication::translate("ScheduleChange",
                                          "The systemd user manager cannot be reached from here");
        break;
    case ManagerStep::Refused:
        // Only scheduleOn fills `written`, so an empty list means the schedule was being turned
        // off.
        why = QStringLiteral("systemctl: ") + outcome.managerErrors + u'\n' +
              (outcome.written.isEmpty()
                   ? QCoreApplication::translate("ScheduleChange", "The timer could not be stopped")
                   : QCoreApplication::translate("ScheduleChange",
                                                 "The timer could not be enabled"));
        break;
    }
    QString text = why + QCoreApplication::translate("ScheduleChange", "; to finish, run:");
    for (const QString& command : outcome.commandsLeft)
        text += QStringLiteral("\n  systemctl --user ") + command;
    return text;
}

} // namespace ScheduleChange
