#pragma once

#include "platform/fs/RemovalOutcome.h"
#include "platform/fs/ScannedEntry.h"

#include <functional>
#include <string_view>

class OpenFolder;

// Removing an entry of an open folder, a folder with everything in it. Every step goes
// through an open folder, never through a path, and a link is never followed. A folder is
// gone through one verified step at a time (OpenFolder::openSubfolder), each checked to be
// the folder listed, without recursion: the way down is the walk's own bounded stack
// (WalkPath), so a folder of any depth costs memory by its depth and the names still to go
// through, and never the call stack.
namespace FileRemoval {

// What keeps a folder from being removed or trashed as a whole.
struct Obstacle {
    enum Kind { None, MountPoint, InUse, Unreadable } kind = None;
    EntryIdentity entry; // InUse: the entry a program holds open
    int error = 0;       // Unreadable: the system's error number
};

// Looks through the entry `name` of `folder` and everything in it, changing nothing, for a
// mount point (any entry on another mount than `folder`), an entry `isInUse` says a program
// holds open, or a folder that cannot be read (which could hide either). Stops at the first
// it finds.
Obstacle findObstacle(const OpenFolder& folder, std::string_view name,
                      const std::function<bool(const EntryIdentity&)>& isInUse);

// Removes the entry `name` of `folder` for good, a folder depth-first with everything in it,
// never entering another mount. Not removed, with the system's reason for the first thing
// that stayed, when something stayed; everything else that could go is gone then.
RemovalOutcome removeEntry(const OpenFolder& folder, std::string_view name);

// Removes the entry `name` of `folder` for good when it is no folder, without looking at it
// first: the removal of a name never takes a folder (EISDIR), so a caller that has just seen
// the entry saves the look.
RemovalOutcome removeNonFolder(const OpenFolder& folder, std::string_view name);

} // namespace FileRemoval
