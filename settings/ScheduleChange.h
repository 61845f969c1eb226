#pragma once

#include "settings/CleanSchedule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Puts a schedule in place, for the command line's `schedule` and the options dialog alike:
// writes the two units (once systemd's own check passes them) or removes them, then has the
// user's systemd take the change when a user manager answers.
namespace ScheduleChange {

// What the user's systemd made of the change.
enum class ManagerStep {
    NotNeeded,   // nothing was written or removed
    Done,        // the timer is enabled and started, or disabled and stopped
    Unreachable, // no user manager answers from here (over SSH without a login session)
    Refused,     // systemctl refused, in the words of `managerErrors`
};

struct Outcome {
    QStringList written; // the unit files written when the schedule is on,
    QStringList removed; // those removed when it is off
    ManagerStep manager = ManagerStep::NotNeeded;
    QString managerErrors;
    // The `systemctl --user` commands that finish the change by hand, while the manager has
    // not.
    QStringList commandsLeft;
};

// Sets `setting` with `program` (the command line's exact path) as the program the service
// runs. Throws PlatformError naming what refused it: a path systemd runs no program from,
// units systemd-analyze refuses (nothing is written then), a file that cannot be written.
Outcome apply(const CleanSchedule::Setting& setting, const QByteArray& program);

// What the user is told when the manager did not take the change: why, and the commands to
// run; empty when it did.
QString unfinishedText(const Outcome& outcome);

} // namespace ScheduleChange
