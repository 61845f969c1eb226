#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// The .trashinfo files of a trash folder's info/, read and removed relative to the open
// info/ folder, never by a path someone could redirect.
namespace TrashInfo {

// When the entry `storedName` of files/ was trashed: the DeletionDate= of the [Trash Info]
// group of its .trashinfo, local time as "YYYY-MM-DDThh:mm:ss", in seconds since the epoch.
// None when the .trashinfo is missing, not a regular file (a link is not followed),
// unreadable, larger than a .trashinfo can be, or has no such date.
std::optional<qint64> deletionDate(int infoFd, QByteArrayView storedName);

// The Path= of the [Trash Info] group of the .trashinfo of `storedName`, percent-decoded
// (absolute, or relative to the trash's top folder, as it was written); empty when there is
// none or the file cannot be read as above.
QByteArray recordedPath(int infoFd, QByteArrayView storedName);

// Removes the .trashinfo of `storedName`; true when it is gone (already gone included).
bool remove(int infoFd, QByteArrayView storedName);

} // namespace TrashInfo
