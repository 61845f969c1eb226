/*
 * Sums up the checked entries before a clean, split by whether they would go to the trash or for
 * good. of() picks each entry's removal and add() books it, so one list can fill both parts.
 */
#include "engine/clean/RemovalSplit.h"

#include "engine/results/EntryTexts.h"
#include "engine/results/FoundEntries.h"

QString RemovalSplit::Part::countText() const
{
    return EntryTexts::countText(folders, files);
}

RemovalSplit RemovalSplit::of(const FoundEntries& entries, const std::vector<TypeRemoval>& removals,
                              bool modeToTrash)
{
    RemovalSplit split;
    for (qsizetype at = 0; at < entries.count(); ++at) {
        if (!entries.isChecked(at))
            continue;
        const size_t pattern = size_t(entries.pattern(at));
        split.add(entries.kind(at), entries.size(at),
                  pattern < removals.size() ? removals[pattern] : TypeRemoval::AsTheModeSays,
                  modeToTrash);
    }
    return split;
}

void RemovalSplit::add(EntryKind kind, qint64 size, TypeRemoval removal, bool modeToTrash)
{
    Part& part = MovesToTrash(removal, modeToTrash) ? toTrash : forGood;
    (kind == EntryKind::Folder ? part.folders : part.files) += 1;
    part.bytes += size;
    // KiB are added up entry by entry, as CleanResult does for its tally, not worked out from the
    // byte total.
    part.kib += EntryTexts::kibOf(size);
}
