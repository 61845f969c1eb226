#pragma once

#include <string_view>
#include <sys/stat.h>

// Whether another process holds a lock (flock) on a regular file or a folder, as
// systemd-tmpfiles asks before it ages one: a program that locks what it keeps in a shared
// temporary folder says it is still using it, whatever its age.
namespace LockProbe {

// Whether the entry `name` of the open folder `folder`, as `seen` by fstatat without following
// links, is locked by another process. False for other kinds of entries (a link, a socket, a
// device is never opened), and when the entry is gone or swapped since it was seen.
bool isLocked(int folder, std::string_view name, const struct stat& seen);

} // namespace LockProbe
