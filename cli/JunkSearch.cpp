#include "cli/JunkSearch.h"

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Interrupt.h"
#include "cli/StatusLine.h"
#include "engine/FolderScan.h"
#include "engine/MatchAllPattern.h"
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
    // The window unticks a filter that matches every name when it starts; a clean from a
    // schedule may run before it ever does, so such a filter is never used here.
    QStringList patterns = ReadEnabledPatterns(DataFiles::ScanTypesFile);
    patterns.removeIf([](const QString& pattern) {
        if (!MatchesEveryName(pattern))
            return false;
        std::fprintf(stderr,
                     "brushwinder: %s: the type \"%s\" matches every file name and is skipped\n",
                     qPrintable(DataFolder::file(DataFiles::ScanTypesFile)), qPrintable(pattern));
        return true;
    });
    return patterns;
}

QStringList QuickCleanRoots()
{
    QStringList roots;
    for (const char* variable : {"userprofile", "SystemRoot", "ProgramFiles", "temp"})
        roots += ScanRootOf(QString::fromLatin1(variable));
    return roots;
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
        m_roots = QuickCleanRoots();
    }
    m_patterns = EnabledPatterns();
    if (line.olderThanDays)
        m_newestKept = QDateTime::currentSecsSinceEpoch() - qint64(*line.olderThanDays) * 86400;
}

bool JunkSearch::run(const std::function<void(const FoundEntry&)>& found)
{
    FolderScan scan(m_patterns, *m_folders,
                    {[] { return !Interrupt::requested(); },
                     [this](const auto&) {
                         ++m_totals.folders;
                         m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                     },
                     [&](const FoundEntry& match) {
                         // A folder goes by its own time too; a vanished entry is too new to be
                         // sure of.
                         if (m_newestKept &&
                             !(match.modifiedSeconds && *match.modifiedSeconds < *m_newestKept))
                             return;
                         ++m_totals.files;
                         m_totals.bytes += match.size;
                         found(match);
                         m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                     }});
    for (const QString& root : std::as_const(m_roots)) {
        if (Interrupt::requested())
            break;
        scan.ScanRoot(root);
    }
    m_status.clear();
    return !Interrupt::requested();
}
