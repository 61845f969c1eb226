/*
 * Tallies the matches that clean does not take and reports them at the end. Each leaves() that
 * answers true adds to the tally, so it is to be asked once per entry, and print() comes after the
 * last one.
 */
#include "cli/LeftAlone.h"

#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "engine/clean/DeleteFailures.h"
#include "engine/results/EntryTexts.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/CostlyCaches.h"

#include <cstdio>

bool LeftAlone::leaves(const FoundEntry& entry, const QByteArray& path)
{
    if (!entry.costlyToFetch)
        return false;
    (entry.kind == EntryKind::Folder ? m_folders : m_files) += 1;
    m_bytes += entry.size;
    // Past the limit only the counts and sizes grow, which bounds the memory used for paths.
    if (m_paths.size() < DeleteFailurePathLimit)
        m_paths += path;
    return true;
}

void LeftAlone::print(const char* verb, bool withPaths) const
{
    if (count() == 0)
        return;
    std::fprintf(stderr, "%s %s (%s) alone. %s.\n", verb,
                 EntryTexts::countText(m_folders, m_files).toLocal8Bit().constData(),
                 SizeForPeople(m_bytes).constData(),
                 CostlyCaches::reason().toLocal8Bit().constData());
    if (!withPaths)
        return;
    for (const QByteArray& path : m_paths)
        std::fprintf(stderr, "  %s\n", EscapedPath(path).constData());
    // With 14 entries left and 10 paths kept, this says "and 4 more".
    if (count() > m_paths.size())
        std::fprintf(stderr, "  and %lld more\n", static_cast<long long>(count() - m_paths.size()));
}
