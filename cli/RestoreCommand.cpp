#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "engine/clean/CleanUndo.h"
#include "platform/desktop/DataFiles.h"

#include <algorithm>
#include <cstdio>

int RunRestore(const CommandLine&)
{
    const QList<CleanUndo::Result> results = CleanUndo::restore(DataFiles::LastCleanTrashFile);
    std::fprintf(stderr, "%s\n", CleanUndo::report(results).toLocal8Bit().constData());
    const bool allBack =
        std::all_of(results.cbegin(), results.cend(),
                    [](const CleanUndo::Result& result) { return result.restored; });
    return allBack ? ExitCode::Done : ExitCode::NotAllRemoved;
}
