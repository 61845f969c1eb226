#pragma once

#include "platform/fs/OpenFolder.h"

#include <QByteArray>

#include <functional>
#include <string_view>

// The bytes a folder holds, counted as its removal would take them: every entry below it on
// its own mount, a link counted as itself and never followed; and how new what it holds is. The walk goes one folder at a
// time without recursing, however deep the tree, and asks `carryOn` before each folder; a
// walk stopped there gives what it counted so far.
namespace FolderTotal {

struct Measure {
    qint64 bytes = 0;
    // The last write of the newest entry below the folder, subfolders included (seconds since
    // the epoch); the folder's own when it holds nothing. A cache folder is as old as what it
    // holds, not as the day an entry was last added to it or taken out.
    qint64 newestSeconds = 0;
};

// The folder `name` of the open folder `parent` (whose path is `parentPath`, ending in "/"),
// opened by the verified step while it is still the folder of `identity`, whose own last
// write is `ownSeconds`; nothing counted when it is not.
Measure measure(const OpenFolder& parent, const QByteArray& parentPath, std::string_view name,
                const EntryIdentity& identity, qint64 ownSeconds,
                const std::function<bool()>& carryOn);

// The bytes alone.
qint64 bytesIn(const OpenFolder& parent, const QByteArray& parentPath, std::string_view name,
               const EntryIdentity& identity, const std::function<bool()>& carryOn);

} // namespace FolderTotal
