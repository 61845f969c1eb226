#include "cli/CleanJson.h"
#include "cli/CleanNotice.h"
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Interrupt.h"
#include "cli/JunkSearch.h"
#include "cli/LeftAlone.h"
#include "cli/MatchOutput.h"
#include "cli/StatusLine.h"
#include "cli/SystemClean.h"
#include "engine/clean/CleanResult.h"
#include "engine/clean/DeleteMode.h"
#include "engine/clean/ListedEntryRemoval.h"
#include "engine/clean/RemovalSplit.h"
#include "engine/clean/TypeRemoval.h"
#include "engine/clean/UndoJournal.h"
#include "engine/results/FoundEntries.h"
#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"
#include "settings/CleanRecord.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// "1 folder and 2 files (70.0 MiB)": a folder takes all it holds.
QByteArray partText(const RemovalSplit::Part& part)
{
    return part.countText().toLocal8Bit() + " (" + SizeForPeople(part.bytes) + ')';
}

// Asks on the terminal what the ticked entries take; only "y" or "yes" agrees. In a clean to
// the trash, what goes for good all the same (caches, old trash items) is told apart.
bool userAgrees(const RemovalSplit& split, bool toTrash)
{
    const QByteArray forGood = partText(split.forGood);
    const char* const whyForGood =
        "Caches and old trash items go for good: in the trash they would free nothing.";
    if (!toTrash)
        std::fprintf(stderr, "Delete %s permanently? They cannot be restored. [y/N] ",
                     forGood.constData());
    else if (split.forGood.count() == 0)
        std::fprintf(stderr, "Move %s to the trash? [y/N] ", partText(split.toTrash).constData());
    else if (split.toTrash.count() == 0)
        std::fprintf(stderr, "Delete %s for good? %s They cannot be restored. [y/N] ",
                     forGood.constData(), whyForGood);
    else
        std::fprintf(stderr, "Move %s to the trash and delete %s for good? %s [y/N] ",
                     partText(split.toTrash).constData(), forGood.constData(), whyForGood);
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
// the files inside a matching folder go before the folder. Only the ticked matches are taken,
// as the window takes its ticked rows. Each entry's path is put together only for its own
// removal, each as its type asks; each move into the trash is in the undo record before it
// happens. Each outcome goes to `json` when there is one. False when Interrupt stopped the
// removal.
bool removeAll(const FoundEntries& matches, const std::vector<TypeRemoval>& removals, bool toTrash,
               CleanResult& result, StatusLine& status, CleanJson* json)
{
    UndoJournal journal(DataFiles::LastCleanTrashFile);
    ListedEntryRemoval removal(&journal);
    qint64 ticked = 0;
    for (qsizetype at = 0; at < matches.count(); ++at)
        ticked += matches.isChecked(at);
    qint64 done = 0;
    qsizetype at = matches.count() - 1;
    for (; at >= 0 && !Interrupt::requested(); --at) {
        if (!matches.isChecked(at))
            continue;
        const RemovalOutcome outcome = removal.remove(
            *matches.folders(), matches.at(at), removals[size_t(matches.pattern(at))], toTrash);
        if (json)
            json->entry(matches.path(at), matches.size(at), outcome);
        result.count(outcome, matches.size(at), matches.at(at));
        status.deleting(++done, ticked, result.removedBytes());
    }
    status.clear();
    return at < 0;
}

// "Removed 3 junk files, 70.0 MiB (73400320 bytes), permanently." (or "to the trash", or
// "system files" in a system clean); a
// clean to the trash that freed bytes all the same (caches, old trash items) tells both:
// "...: 70.0 MiB (73392128 bytes) freed at once, 8.0 KiB (8192 bytes) moved to the trash."
void printSummary(const char* verb, qint64 count, qint64 freedBytes, qint64 movedBytes,
                  bool toTrash, bool system)
{
    const qint64 bytes = freedBytes + movedBytes;
    std::fprintf(stderr, "%s %lld %s files, %s (%lld bytes)", verb, static_cast<long long>(count),
                 system ? "system" : "junk", SizeForPeople(bytes).constData(),
                 static_cast<long long>(bytes));
    if (!toTrash || freedBytes == 0)
        std::fprintf(stderr, ", %s.\n", toTrash ? "to the trash" : "permanently");
    else
        std::fprintf(stderr,
                     ": %s (%lld bytes) freed at once, %s (%lld bytes) moved to the trash.\n",
                     SizeForPeople(freedBytes).constData(), static_cast<long long>(freedBytes),
                     SizeForPeople(movedBytes).constData(), static_cast<long long>(movedBytes));
}

} // namespace

