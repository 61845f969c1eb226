#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "engine/clean/CleanUndo.h"
#include "platform/desktop/DataFiles.h"
#include "settings/CleanRecord.h"

#include <algorithm>
#include <cstdio>

int RunRestore(const CommandLine&)
{
    const QList<CleanUndo::Result> results = CleanUndo::restore(DataFiles::LastCleanTrashFile);
    std::fprintf(stderr, "%s\n", CleanUndo::report(results).toLocal8Bit().constData());
    // What went for good is not in the trash: the user who expects it back is told.
    if (const QString note = CleanRecord::notRestorableNote(); !note.isEmpty())
        std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
    const bool allBack =
        std::all_of(results.cbegin(), results.cend(),
                    [](const CleanUndo::Result& result) { return result.restored; });
    return allBack ? ExitCode::Done : ExitCode::NotAllRemoved;
}
