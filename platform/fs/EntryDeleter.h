#pragma once

#include "platform/fs/FolderChain.h"
#include "platform/fs/OpenFilesTable.h"
#include "platform/fs/ScannedEntry.h"

#include <QString>

// Removes exactly the entries a scan found, or nothing. Each entry is reached through open
// folders from its root (FolderChain), its folder and the entry itself must still be the ones
// the scan saw, and the removal or the move into the trash is made relative to that open
// folder, so nobody can redirect it by swapping a folder for a link meanwhile. A file that a
// running program holds open, and a folder holding such a file or a mount point, stay.
//
// One deleter serves a whole run of deletes: it keeps the folders it opened for the next
// entry and reads the table of open files about once a second. Not thread-safe.
class EntryDeleter final {
    Q_DISABLE_COPY_MOVE(EntryDeleter)

public:
    struct Outcome {
        bool removed = false;
        QString reason; // why not, when not removed
    };

    EntryDeleter() = default;

    Outcome remove(const ScannedEntry& entry, bool toTrash);

private:
    Outcome removeFrom(int folderFd, const char* name, const ScannedEntry& entry, bool toTrash);

    FolderChain m_folders;
    OpenFilesTable m_openFiles;
};
