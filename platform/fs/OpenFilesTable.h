#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QString>

#include <chrono>
#include <sys/types.h>
#include <unordered_map>

// The files that running programs hold open, as /proc/*/fd shows them: every process the
// user may look into (as root, every process) but this one. Deleting such a file would pull
// it from under a running program (an editor's swap file, a download in progress). Built on
// first use and built again when it is older than the refresh interval, so a long delete
// sees programs that opened files meanwhile without reading /proc once per file.
class OpenFilesTable final {
public:
    struct Holder {
        pid_t pid = 0;
        QString name; // the program's name, /proc/PID/comm
    };

    explicit OpenFilesTable(std::chrono::milliseconds refreshInterval = std::chrono::seconds(1));

    // The process holding the entry open, or a holder with pid 0 when none does.
    Holder holder(const EntryIdentity& entry);

    // "in use by PID NAME", as a delete reports a file it left alone.
    static QString inUseReason(const Holder& holder);

private:
    struct IdentityHash {
        size_t operator()(const EntryIdentity& identity) const
        {
            return std::hash<quint64>()(identity.inode * 31 + identity.device);
        }
    };
    void refreshIfStale();
    void build();

    std::chrono::milliseconds m_refreshInterval;
    std::chrono::steady_clock::time_point m_builtAt;
    bool m_built = false;
    std::unordered_map<EntryIdentity, pid_t, IdentityHash> m_holders;
};
