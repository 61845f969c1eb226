#include "cli/JunkSearch.h"

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/FoundFile.h"
#include "cli/Interrupt.h"
#include "cli/StatusLine.h"
#include "engine/FolderScan.h"
#include "engine/ScanRoots.h"
#include "engine/ScanTypeList.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList EnabledPatterns()
{
    const auto [usable, skipped] = ReadEnabledPatterns(DataFiles::ScanTypesFile);
    for (const QString& pattern : skipped)
        std::fprintf(stderr,
                     "brushwinder: %s: the type \"%s\" matches every file name and is skipped\n",
                     qPrintable(DataFolder::file(DataFiles::ScanTypesFile)), qPrintable(pattern));
    return usable;
}

JunkSearch::JunkSearch(const CommandLine& line, StatusLine& status)
    : m_status(status)
{
    if (line.isDeepClean()) {
        for (const QString& mount : line.deepMounts) {
            const QFileInfo folder(mount);
            if (!folder.isDir())
                throw UsageError(QStringLiteral("%1: not a folder").arg(mount));
            QString root = QDir::cleanPath(folder.absoluteFilePath());
            if (!root.endsWith(u'/'))
                root += u'/';
            m_roots += root;
        }
    } else {
        const QuickCleanRoots places = ResolveQuickCleanRoots();
        for (const QString& why : places.skipped)
            std::fprintf(stderr, "brushwinder: %s\n", qPrintable(why));
        if (places.roots.isEmpty())
            throw UsageError(QStringLiteral("no Quick Clean folder is left to search"));
        m_roots = places.roots;
    }
    m_patterns = EnabledPatterns();
    if (line.olderThanDays)
        m_newestKept = QDateTime::currentSecsSinceEpoch() - qint64(*line.olderThanDays) * 86400;
}

bool JunkSearch::run(const std::function<void(const FoundFile&)>& found)
{
    FoundFile file;
    FolderScan scan(m_patterns,
                    {[] { return !Interrupt::requested(); },
                     [this](const auto&) {
                         ++m_totals.folders;
                         m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                     },
                     [&](ScanReport report) {
                         // A folder goes by its own time too; a vanished entry is too new to be
                         // sure of.
                         if (m_newestKept &&
                             !(report.ModifiedSeconds && *report.ModifiedSeconds < *m_newestKept))
                             return;
                         file.modified = report.ModifiedSeconds;
                         file.entry = {std::move(report.ExactPath), report.RootLength,
                                       report.FolderIdentity, report.Identity};
                         file.pattern = std::move(report.ScanType);
                         file.size = report.Size;
                         ++m_totals.files;
                         m_totals.bytes += file.size;
                         found(file);
                         m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                     }});
    scan.setRoots(m_roots);
    for (const QString& root : std::as_const(m_roots)) {
        if (Interrupt::requested())
            break;
        scan.ScanRoot(root);
    }
    m_status.clear();
    return !Interrupt::requested();
}
