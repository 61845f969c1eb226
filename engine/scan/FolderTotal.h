#pragma once

#include "platform/fs/OpenFolder.h"

#include <QByteArray>

#include <functional>
#include <string_view>

// The bytes a folder holds, counted as its removal would take them: every entry below it on
// its own mount, a link counted as itself and never followed. The walk goes one folder at a
// time without recursing, however deep the tree, and asks `carryOn` before each folder; a
// walk stopped there gives what it counted so far.
namespace FolderTotal {

// The folder `name` of the open folder `parent` (whose path is `parentPath`, ending in "/"),
// opened by the verified step while it is still the folder of `identity`; 0 when it is not.
qint64 bytesIn(const OpenFolder& parent, const QByteArray& parentPath, std::string_view name,
               const EntryIdentity& identity, const std::function<bool()>& carryOn);

} // namespace FolderTotal
