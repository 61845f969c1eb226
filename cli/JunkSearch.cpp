/*
 * Turns a parsed command line into a scan plan, walks it on the calling thread and hands each
 * accepted match to a callback. The constructor settles the roots, the patterns and the optional
 * age limit, so a bad folder is reported before the walk starts. run() then feeds the plan's walk
 * with callbacks that share the running totals and the status line. A match names its folder and
 * pattern by reference into folders() and patterns(), so its receiver needs this object to make
 * sense of it.
 */
#include "cli/JunkSearch.h"

#include "cli/AbsolutePath.h"
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Interrupt.h"
#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "engine/scan/ScanRoots.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"

#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

namespace {

// The absolute path of the folder given; a UsageError when it is not one.
QByteArray givenFolder(const QByteArray& given)
{
    // stat follows links, so a link leading to a folder is accepted. A missing path and one that
    // cannot be examined get the same message as a plain file.
    struct stat status {};
    if (::stat(given.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw UsageError(
            QStringLiteral("%1: not a folder").arg(QString::fromUtf8(EscapedPath(given))));
    return AbsoluteFolder(given);
}

} // namespace

JunkSearch::JunkSearch(const CommandLine& line, StatusLine& status)
    : m_status(status)
{
    if (line.system) {
        m_plan = ScanPlan::readSystem(line.systemTypes, line.systemRoot.isEmpty()
                                                            ? QByteArray("/")
                                                            : givenFolder(line.systemRoot));
    } else {
        QByteArrayList roots;
        // One mount that is not a folder throws, and the search is not built for the others
        // either.
        if (line.cleanKind() == CleanKind::Deep) {
            for (const QByteArray& mount : line.deepMounts)
                roots += givenFolder(mount);
        } else {
            // A skipped place is only reported and the search goes on with the rest; having no
            // place left at all is the error.
            const QuickCleanRoots places = ResolveQuickCleanRoots();
            for (const QString& why : places.skipped)
                std::fprintf(stderr, "brushwinder: %s\n", qPrintable(why));
            if (places.roots.isEmpty())
                throw UsageError(QStringLiteral("no Quick Clean folder is left to search"));
            for (const QString& root : places.roots)
                roots += QFile::encodeName(root);
        }
        m_plan = ScanPlan::read(line.cleanKind(), std::move(roots));
    }
    m_patterns = m_plan.patterns();
    for (const QString& pattern : std::as_const(m_plan.skipped))
        std::fprintf(stderr,
                     "brushwinder: %s: the type \"%s\" matches every file name and is skipped\n",
                     qPrintable(DataFolder::file(DataFiles::ScanTypesFile)), qPrintable(pattern));
    // The limit is set whenever a value was given, 0 included. With 30 days it lies 2,592,000
    // seconds before now. The widening to qint64 comes before the multiplication, as 24,856 days
    // in seconds already exceed a 32-bit int.
    if (line.olderThanDays)
        m_plan.youngSince =
            QDateTime::currentSecsSinceEpoch() - qint64(*line.olderThanDays) * 86400;
}

bool JunkSearch::run(const std::function<void(const FoundEntry&)>& found)
{
    m_plan.walk(*m_folders, {[] { return !Interrupt::requested(); },
                             [this](const auto&) {
                                 ++m_totals.folders;
                                 m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                             },
                             [&](const FoundEntry& match) {
                                 // Old trash items are dated by their own time; a vanished
                                 // entry is too new to be sure of.
                                 const std::optional<qint64>& young = m_plan.youngSince;
                                 // The time must lie strictly before the limit: with a limit of
                                 // 1000, 999 passes and 1000 does not. What is turned away here is
                                 // neither counted nor handed on, so the totals agree with what
                                 // the caller received.
                                 if (young && !(match.modifiedSeconds &&
                                                *match.modifiedSeconds < *young))
                                     return;
                                 ++m_totals.files;
                                 m_totals.bytes += match.size;
                                 found(match);
                                 m_status.walking(m_totals.folders, m_totals.files, m_totals.bytes);
                             },
                             [this](const QByteArray& place, const QString& why) {
                                 m_status.clear();
                                 std::fprintf(stderr, "brushwinder: %s skipped: %s\n",
                                              EscapedPath(place).constData(), qPrintable(why));
                             }});
    m_status.clear();
    // Asked again after the walk, so a request that came in too late to cut it short still gives
    // false.
    return !Interrupt::requested();
}
