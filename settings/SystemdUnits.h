#pragma once

#include <QByteArray>
#include <QString>

// The two systemd user units of the scheduled clean.
namespace SystemdUnits {

// Why systemd cannot start the program at `executable` ("a tab", ...): it refuses quotes,
// backslashes and control characters in a program's path however they are written (in
// systemd.service(5) terms, "special characters"). Empty when it can.
QString refusalOf(const QByteArray& executable);

// `executable` as the program word of an ExecStart= line, for one refusalOf() passes: in
// double quotes, "%" doubled so no specifier is expanded, and each byte of a sequence that
// is not UTF-8 as "\xNN" (systemd ignores a line that is not UTF-8). "$" stays as it is:
// systemd takes no variable in a program's path, and the ":" prefix keeps it from
// expanding them in the rest of the line (the program's argv[0]) too.
QByteArray executableWord(const QByteArray& executable);

// The service running `executable clean --yes --notify --older-than DAYS` once: the clean
// ends with a desktop notification of what it freed.
QByteArray serviceText(const QByteArray& executable, int olderThanDays);

// The timer starting the service at `calendar` ("daily", "weekly"), and at the next start
// when a run was missed while the computer was off.
QByteArray timerText(const QString& calendar);

} // namespace SystemdUnits
