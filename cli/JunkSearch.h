#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <functional>
#include <optional>

struct CommandLine;
struct FoundFile;
class StatusLine;

// The scan of the command line: the window's walk (FolderScan) over the Quick Clean roots
// or the given mounts with the enabled patterns of scandisk, run on the calling thread.
// Each match is handed on as it is found and nothing is kept, so memory stays flat however
// many files match. Ctrl+C ends the walk at its next check point.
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

    // Walks every root; false when Ctrl+C stopped the walk.
    bool run(const std::function<void(const FoundFile&)>& found);

    const Totals& totals() const { return m_totals; }
    const QByteArrayList& roots() const { return m_roots; }

private:
    QByteArrayList m_roots;
    QStringList m_patterns;
    // Files modified at or after this moment (seconds since the epoch) are left out.
    std::optional<qint64> m_newestKept;
    StatusLine& m_status;
    Totals m_totals;
};

// The usable enabled include filters of scandisk, in file order (ReadEnabledPatterns); each
// one skipped for matching every name is said on standard error.
QStringList EnabledPatterns();
