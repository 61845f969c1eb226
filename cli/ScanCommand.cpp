#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/JunkSearch.h"
#include "cli/LeftAlone.h"
#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "engine/results/FoundEntry.h"

#include <cstdio>

int RunScan(const CommandLine& line)
{
    StatusLine status;
    JunkSearch search(line, status);
    MatchOutput output(line.form, status);
    LeftAlone left; // listed all the same; the JSON form says which
    const bool completed = search.run([&](const FoundEntry& entry) {
        const QByteArray path = search.folders()->entryPath(entry.folder, entry.name);
        left.leaves(entry, path);
        output.write(entry, path, search.patterns()[entry.pattern]);
    });
    output.finish();
    const JunkSearch::Totals& totals = search.totals();
    std::fprintf(stderr, "%s%lld junk files, %s (%lld bytes), in %lld folders.\n",
                 completed ? "" : "Stopped. ", static_cast<long long>(totals.files),
                 SizeForPeople(totals.bytes).constData(), static_cast<long long>(totals.bytes),
                 static_cast<long long>(totals.folders));
    left.print("Of them, clean leaves", false);
    return completed ? ExitCode::Done : ExitCode::Interrupted;
}
