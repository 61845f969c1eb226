/*
 * Removes one listed entry and remembers the folders it took, so that entries listed later inside
 * them are judged rightly. The calls of one clean must therefore share one object.
 */
#include "engine/clean/ListedEntryRemoval.h"

#include "engine/scan/OldTrashItems.h"
#include "platform/log/LogCategories.h"

RemovalOutcome ListedEntryRemoval::remove(const FolderTable& folders, const FoundEntry& entry,
                                          TypeRemoval removal, bool toTrash)
{
    const ScannedEntry scanned = folders.scannedEntry(entry.folder, entry.name, entry.identity);
    RemovalOutcome outcome = removal == TypeRemoval::OldTrashItem
                                 ? OldTrashItems::remove(m_deleter, scanned, entry.modifiedSeconds)
                                 : m_deleter.remove(scanned, MovesToTrash(removal, toTrash));
    // Folders are remembered by identity, which liesIn() checks an entry's folder against below.
    if (outcome.removed && entry.kind == EntryKind::Folder) {
        m_removedFolders.push_back(entry.identity);
        if (outcome.movedToTrash())
            m_trashedFolders.push_back(entry.identity);
    } else if (!outcome.removed && !m_removedFolders.empty() &&
               folders.liesIn(entry.folder, m_removedFolders)) {
        // The removal failed, but a folder above went earlier: the entry counts as removed, and as
        // trashed only if such a folder was trashed.
        outcome = {true, {}};
        outcome.toTrash = folders.liesIn(entry.folder, m_trashedFolders);
    }
    if (!outcome.removed)
        qCDebug(cleanLog, "stayed: %s: %s", folders.entryPath(entry.folder, entry.name).constData(),
                qUtf8Printable(outcome.reason));
    return outcome;
}
