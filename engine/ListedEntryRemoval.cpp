/*
 * Routes one entry to one of two removers by its scan filter and passes that remover's outcome
 * back unchanged.
 */
#include "engine/ListedEntryRemoval.h"

#include "engine/OldTrashItems.h"
#include "platform/fs/EntryDeleter.h"

RemovalOutcome RemoveListedEntry(EntryDeleter& deleter, const ScannedEntry& entry,
                                 const QString& scanType, bool toTrash)
{
    if (OldTrashItems::isFilter(scanType))
        return OldTrashItems::remove(deleter, entry);
    return deleter.remove(entry, toTrash);
}
