#pragma once

#include <QByteArray>
#include <QString>

// The freedesktop.org trash, from where the file manager can restore what it holds.
namespace Trash {

// Moves the entry `name` of the open folder `folderFd` into the trash of its filesystem,
// recording `originalPath` (the entry's absolute path, exact bytes) for a restore. The move
// happens relative to the open folder, so a folder swapped for a link after the caller
// verified it cannot redirect it. False, with the reason in `why`, when the trash refuses or
// the move fails; the entry then stays where it is.
bool moveEntry(int folderFd, const char* name, const QByteArray& originalPath, QString* why);

} // namespace Trash
