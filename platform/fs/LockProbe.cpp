#include "platform/fs/LockProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LockProbe {

bool isLocked(int folder, std::string_view name, const struct stat& seen)
{
    if (!S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode))
        return false;
    const std::string path(name);
    // Non-blocking and without a controlling terminal: opening it has no other effect.
    const int descriptor =
        ::openat(folder, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat opened {};
    bool locked = false;
    if (::fstat(descriptor, &opened) == 0 && opened.st_dev == seen.st_dev &&
        opened.st_ino == seen.st_ino)
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // An exclusive lock is refused while anyone holds one, shared or not; closing drops it
    // when the probe took it.
    ::close(descriptor);
    return locked;
}

} // namespace LockProbe
