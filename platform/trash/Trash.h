#pragma once

#include "platform/fs/RemovalOutcome.h"

class TrashJournal;

#include <QByteArray>

// The freedesktop.org trash, from where the file manager can restore what it holds.
namespace Trash {

// Moves the entry `name` of the open folder `folderFd` into the trash of its filesystem,
// recording `originalPath` (the entry's absolute path, exact bytes) for a restore. The move
// happens relative to the open folder, so a folder swapped for a link after the caller
// verified it cannot redirect it. Removed, with the trash folder and the name the entry got in
// its files/, when moved; not removed, with the reason, when the trash refuses or the move
// fails: the entry then stays where it is. A `journal` records each move before it happens;
// an entry it cannot record stays.
RemovalOutcome moveEntry(int folderFd, const char* name, const QByteArray& originalPath,
                         TrashJournal* journal = nullptr);

// The path the .trashinfo of an entry of `originalPath` records in a trash whose paths are
// relative to `topdir`: a trash at the top of a mount records them relative to the mount
// point, as GIO writes them, so that the record stays right wherever the drive is mounted
// next time; the home trash (an empty `topdir`) records absolute paths.
QByteArray recordedPath(const QByteArray& originalPath, const QByteArray& topdir);

} // namespace Trash
