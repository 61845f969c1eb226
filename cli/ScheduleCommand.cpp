// brushwinder schedule daily|weekly|off: writes or removes the systemd user units of the
// scheduled clean, then has the user's systemd take them when it can be reached; the
// options dialog sets them through the same ScheduleChange.
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/desktop/RunningExecutable.h"
#include "settings/ScheduleChange.h"

#include <cstdio>

namespace {

using ScheduleChange::ManagerStep;

void printFiles(const char* verb, const QStringList& files)
{
    for (const QString& file : files)
        std::fprintf(stdout, "%s %s\n", verb, file.toLocal8Bit().constData());
}

} // namespace

int RunSchedule(const CommandLine& line)
{
    CleanSchedule::Setting setting;
    if (line.schedule != u"off")
        setting.calendar = line.schedule;
    setting.olderThanDays = line.olderThanDays.value_or(CleanSchedule::DefaultOlderThanDays);
    const ScheduleChange::Outcome outcome =
        ScheduleChange::apply(setting, setting.isOn() ? RunningExecutable() : QByteArray());
    printFiles("Wrote", outcome.written);
    printFiles("Removed", outcome.removed);
    std::fflush(stdout);
    switch (outcome.manager) {
    case ManagerStep::NotNeeded:
        std::fputs("No scheduled clean to remove.\n", stdout);
        return ExitCode::Done;
    case ManagerStep::Done:
        if (setting.isOn())
            std::fprintf(stdout, "The clean now runs %s.\n", line.schedule.toLocal8Bit().constData());
        else
            std::fputs("The scheduled clean is off.\n", stdout);
        return ExitCode::Done;
    case ManagerStep::Unreachable:
    case ManagerStep::Refused:
        std::fprintf(stderr, "%s\n",
                     ScheduleChange::unfinishedText(outcome).toLocal8Bit().constData());
        // Without a manager (over SSH, say) the units are in place and the commands that
        // finish the change are said, as asked; a manager that refused it is a failure.
        return outcome.manager == ManagerStep::Refused ? ExitCode::NotAllRemoved : ExitCode::Done;
    }
    return ExitCode::Refused;
}
