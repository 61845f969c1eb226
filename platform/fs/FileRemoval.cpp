#include "platform/fs/FileRemoval.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The entry's type, identity and mount in one call; false when it is gone.
bool statusOf(int folderFd, const char* name, struct statx& info)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC | (*name ? 0 : AT_EMPTY_PATH);
    return ::statx(folderFd, name, flags, STATX_TYPE | STATX_INO | STATX_MNT_ID, &info) == 0;
}

EntryIdentity identityOf(const struct statx& info)
{
    return {quint64(makedev(info.stx_dev_major, info.stx_dev_minor)), quint64(info.stx_ino)};
}

// The names a folder holds but "." and "..", read in full first: removing entries while a
// folder is read may have the reading skip some. False, with errno set, when it cannot be
// listed.
bool readNames(int folderFd, std::vector<std::string>& names)
{
    // fdopendir takes over the descriptor it is given; the caller keeps its own.
    const int fd = ::dup(folderFd);
    DIR* stream = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!stream) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    const int error = errno;
    ::closedir(stream);
    errno = error;
    return error == 0;
}

// A folder entry opened without following a link; -1 with errno set when that fails.
int openSubfolder(int folderFd, const char* name)
{
    return ::openat(folderFd, name, folderFlags);
}

using IsInUse = std::function<bool(const EntryIdentity&)>;

// Whether the entry lies on another mount than `mount` (0: unknown, nothing is).
bool onOtherMount(const struct statx& info, quint64 mount)
{
    return mount != 0 && (info.stx_mask & STATX_MNT_ID) && info.stx_mnt_id != mount;
}

FileRemoval::Obstacle searchEntry(int folderFd, const char* name, quint64 mount,
                                  const IsInUse& isInUse)
{
    using FileRemoval::Obstacle;
    struct statx info {};
    if (!statusOf(folderFd, name, info))
        return {}; // gone meanwhile: nothing to keep
    if (onOtherMount(info, mount))
        return {Obstacle::MountPoint, identityOf(info), 0};
    if (isInUse(identityOf(info)))
        return {Obstacle::InUse, identityOf(info), 0};
    if (!S_ISDIR(info.stx_mode))
        return {};
    const int fd = openSubfolder(folderFd, name);
    std::vector<std::string> names;
    if (fd < 0 || !readNames(fd, names)) {
        const Obstacle unreadable{Obstacle::Unreadable, identityOf(info), errno};
        if (fd >= 0)
            ::close(fd);
        return unreadable;
    }
    Obstacle found;
    for (const std::string& child : names) {
        found = searchEntry(fd, child.c_str(), mount, isInUse);
        if (found.kind != Obstacle::None)
            break;
    }
    ::close(fd);
    return found;
}

// Sets errno to the first failure.
bool removeFrom(int folderFd, const char* name, quint64 mount)
{
    struct statx info {};
    if (!statusOf(folderFd, name, info))
        return false;
    if (!S_ISDIR(info.stx_mode))
        return ::unlinkat(folderFd, name, 0) == 0;
    // A mount point is left alone with everything on it, the folder holding it too.
    if (onOtherMount(info, mount)) {
        errno = EXDEV;
        return false;
    }
    const int fd = openSubfolder(folderFd, name);
    if (fd < 0)
        return false;
    std::vector<std::string> names;
    bool removedAll = readNames(fd, names);
    int firstError = removedAll ? 0 : errno;
    for (const std::string& child : names) {
        if (!removeFrom(fd, child.c_str(), mount) && removedAll) {
            removedAll = false;
            firstError = errno;
        }
    }
    ::close(fd);
    if (!removedAll) {
        errno = firstError;
        return false;
    }
    return ::unlinkat(folderFd, name, AT_REMOVEDIR) == 0;
}

} // namespace

namespace FileRemoval {

quint64 mountId(int folderFd, const char* name)
{
    struct statx info {};
    return statusOf(folderFd, name, info) && (info.stx_mask & STATX_MNT_ID) ? info.stx_mnt_id : 0;
}

Obstacle findObstacle(int folderFd, const char* name, const IsInUse& isInUse)
{
    return searchEntry(folderFd, name, mountId(folderFd, ""), isInUse);
}

bool removeEntry(int folderFd, const char* name, QString* why)
{
    if (removeFrom(folderFd, name, mountId(folderFd, "")))
        return true;
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace FileRemoval
