#pragma once

#include <QString>

#include <functional>
#include <optional>

// Whether deleted files go to the trash: [General] delete of the settings file of that name
// in the data folder, true when the file or key is missing or holds no number. Reads the
// file once and keeps nothing.
bool ReadDeleteMode(const QString& fileName);

// What tells one version of a file from any other: a settings write replaces the file (a
// new inode), an edit in place changes its size or times.
struct FileVersion {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch, on the clock of DeleteMode::systemClock
    qint64 changedNs = 0;

    bool operator==(const FileVersion&) const = default;
};

// The same setting for a delete worker, which asks for every file it removes: parsing the
// settings file each time would cost more than the removal itself. Every call follows the
// file as it is then, so a changed setting applies to the next file deleted, but the file
// is parsed only when its version differs from the one last parsed. One reader belongs to
// one delete run and is used on one thread.
class DeleteMode final {
public:
    // Nanoseconds since the epoch, the scale of the file times.
    using Clock = std::function<qint64()>;
    // The version of the file at that path; none when it cannot be looked at.
    using Identity = std::function<std::optional<FileVersion>(const QString& path)>;

    static qint64 systemClock();
    static std::optional<FileVersion> statIdentity(const QString& path);

    // `path` is the settings file's full path; tests pass a fixed clock and identity.
    explicit DeleteMode(QString path, Clock now = &systemClock, Identity identity = &statIdentity);

    bool toTrash();

private:
    QString m_path;
    Clock m_now;
    Identity m_identity;
    std::optional<FileVersion> m_parsedVersion; // kept only once settled
    bool m_parsedToTrash = true;
};
