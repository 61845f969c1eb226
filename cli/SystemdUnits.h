#pragma once

#include <QByteArray>
#include <QString>

// The two systemd user units of the scheduled clean.
namespace SystemdUnits {

// A word of a unit's command line as systemd reads it: in double quotes, with backslash
// escapes for quotes, backslashes and bytes that are not printable, and "%" and "$"
// doubled so systemd neither expands specifiers nor variables in it.
QByteArray quotedWord(const QByteArray& word);

// The service running `executable clean --yes --older-than DAYS` once.
QByteArray serviceText(const QByteArray& executable, int olderThanDays);

// The timer starting the service at `calendar` ("daily", "weekly"), and at the next start
// when a run was missed while the computer was off.
QByteArray timerText(const QString& calendar);

} // namespace SystemdUnits
