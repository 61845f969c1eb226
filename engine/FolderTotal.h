#pragma once

#include "platform/fs/OpenFolder.h"

#include <QByteArray>

#include <functional>

// The bytes a folder holds, counted as its removal would take them: every entry below it on
// its own mount, a link counted as itself and never followed. The walk goes one folder at a
// time without recursing, however deep the tree, and asks `carryOn` before each folder; a
// walk stopped there gives what it counted so far.
namespace FolderTotal {

// `folder` is open; `path` is its path, ending in "/".
qint64 bytesIn(OpenFolder folder, const QByteArray& path, const std::function<bool()>& carryOn);

} // namespace FolderTotal
