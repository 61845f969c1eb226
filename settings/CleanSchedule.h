#pragma once

#include <QString>

// The scheduled clean: a systemd user timer that runs the command line's clean. The command
// line and the options dialog set it alike (ScheduleChange); this reads what is in place.
namespace CleanSchedule {

// The age limit a schedule passes to its clean when none is given.
inline constexpr int DefaultOlderThanDays = 7;

// The units' names and where systemd looks for a user's own units:
// $XDG_CONFIG_HOME/systemd/user (default ~/.config/systemd/user). unitFolder() and read()
// throw PlatformError without a configuration folder (XdgFolders).
QString serviceName();
QString timerName();
QString unitFolder();

// How often the timer runs the clean (its OnCalendar value: "daily", "weekly", ...; empty
// when off) and what the clean leaves alone.
struct Setting {
    QString calendar;
    int olderThanDays = DefaultOlderThanDays;

    bool isOn() const { return !calendar.isEmpty(); }
    bool operator==(const Setting&) const = default;
};

// The schedule as its unit files say now. A timer without a readable calendar is "on", as
// systemd may run it all the same; a service without a readable age limit has the default.
Setting read();

} // namespace CleanSchedule
