#pragma once

#include "engine/results/FolderTable.h"
#include "engine/scan/ScanPlan.h"

#include <QByteArrayList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct CommandLine;
struct FoundEntry;
class StatusLine;

// The scan of the command line: the window's plan and walk (ScanPlan) over the Quick Clean
// roots or the given mounts, run on the calling thread.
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

    // Reads scandisk and the keep-list (a PlatformError naming one that cannot be read; each
    // type skipped for matching every name is said on standard error) and resolves the roots
    // (a UsageError when a given mount is not a folder).
    JunkSearch(const CommandLine& line, StatusLine& status);

    // Walks every root; false when Ctrl+C stopped the walk. A match's pattern is an index
    // into patterns().
    bool run(const std::function<void(const FoundEntry&)>& found);

    const Totals& totals() const { return m_totals; }
    const QByteArrayList& roots() const { return m_plan.roots; }
    const QStringList& patterns() const { return m_patterns; }
    const QList<ScanType>& types() const { return m_plan.types; }
    const std::shared_ptr<FolderTable>& folders() const { return m_folders; }

private:
    ScanPlan m_plan;
    QStringList m_patterns; // the plan's, made once
    std::shared_ptr<FolderTable> m_folders = std::make_shared<FolderTable>();
    StatusLine& m_status;
    Totals m_totals;
};
