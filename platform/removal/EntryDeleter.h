#pragma once

#include "platform/fs/OpenFilesTable.h"
#include "platform/fs/RemovalOutcome.h"
#include "platform/fs/ScannedEntry.h"
#include "platform/fs/WalkPath.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

class TrashJournal;

// Removes exactly the entries a scan found, or nothing. Each entry is reached from its root
// through verified steps (OpenFolder::openSubfolder: never through a link, never onto
// another mount), its folder and the entry itself must still be the ones the scan saw, and
// the removal or the move into the trash is made relative to that open folder, so nobody can
// redirect it by swapping a folder for a link meanwhile. A file that a running program holds
// open, and a folder holding such a file or a mount point, stay.
//
// One deleter serves a whole run of deletes: it keeps the folders it opened for the next
// entry, within a budget of open folders, and reads the table of open files about once a
// second. Not thread-safe.
class EntryDeleter final {
    Q_DISABLE_COPY_MOVE(EntryDeleter)

public:
    // Each move into the trash is recorded in `trashJournal`, when there is one, before it
    // happens.
    explicit EntryDeleter(TrashJournal* trashJournal = nullptr);

    RemovalOutcome remove(const ScannedEntry& entry, bool toTrash);

private:
    // Opens the folders from `root` down `folders`, keeping those the previous entry
    // shares; 0 when the deepest one is open, else why not, as an error number.
    int reachFolder(const QByteArray& root, const std::vector<QByteArrayView>& folders,
                    bool keepOpened);
    RemovalOutcome removeFrom(const OpenFolder& folder, const QByteArray& name,
                              const ScannedEntry& entry, bool toTrash);

    // The folders from the last entry's root down to its folder.
    WalkPath m_folders;
    QByteArray m_root;
    OpenFilesTable m_openFiles;
    TrashJournal* m_trashJournal;
};
