#pragma once

#include "platform/fs/RemovalOutcome.h"
#include "platform/fs/ScannedEntry.h"

#include <QString>

class EntryDeleter;

// Removes one listed entry as its junk-file type asks, for the window's delete and the
// command line's clean alike: an old trash item for good with its .trashinfo whatever the
// delete mode says (moving the trash into the trash would free nothing), any other entry
// into the trash or for good as `toTrash` says. `scanType` is the filter the entry was
// listed under.
RemovalOutcome RemoveListedEntry(EntryDeleter& deleter, const ScannedEntry& entry,
                                 const QString& scanType, bool toTrash);
