/*
 * Wraps a folder's descriptor so that a walk can go down folder by folder without resolving full
 * paths again. openRoot() starts from a path and records its device; openSubfolder() opens a name
 * relative to the held descriptor and refuses links and other devices. Without a descriptor,
 * listing, status and opening a subfolder fail before any system call.
 */
#include "platform/OpenFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Without O_NOFOLLOW a root may itself be a link; openSubfolder() adds that flag.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Names from a string_view need their terminating NUL for the system calls.
std::string terminated(std::string_view name)
{
    return std::string(name);
}

OpenFolder::Status statusOf(const struct stat& info)
{
    return {S_ISDIR(info.st_mode), qint64(info.st_size), qint64(info.st_mtim.tv_sec)};
}

} // namespace

OpenFolder::OpenFolder(int fd, dev_t device)
    : m_fd(fd)
    , m_device(device)
{}

// The source is left with -1, so its destructor skips the close and the descriptor has one owner.
OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_device(other.m_device)
{}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_device = other.m_device;
    }
    return *this;
}

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

OpenFolder OpenFolder::openRoot(const QByteArray& path)
{
    const int fd = ::open(path.constData(), folderFlags);
    struct stat info {};
    if (fd < 0)
        return {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return {};
    }
    return OpenFolder(fd, info.st_dev);
}

OpenFolder OpenFolder::openSubfolder(std::string_view name) const
{
    if (m_fd < 0)
        return {};
    const int fd = ::openat(m_fd, terminated(name).c_str(), folderFlags | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat info {};
    // A different device means another filesystem is mounted there.
    if (::fstat(fd, &info) != 0 || info.st_dev != m_device) {
        ::close(fd);
        return {};
    }
    return OpenFolder(fd, info.st_dev);
}

bool OpenFolder::list(const std::function<void(const Entry&)>& visit) const
{
    if (m_fd < 0)
        return false;
    // The kernel's listing call, which readdir() wraps: reading into a buffer of our own
    // spares the directory stream's descriptor copy, buffer and checks, which made up a
    // third of a scan's system calls.
    alignas(dirent64) char buffer[32768];
    for (;;) {
        // The read position belongs to the descriptor, so a second list() on the same object goes
        // on from the end and visits nothing.
        const ssize_t filled = ::getdents64(m_fd, buffer, sizeof buffer);
        if (filled == 0)
            return true;
        if (filled < 0)
            return false;
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            // Records vary in length. Stepping on before the checks lets `continue` skip "." and
            // ".." without looping on them.
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                // Some file systems leave the type out of the listing.
                struct stat info {};
                isFolder =
                    ::fstatat(m_fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
            }
            // The name points into `buffer`, which the next read overwrites, so `visit` must copy
            // what it keeps.
            visit({std::string_view(name), isFolder});
        }
    }
}

bool OpenFolder::status(std::string_view name, Status& status) const
{
    struct stat info {};
    // A link is described as itself; on failure the caller's `status` stays unchanged.
    if (m_fd < 0 || ::fstatat(m_fd, terminated(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    status = statusOf(info);
    return true;
}
