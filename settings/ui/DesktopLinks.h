#pragma once

#include <QString>

// The two operations that reach outside the application: its autostart entry and opening
// a document, web address or "mailto:" address with the user's default program.
class DesktopLinks final {
public:
    // on: writes the user's autostart entry for `executable` under the application name;
    // off: removes it. A refused write throws PlatformError naming the entry.
    void SetAutostart(const QString& name, const QString& executable, bool on) const;
    // At start: writes the entry when the user wants the application started at log-in,
    // [General] startup of config.ini (false when not stored); otherwise leaves it away.
    void StartupAutostart(const QString& name, const QString& executable) const;
    // Hands the target to the desktop's default handler; whether one opens is not checked.
    void ShellOpen(const QString& target) const;
};
