#pragma once

#include "engine/clean/TypeRemoval.h"
#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "platform/fs/RemovalOutcome.h"
#include "platform/removal/EntryDeleter.h"

#include <vector>

// The removal of the listed entries of one clean, one entry at a time, for the window's
// delete worker and the command line's clean alike. Each entry goes as its junk-file type
// asks (TypeRemoval): a cache for good, and an old trash item for good with its .trashinfo,
// whatever the delete mode says (in the trash they would free nothing), any other entry into
// the trash or for good as `toTrash` says. An entry inside a folder this removal took before
// it (a list sorted so) went with that folder, the way the folder went.
//
// Used on one thread; it keeps the folders of one entry open for the next.
class ListedEntryRemoval final {
public:
    // Each move into the trash is recorded in `trashJournal`, when there is one, before it
    // happens (UndoJournal).
    explicit ListedEntryRemoval(TrashJournal* trashJournal = nullptr)
        : m_deleter(trashJournal)
    {}

    // `entry`'s folder is in `folders`; `removal` is what the type it was listed under asks,
    // `toTrash` what the delete mode says.
    RemovalOutcome remove(const FolderTable& folders, const FoundEntry& entry, TypeRemoval removal,
                          bool toTrash);

private:
    EntryDeleter m_deleter;
    std::vector<EntryIdentity> m_removedFolders;
    std::vector<EntryIdentity> m_trashedFolders; // of those, the ones moved to the trash
};
