#include "cli/CleanJson.h"
#include "cli/CleanNotice.h"
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Interrupt.h"
#include "cli/JunkSearch.h"
#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "engine/clean/CleanResult.h"
#include "engine/clean/DeleteMode.h"
#include "engine/clean/ListedEntryRemoval.h"
#include "engine/clean/UndoJournal.h"
#include "engine/results/EntryTexts.h"
#include "engine/results/FoundEntries.h"
#include "engine/scan/OldTrashItems.h"
#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"
#include "settings/CleanRecord.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// Asks on the terminal; only "y" or "yes" agrees.
bool userAgrees(const FoundEntries& matches, const QStringList& patterns, qint64 bytes,
                bool toTrash)
{
    qint64 folders = 0;
    qint64 oldTrashItems = 0;
    for (qsizetype at = 0; at < matches.count(); ++at) {
        folders += matches.kind(at) == EntryKind::Folder;
        oldTrashItems += OldTrashItems::isFilter(patterns.value(matches.pattern(at)));
    }
    // "3 folders and 41 files (450 KiB)": a folder takes all it holds.
    const QByteArray what =
        EntryTexts::countText(folders, matches.count() - folders).toLocal8Bit() + " (" +
        SizeForPeople(bytes) + ')';
    // Old trash items go for good in either mode: a user who expects to restore them is told.
    if (toTrash && oldTrashItems > 0)
        std::fprintf(stderr,
                     "Move %s to the trash? Old trash items among them go for good: %lld. "
                     "[y/N] ",
                     what.constData(), static_cast<long long>(oldTrashItems));
    else if (toTrash)
        std::fprintf(stderr, "Move %s to the trash? [y/N] ", what.constData());
    else
        std::fprintf(stderr, "Delete %s permanently? They cannot be restored. [y/N] ",
                     what.constData());
    std::fflush(stderr);
    char answer[64] = {};
    if (!std::fgets(answer, sizeof answer, stdin)) {
        std::fputc('\n', stderr);
        return false;
    }
    const QByteArray word = QByteArray(answer).trimmed().toLower();
    return word == "y" || word == "yes";
}

// From the last match to the first, as the window's delete worker goes through its list:
// the files inside a matching folder go before the folder. Each entry's path is put
// together only for its own removal, each as its type asks; each move into the trash is in
// the undo record before it happens. Each outcome goes to `json` when there is one. False
// when Interrupt stopped the removal.
bool removeAll(const FoundEntries& matches, const QList<ScanType>& types, bool toTrash,
               CleanResult& result, StatusLine& status, CleanJson* json)
{
    UndoJournal journal(DataFiles::LastCleanTrashFile);
    ListedEntryRemoval removal(&journal);
    qint64 done = 0;
    qsizetype at = matches.count() - 1;
    for (; at >= 0 && !Interrupt::requested(); --at) {
        const RemovalOutcome outcome = removal.remove(*matches.folders(), matches.at(at),
                                                      types[matches.pattern(at)].kind(), toTrash);
        if (json)
            json->entry(matches.path(at), matches.size(at), outcome);
        result.count(outcome, matches.size(at), matches.at(at));
        status.deleting(++done, matches.count(), result.removedBytes());
    }
    status.clear();
    return at < 0;
}

void printSummary(const char* verb, qint64 count, qint64 bytes, bool toTrash)
{
    std::fprintf(stderr, "%s %lld junk files, %s (%lld bytes), %s.\n", verb,
                 static_cast<long long>(count), SizeForPeople(bytes).constData(),
                 static_cast<long long>(bytes), toTrash ? "to the trash" : "permanently");
}

} // namespace

int RunClean(const CommandLine& line)
{
    const bool asks = !line.dryRun && !line.yes;
    if (asks && ::isatty(STDIN_FILENO) != 1)
        throw UsageError(QStringLiteral("no terminal to ask on: add --yes to clean without asking, "
                                        "or --dry-run to see what would be removed"));
    const bool toTrash = line.toTrash.value_or(ReadDeleteMode(DataFiles::SettingsFile));
    if (!line.dryRun)
        CleanRecord::checkRecordable();

    StatusLine status;
    JunkSearch search(line, status);
    if (line.dryRun) {
        // Listed as found, nothing kept: a dry run over any tree needs no more memory than
        // the walk.
        MatchOutput output(line.form, status);
        const bool completed = search.run([&](const FoundEntry& entry) {
            output.write(entry, search.folders()->entryPath(entry.folder, entry.name),
                         search.patterns()[entry.pattern]);
        });
        output.finish();
        printSummary(completed ? "Would remove" : "Stopped. Would remove so far",
                     search.totals().files, search.totals().bytes, toTrash);
        return completed ? ExitCode::Done : ExitCode::Interrupted;
    }

    // With --json every way out of a clean ends with the summary line.
    std::optional<CleanJson> json;
    if (line.form == CommandLine::OutputForm::Json)
        json.emplace();
    const auto finish = [&json](int exitCode) {
        if (json)
            json->finish(exitCode);
        return exitCode;
    };

    FoundEntries matches(search.folders());
    if (!search.run([&](const FoundEntry& entry) { matches.append(entry); })) {
        std::fputs("Stopped during the scan; nothing was removed.\n", stderr);
        return finish(ExitCode::Interrupted);
    }
    if (matches.count() == 0) {
        std::fputs("No junk files found; nothing to clean.\n", stderr);
        return finish(ExitCode::Done);
    }
    if (asks && !userAgrees(matches, search.patterns(), search.totals().bytes, toTrash)) {
        std::fputs("Nothing was removed.\n", stderr);
        return finish(Interrupt::requested() ? ExitCode::Interrupted : ExitCode::Done);
    }

    CleanResult result(line.cleanKind(), matches.folders(), [](const QByteArray& path) {
        return QString::fromUtf8(EscapedPath(path));
    });
    const bool completed =
        removeAll(matches, search.types(), toTrash, result, status, json ? &*json : nullptr);
    const CleanResult::Ending ending = result.end([](const QString& kind, const CleanTally& tally) {
        try {
            CleanRecord::recordInHistoryFile(kind, tally);
            return QString();
        } catch (const PlatformError& error) {
            return error.message();
        }
    });
    if (!ending.report.isEmpty())
        std::fprintf(stderr, "%s\n", ending.report.toLocal8Bit().constData());
    printSummary(completed ? "Removed" : "Stopped. Removed", result.tally().count,
                 result.removedBytes(), toTrash);
    if (line.notify)
        NotifyCleanEnded(result.tally());
    if (!completed)
        return finish(ExitCode::Interrupted);
    if (!ending.recordError.isEmpty())
        return finish(ExitCode::Refused);
    return finish(result.hasFailures() ? ExitCode::NotAllRemoved : ExitCode::Done);
}
