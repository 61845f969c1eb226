/*
 * Takes file system steps under an unprivileged identity: a forked child drops its groups and IDs,
 * runs the step and turns the result into its exit status. The folder, link and open helpers are
 * each one such step. Passage works in the calling process instead, changing folder modes and
 * putting them back.
 */
#include "tests/support/OtherUser.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OtherUser {

QString unavailableReason()
{
    return ::geteuid() == 0 ? QString()
                            : QStringLiteral("acting as another user needs root (CI runs as root)");
}

bool run(const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups first: once the user ID is dropped, the groups can no longer be changed.
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(id, id, id) == 0 &&
                             ::setresuid(id, id, id) == 0;
        ::_exit(dropped && step() ? 0 : 1);
    }
    int status = 0;
    // A signal may interrupt the wait, which is then repeated. A failed fork skips it, and a child
    // ended by a signal counts as false.
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool makeFolder(const QByteArray& path, mode_t mode)
{
    // The umask cuts mkdir's mode (0777 under 022 gives 0755), so chmod sets it again.
    return run([&] {
        return ::mkdir(path.constData(), mode) == 0 && ::chmod(path.constData(), mode) == 0;
    });
}

bool makeLink(const QByteArray& target, const QByteArray& path)
{
    return run([&] { return ::symlink(target.constData(), path.constData()) == 0; });
}

bool canOpen(const QByteArray& path)
{
    return run([&] { return ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) >= 0; });
}

Passage::Passage(const QByteArray& path)
{
    // For "/a/b" this visits "/a/b", "/a" and "/"; the minimum length of 1 keeps the root's slash.
    for (QByteArray folder = path; !folder.isEmpty();
         folder = folder.left(std::max<qsizetype>(folder.lastIndexOf('/'), 1))) {
        struct stat status {};
        if (::stat(folder.constData(), &status) == 0 && !(status.st_mode & S_IXOTH) &&
            ::chmod(folder.constData(), (status.st_mode & 07777) | S_IXOTH) == 0)
            m_opened.append({folder, mode_t(status.st_mode & 07777)});
        if (folder == "/")
            break;
    }
}

Passage::~Passage()
{
    for (const Opened& opened : m_opened)
        ::chmod(opened.folder.constData(), opened.mode);
}

} // namespace OtherUser
