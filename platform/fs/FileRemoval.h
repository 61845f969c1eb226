#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QString>

#include <functional>

// Removing an entry of an open folder, a folder with everything in it. Every step goes
// through an open folder, never through a path, and a link is never followed.
namespace FileRemoval {

// The mount the entry `name` of the open folder `folderFd` lies on (`name` empty: the
// folder itself); 0 when it cannot be told. Unlike device numbers, mount IDs tell a bind
// mount from the filesystem it shows.
quint64 mountId(int folderFd, const char* name);

// What keeps a folder from being removed or trashed as a whole.
struct Obstacle {
    enum Kind { None, MountPoint, InUse, Unreadable } kind = None;
    EntryIdentity entry; // InUse: the entry a program holds open
    int error = 0;       // Unreadable: the system's error number
};

// Looks through the folder `name` of the open folder `folderFd` and everything in it,
// changing nothing, for a mount point (any entry on another mount than `folderFd`), an entry
// `isInUse` says a program holds open, or a folder that cannot be read (which could hide
// either). Stops at the first it finds.
Obstacle findObstacle(int folderFd, const char* name,
                      const std::function<bool(const EntryIdentity&)>& isInUse);

// Removes the entry `name` of the open folder `folderFd` for good, a folder depth-first
// with everything in it, never entering another mount. False, with the system's reason in
// `why`, when something stayed.
bool removeEntry(int folderFd, const char* name, QString* why);

} // namespace FileRemoval
