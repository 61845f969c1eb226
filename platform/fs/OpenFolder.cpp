#include "platform/fs/OpenFolder.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Names from a string_view need their terminating NUL for the system calls.
std::string terminated(std::string_view name)
{
    return std::string(name);
}

OpenFolder::Status statusOf(const struct stat& info)
{
    return {S_ISDIR(info.st_mode),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            {quint64(info.st_dev), quint64(info.st_ino)}};
}

quint64 deviceOf(const struct statx& info)
{
    return quint64(makedev(info.stx_dev_major, info.stx_dev_minor));
}

quint64 mountIdOf(const struct statx& info)
{
    return (info.stx_mask & STATX_MNT_ID) ? quint64(info.stx_mnt_id) : 0;
}

// Whether two entries lie on one mount. Kernels before 5.8 do not tell the mount (ID 0):
// the device number is all there is then.
bool onOneMount(quint64 device, quint64 mountId, quint64 otherDevice, quint64 otherMountId)
{
    return device == otherDevice && (mountId == 0 || otherMountId == 0 || mountId == otherMountId);
}

} // namespace

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_error(other.m_error)
    , m_identity(other.m_identity)
    , m_mountId(other.m_mountId)
{}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_error = other.m_error;
        m_identity = other.m_identity;
        m_mountId = other.m_mountId;
    }
    return *this;
}

OpenFolder::~OpenFolder()
{
    close();
}

void OpenFolder::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool OpenFolder::ranOutOfDescriptors() const
{
    return m_fd < 0 && (m_error == EMFILE || m_error == ENFILE);
}

OpenFolder OpenFolder::opened(int fd)
{
    if (fd < 0)
        return refused(errno);
    // One call gives the identity and the mount: the device number alone cannot tell a
    // bind mount from the folder it shows.
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MNT_ID, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(error);
    }
    OpenFolder folder;
    folder.m_fd = fd;
    folder.m_identity = {deviceOf(info), quint64(info.stx_ino)};
    folder.m_mountId = mountIdOf(info);
    return folder;
}

OpenFolder OpenFolder::refused(int error)
{
    OpenFolder folder;
    folder.m_error = error;
    return folder;
}

bool OpenFolder::onMountOf(const OpenFolder& other) const
{
    return onOneMount(m_identity.device, m_mountId, other.m_identity.device, other.m_mountId);
}

OpenFolder OpenFolder::openRoot(const QByteArray& path)
{
    return opened(::open(path.constData(), folderFlags));
}

OpenFolder OpenFolder::openSubfolder(std::string_view name, const EntryIdentity& expected) const
{
    return openStep(name, expected, true);
}

OpenFolder OpenFolder::openSubfolderOnAnyMount(std::string_view name) const
{
    return openStep(name, {}, false);
}

OpenFolder OpenFolder::openStep(std::string_view name, const EntryIdentity& expected,
                                bool sameMount) const
{
    if (m_fd < 0)
        return refused(EBADF);
    const std::string path = terminated(name);
    // A look that triggers no automount comes first, as systemd-tmpfiles looks: a mount
    // point, or an automount point not mounted yet, is left before an open could mount
    // something there. It lies on another mount than this folder, or carries the automount
    // mark. Whether the entry is a folder and not a link, the open below tells by itself.
    struct statx look {};
    if (::statx(m_fd, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &look) !=
        0)
        return refused(errno);
    if ((look.stx_attributes & STATX_ATTR_AUTOMOUNT) ||
        (sameMount && !onOneMount(deviceOf(look), mountIdOf(look), m_identity.device, m_mountId)))
        return refused(EXDEV);
    OpenFolder child = opened(::openat(m_fd, path.c_str(), folderFlags | O_NOFOLLOW));
    // Checked on the descriptor itself, so that whatever stood under the name at the look,
    // the folder opened is the one that passes.
    if (child.isOpen() && sameMount && !child.onMountOf(*this))
        return refused(EXDEV);
    if (child.isOpen() && expected.isKnown() && child.m_identity != expected)
        return refused(ENOENT);
    return child;
}

OpenFolder OpenFolder::openParent() const
{
    if (m_fd < 0)
        return refused(EBADF);
    return opened(::openat(m_fd, "..", folderFlags));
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
        const ssize_t filled = ::getdents64(m_fd, buffer, sizeof buffer);
        if (filled == 0)
            return true;
        if (filled < 0)
            return false;
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                // Some file systems leave the type out of the listing.
                struct stat info {};
                isFolder =
                    ::fstatat(m_fd, name, &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) == 0 &&
                    S_ISDIR(info.st_mode);
            }
            visit({std::string_view(name), isFolder});
        }
    }
}

bool OpenFolder::status(std::string_view name, Status& status) const
{
    struct stat info {};
    if (m_fd < 0 || ::fstatat(m_fd, terminated(name).c_str(), &info,
                              AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0)
        return false;
    status = statusOf(info);
    return true;
}
