#pragma once

#include <QByteArray>

// What the freedesktop.org trash under $XDG_DATA_HOME holds, read byte for byte (trashed
// names need not be valid UTF-8).

// Whether the entry that was at `originalPath` lies in Trash/files, with a .trashinfo
// naming that path.
bool isInTrash(const QByteArray& originalPath);

// Removes the trash with everything in it; Qt's own removal cannot reach names that are not
// valid UTF-8.
void emptyTrash();
