#include "platform/fs/OpenFilesTable.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The process id a /proc entry stands for, 0 for the other entries.
pid_t processId(const char* name)
{
    char* end = nullptr;
    const long pid = std::strtol(name, &end, 10);
    return end != name && *end == '\0' && pid > 0 ? pid_t(pid) : 0;
}

// Calls `visit` with the identity of every file one process's descriptors lead to. A
// process that has ended, or one the user may not look into, has none.
template <typename Visit> void visitDescriptors(int procFd, const char* process, Visit visit)
{
    const std::string path = std::string(process) + "/fd";
    const int fd = ::openat(procFd, path.c_str(), folderFlags);
    if (fd < 0)
        return;
    DIR* stream = ::fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(stream)) {
        if (entry->d_name[0] == '.')
            continue;
        // The descriptor's link leads to the open file itself, also when it was renamed or
        // removed; AT_STATX_DONT_SYNC keeps a network file from holding the table up.
        struct statx info {};
        if (::statx(fd, entry->d_name, AT_STATX_DONT_SYNC, STATX_INO, &info) == 0)
            visit(EntryIdentity{quint64(makedev(info.stx_dev_major, info.stx_dev_minor)),
                                quint64(info.stx_ino)});
    }
    ::closedir(stream);
}

} // namespace

OpenFilesTable::OpenFilesTable(std::chrono::milliseconds refreshInterval)
    : m_refreshInterval(refreshInterval)
{}

OpenFilesTable::Holder OpenFilesTable::holder(const EntryIdentity& entry)
{
    refreshIfStale();
    const auto found = m_holders.find(entry);
    if (found == m_holders.end())
        return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(found->second));
    const QString name = comm.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(comm.readAll().trimmed())
                             : QString();
    return {found->second, name};
}

QString OpenFilesTable::inUseReason(const Holder& holder)
{
    return QStringLiteral("in use by %1 %2").arg(holder.pid).arg(holder.name);
}

void OpenFilesTable::refreshIfStale()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_built && now - m_builtAt < m_refreshInterval)
        return;
    build();
    m_builtAt = std::chrono::steady_clock::now();
    m_built = true;
}

void OpenFilesTable::build()
{
    m_holders.clear();
    const int procFd = ::open("/proc", folderFlags);
    if (procFd < 0)
        return;
    DIR* stream = ::fdopendir(procFd);
    if (!stream) {
        ::close(procFd);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(stream)) {
        const pid_t pid = processId(entry->d_name);
        if (pid == 0 || pid == self)
            continue;
        visitDescriptors(procFd, entry->d_name, [&](const EntryIdentity& identity) {
            m_holders.try_emplace(identity, pid);
        });
    }
    ::closedir(stream);
}
