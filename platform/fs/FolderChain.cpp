#include "platform/fs/FolderChain.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The folder's identity; unknown when it cannot be told.
EntryIdentity identityOf(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

FolderChain::~FolderChain()
{
    close();
}

void FolderChain::close()
{
    closeLevelsAbove(m_levels.size());
    m_levels.clear();
    if (m_rootFd >= 0)
        ::close(m_rootFd);
    m_rootFd = -1;
    m_root.clear();
    m_rootIdentity = {};
}

EntryIdentity FolderChain::identity() const
{
    return m_levels.empty() ? m_rootIdentity : m_levels.back().identity;
}

void FolderChain::closeLevelsAbove(size_t index)
{
    for (size_t level = 0; level < index; ++level) {
        if (m_levels[level].fd >= 0)
            ::close(std::exchange(m_levels[level].fd, -1));
    }
}

bool FolderChain::openLevel(size_t index)
{
    const int parent = index == 0 ? m_rootFd : m_levels[index - 1].fd;
    const char* name = m_levels[index].name.constData();
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(parent, name, flags);
    if (fd < 0 && (errno == EMFILE || errno == ENFILE) && index > 1) {
        // A very deep path: the folders above the parent are let go, only the way down is
        // needed; the next entry opens them again when it needs them.
        closeLevelsAbove(index - 1);
        fd = ::openat(parent, name, flags);
    }
    if (fd < 0)
        return false;
    m_levels[index].fd = fd;
    m_levels[index].identity = identityOf(fd);
    return true;
}

int FolderChain::open(const QByteArray& root, const std::vector<QByteArrayView>& folders)
{
    if (m_rootFd < 0 || root != m_root) {
        close();
        m_rootFd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_rootFd < 0)
            return -1;
        m_root = root;
        m_rootIdentity = identityOf(m_rootFd);
    }
    // The folders in common with the previous entry stay open.
    size_t common = 0;
    while (common < m_levels.size() && common < folders.size() &&
           m_levels[common].name == folders[common])
        ++common;
    for (size_t level = common; level < m_levels.size(); ++level) {
        if (m_levels[level].fd >= 0)
            ::close(m_levels[level].fd);
    }
    m_levels.resize(common);
    for (size_t level = common; level < folders.size(); ++level)
        m_levels.push_back({folders[level].toByteArray(), -1, {}});
    // The way down starts below the deepest folder still open.
    size_t start = m_levels.size();
    while (start > 0 && m_levels[start - 1].fd < 0)
        --start;
    for (size_t level = start; level < m_levels.size(); ++level) {
        if (!openLevel(level)) {
            const int error = errno;
            m_levels.resize(level);
            errno = error;
            return -1;
        }
    }
    return m_levels.empty() ? m_rootFd : m_levels.back().fd;
}
