#pragma once

#include <QString>

// The user's XDG autostart entry of an application: a desktop entry in
// $XDG_CONFIG_HOME/autostart (default ~/.config/autostart) that the desktop session starts
// at log-in. The entry is named after the application name, e.g. "Vantrel Brushwinder"
// gives vantrel-brushwinder.desktop.
namespace AutostartEntry {

QString folder();
QString path(const QString& applicationName);

// Writes (or replaces) the entry starting `executable`. Nothing is written when the
// autostart folder cannot be made, as when a desktop has none; a write that fails
// otherwise throws PlatformError naming the entry.
void write(const QString& applicationName, const QString& executable);

// Removes the entry; a missing entry or a refused removal is no error.
void remove(const QString& applicationName);

// One argument of an Exec key: in double quotes with `"`, `` ` ``, `$` and `\` escaped,
// and "%" doubled so it cannot become a field code. The result is still to be escaped as
// a string value of the file (escapeValue).
QString quoteExecArgument(const QString& argument);

// A string value of a desktop entry: backslash, newline, tab and carriage return escaped.
QString escapeValue(const QString& value);

} // namespace AutostartEntry
