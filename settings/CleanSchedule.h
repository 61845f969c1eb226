#pragma once

#include <QString>

// The scheduled clean: a systemd user timer that runs the command line's clean. The command
// line writes and removes its two units; the options dialog only shows whether they exist.
namespace CleanSchedule {

// The units' names and where systemd looks for a user's own units:
// $XDG_CONFIG_HOME/systemd/user (default ~/.config/systemd/user). unitFolder() and
// ReadScheduleCalendar() throw PlatformError without a configuration folder (XdgFolders).
QString serviceName();
QString timerName();
QString unitFolder();

// How often the timer runs the clean ("daily", "weekly", ...: its OnCalendar value); empty
// when no timer is written. Reads the timer file as it is now.
QString ReadScheduleCalendar();

// The one line the options dialog shows: "Scheduled clean: daily" or "Scheduled clean: off"
// ("unknown" without a configuration folder).
QString ScheduleStateText();

} // namespace CleanSchedule
