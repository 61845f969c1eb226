#include "platform/fs/LockProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LockProbe {

bool isLocked(int folder, std::string_view name, dev_t device, ino_t inode)
{
    const std::string path(name);
    struct stat before {};
    if (::fstatat(folder, path.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(S_ISREG(before.st_mode) || S_ISDIR(before.st_mode)))
        return false;
    // Non-blocking and without a controlling terminal: opening it has no other effect.
    const int descriptor =
        ::openat(folder, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat opened {};
    bool locked = false;
    if (::fstat(descriptor, &opened) == 0 && opened.st_dev == device && opened.st_ino == inode)
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // An exclusive lock is refused while anyone holds one, shared or not; closing drops it
    // when the probe took it.
    ::close(descriptor);
    return locked;
}

} // namespace LockProbe
