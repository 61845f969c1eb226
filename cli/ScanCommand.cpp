/*
 * Runs the scan command: it walks the junk, shows it as single records or as a summary of groups,
 * and ends with the totals on standard error. Each match takes one of two ways, straight to the
 * output or into the grouper, whose groups are printed only after the walk. A stopped scan still
 * shows what it had found and differs in its message and exit code.
 */
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JunkSearch.h"
#include "cli/LeftAlone.h"
#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "cli/SystemClean.h"
#include "engine/results/EntryGrouper.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/RuleFilters.h"
#include "engine/scan/SystemTypes.h"

#include <cstdio>

namespace {

// One line per group, largest first: size, entries, and the type's description (its filter
// when it has none) with the application of a cache home; a system type says why it is
// safe to remove.
void printGroups(const EntryGrouper& grouper, const JunkSearch& search)
{
    for (const quint32 at : grouper.largestFirst()) {
        const EntryGroup& group = grouper.groups()[at];
        // The pattern number stored with a group came from the match, which also uses it for
        // patterns(); types() must therefore keep the same order.
        const ScanType& type = search.types()[group.pattern];
        QString name = type.description().isEmpty() ? type.filter() : type.description();
        if (const SystemTypes::Type* system = SystemTypes::ofFilter(type.filter()))
            name += QStringLiteral(": ") + SystemTypes::whySafe(*system);
        std::printf("%s\t%zu\t%s\n", SizeForPeople(group.bytes).constData(), group.entries.size(),
                    groupTitle(name, group.application).toLocal8Bit().constData());
    }
}

} // namespace

int RunScan(const CommandLine& line)
{
    // Checked before the search is built, so a refused system scan reads no plan.
    if (line.system)
        RequireRootForSystem(line);
    // Declared first because the search and the output keep references to it and must not outlive
    // it.
    StatusLine status;
    JunkSearch search(line, status);
    MatchOutput output(line.form, status);
    LeftAlone left; // listed all the same; the JSON form says which
    EntryGrouper grouper;
    const bool completed = search.run([&](const FoundEntry& entry) {
        const QByteArray path = search.folders()->entryPath(entry.folder, entry.name);
        // The answer is ignored on purpose: the call is made for its counting, and the entry is
        // shown either way.
        left.leaves(entry, path);
        const QString& pattern = search.patterns()[entry.pattern];
        if (line.summary)
            grouper.add(0, entry.pattern, RuleFilters::is(pattern, RuleFilters::cacheHomes),
                        *search.folders(), entry.folder, entry.name, entry.size);
        else
            output.write(entry, path, pattern);
    });
    // Throws if the output could not take every record, so the totals below are not printed after
    // an incomplete list.
    output.finish();
    if (line.summary)
        printGroups(grouper, search);
    const JunkSearch::Totals& totals = search.totals();
    std::fprintf(stderr, "%s%lld junk files, %s (%lld bytes), in %lld folders.\n",
                 completed ? "" : "Stopped. ", static_cast<long long>(totals.files),
                 SizeForPeople(totals.bytes).constData(), static_cast<long long>(totals.bytes),
                 static_cast<long long>(totals.folders));
    // Only the counts are wanted here, without the paths.
    left.print("Of them, clean leaves", false);
    return completed ? ExitCode::Done : ExitCode::Interrupted;
}
