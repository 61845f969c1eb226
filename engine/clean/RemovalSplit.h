#pragma once

#include "engine/clean/TypeRemoval.h"
#include "engine/results/FoundEntry.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class FoundEntries;

// What a clean of the ticked entries of a list takes, split before it starts into what is
// deleted for good, freeing its bytes at once, and what moves to the trash, as each entry's
// type (TypeRemoval) and the delete mode say: the question before a clean, the window's and
// the command line's, tells both.
struct RemovalSplit {
    struct Part {
        qint64 folders = 0; // rows that are folders, each with all it holds
        qint64 files = 0;
        qint64 bytes = 0;
        qint64 kib = 0; // each entry's EntryTexts::kibOf, summed

        qint64 count() const { return folders + files; }
        // "3 folders and 41 files" (EntryTexts::countText).
        QString countText() const;
    };
    Part forGood;
    Part toTrash;

    // Counts one entry whose type asks `removal`.
    void add(EntryKind kind, qint64 size, TypeRemoval removal, bool modeToTrash);

    // `removals[p]` is what the type of pattern index p asks; `modeToTrash` what the delete
    // mode says.
    static RemovalSplit of(const FoundEntries& entries, const std::vector<TypeRemoval>& removals,
                           bool modeToTrash);
};
