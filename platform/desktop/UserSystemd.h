#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The user's own systemd: the manager that runs a user's units, reached through
// `systemctl --user`, and systemd's check of unit files. Every wait is bounded, so a manager
// that does not answer never holds the caller for long.
namespace UserSystemd {

// What `systemctl --user` did: whether it ran and succeeded, and what it said on standard
// error otherwise ("systemctl is not installed" when there is none).
struct Answer {
    bool succeeded = false;
    QByteArray output;
    QString errors;
};

// Runs `systemctl --user ARGUMENTS`, waiting at most `timeoutMs`.
Answer systemctl(const QStringList& arguments, int timeoutMs = 60000);

// Whether a user manager answers (over SSH without a login session there is none).
bool reachable();

// When the manager starts `timer` next, as it says; none when it cannot tell (no manager,
// the timer not loaded or not waiting for a time).
std::optional<QDateTime> nextElapse(const QString& timer);

// A unit file's name and text.
struct UnitFile {
    QString name;
    QByteArray text;
};

// Replaces the file at `path` with `text` as a whole; removes the file at `path` when there
// is one. Both throw PlatformError naming the file.
void writeUnitFile(const QString& path, const QByteArray& text);
void removeUnitFile(const QString& path);

// systemd's own check of the units (`systemd-analyze verify`), where it is installed: the
// units are written to a temporary folder under their names and checked there. Throws
// PlatformError with what systemd said when it refuses them.
void verify(const QList<UnitFile>& units);

} // namespace UserSystemd