int RunClean(const CommandLine& line)
{
    if (CleansThroughPolkit(line))
        return CleanThroughPolkit(line);
    if (line.system)
        RequireRootForSystem(line);
    const bool asks = !line.dryRun && !line.yes;
    if (asks && ::isatty(STDIN_FILENO) != 1)
        throw UsageError(QStringLiteral("no terminal to ask on: add --yes to clean without asking, "
                                        "or --dry-run to see what would be removed"));
    // A system clean has no trash: it deletes for good.
    const bool toTrash =
        !line.system && line.toTrash.value_or(ReadDeleteMode(DataFiles::SettingsFile));
    if (!line.dryRun)
        CleanRecord::checkRecordable();

    StatusLine status;
    JunkSearch search(line, status);
    const std::vector<TypeRemoval> removals = TypeRemovalsOf(search.types());
    LeftAlone left;
    if (line.dryRun) {
        // Listed as found, nothing kept: a dry run over any tree needs no more memory than
        // the walk. What a clean would leave alone is listed only in JSON, which says so.
        MatchOutput output(line.form, status);
        RemovalSplit split;
        const bool completed = search.run([&](const FoundEntry& entry) {
            const QByteArray path = search.folders()->entryPath(entry.folder, entry.name);
            const bool leaves = left.leaves(entry, path);
            if (!leaves || line.form == CommandLine::OutputForm::Json)
                output.write(entry, path, search.patterns()[entry.pattern]);
            if (!leaves)
                split.add(entry.kind, entry.size, removals[size_t(entry.pattern)], toTrash);
        });
        output.finish();
        printSummary(completed ? "Would remove" : "Stopped. Would remove so far",
                     split.forGood.count() + split.toTrash.count(), split.forGood.bytes,
                     split.toTrash.bytes, toTrash, line.system);
        left.print("Would leave");
        return completed ? ExitCode::Done : ExitCode::Interrupted;
    }

    // With --json every way out of a clean ends with the summary line.
    std::optional<CleanJson> json;
    if (line.form == CommandLine::OutputForm::Json)
        json.emplace(line.system);
    const auto finish = [&json](int exitCode) {
        if (json)
            json->finish(exitCode);
        return exitCode;
    };

    // Each match ticked but for the caches costly to fetch again (FoundEntries::append),
    // which are left alone as the window leaves their rows unticked.
    FoundEntries matches(search.folders());
    if (!search.run([&](const FoundEntry& entry) { matches.append(entry); })) {
        std::fputs("Stopped during the scan; nothing was removed.\n", stderr);
        return finish(ExitCode::Interrupted);
    }
    for (qsizetype at = 0; at < matches.count(); ++at) {
        if (matches.isChecked(at))
            continue;
        const QByteArray path = matches.path(at);
        left.leaves(matches.at(at), path);
        if (json)
            json->left(path, matches.size(at));
    }
    left.print("Left");
    if (matches.count() == left.count()) {
        std::fputs(matches.count() == 0 ? "No junk files found; nothing to clean.\n"
                                        : "Nothing else to clean.\n",
                   stderr);
        return finish(ExitCode::Done);
    }
    if (asks && !userAgrees(RemovalSplit::of(matches, removals, toTrash), toTrash)) {
        std::fputs("Nothing was removed.\n", stderr);
        return finish(Interrupt::requested() ? ExitCode::Interrupted : ExitCode::Done);
    }

    CleanResult result(line.cleanKind(), matches.folders(), [](const QByteArray& path) {
        return QString::fromUtf8(EscapedPath(path));
    });
    const bool completed =
        removeAll(matches, removals, toTrash, result, status, json ? &*json : nullptr);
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
                 result.freedBytes(), result.movedBytes(), toTrash, line.system);
    if (line.notify)
        NotifyCleanEnded(result.tally());
    if (!completed)
        return finish(ExitCode::Interrupted);
    if (!ending.recordError.isEmpty())
        return finish(ExitCode::Refused);
    return finish(result.hasFailures() ? ExitCode::NotAllRemoved : ExitCode::Done);
}
