#pragma once

#include "engine/FolderScan.h"
#include "engine/FolderTable.h"

#include <QByteArrayList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct CommandLine;
struct FoundEntry;
class StatusLine;

// The scan of the command line: the window's walk (FolderScan) over the Quick Clean roots
// or the given mounts with the enabled patterns of scandisk, run on the calling thread.
// Each match is handed on as it is found, a typed entry whose folder is in folders(); only
// the folders holding matches are kept, each once, so memory grows with them and not with
// the matches. Ctrl+C ends the walk at its next check point.
class JunkSearch final {
public:
    struct Totals {
        qint64 folders = 0;
        qint64 files = 0;
        qint64 bytes = 0;
    };

    // Reads scandisk (a PlatformError naming it when it cannot be read) and resolves the
    // roots (a UsageError when a given mount is not a folder).
    JunkSearch(const CommandLine& line, StatusLine& status);

    // Walks every root; false when Ctrl+C stopped the walk. A match's pattern is an index
    // into patterns().
    bool run(const std::function<void(const FoundEntry&)>& found);

    const Totals& totals() const { return m_totals; }
    const QByteArrayList& roots() const { return m_roots; }
    const QStringList& patterns() const { return m_patterns; }
    const std::shared_ptr<FolderTable>& folders() const { return m_folders; }

private:
    QByteArrayList m_roots;
    QStringList m_patterns;
    QStringList m_offPatterns;
    QList<QByteArray> m_kept;
    FolderScan::Places m_places = FolderScan::Places::All;
    std::shared_ptr<FolderTable> m_folders = std::make_shared<FolderTable>();
    // Files modified at or after this moment (seconds since the epoch) are left out.
    std::optional<qint64> m_newestKept;
    StatusLine& m_status;
    Totals m_totals;
};

// The usable enabled include filters of scandisk, in file order, and those of the types left
// off (ReadEnabledPatterns); each one skipped for matching every name is said on standard
// error.
struct EnabledTypes {
    QStringList usable;
    QStringList off;
};
EnabledTypes EnabledPatterns();
