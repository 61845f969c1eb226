#pragma once

#include "platform/fs/RemovalOutcome.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a clean did, for scripts and configuration-management tools (`clean --json`): on
// standard output one JSON object per line for each entry the clean tried, in the order
// tried, and last a summary:
//   {"path":"/tmp/a.tmp","size":4,"outcome":"trashed"}
//   {"path":"/tmp/b.tmp","size":9,"outcome":"refused","reason":"in use by 412 vim"}
//   {"path":"/h/.cache/torch","size":7,"outcome":"left","unticked":"Not ticked: it takes ..."}
//   {"summary":true,"removed":1,"refused":1,"left":1,"bytes_freed":0,"bytes_trashed":4,
//    "exit_code":1}
// "outcome" is "removed" (deleted for good), "trashed", "refused", or "left" for a cache
// costly to fetch again that the clean did not try ("unticked" says why, as `scan --json`
// does); "path_base64" stands for "path" when the path is not UTF-8, as in `scan --json`.
// "bytes_freed" counts what was deleted for good (every cache, in either delete mode),
// "bytes_trashed" what went to the trash. The summary of a system clean (SystemTypes) holds
// "system":true after "summary":true.
class CleanJson final {
public:
    explicit CleanJson(bool system = false)
        : m_system(system)
    {}

    void entry(const QByteArray& path, qint64 size, const RemovalOutcome& outcome);
    // An entry left alone, not tried (LeftAlone).
    void left(const QByteArray& path, qint64 size);
    // The summary line; throws PlatformError when standard output did not take everything.
    void finish(int exitCode);

private:
    qint64 m_removed = 0;
    qint64 m_refused = 0;
    qint64 m_left = 0;
    qint64 m_bytesFreed = 0;
    qint64 m_bytesTrashed = 0;
    bool m_system = false;
};
