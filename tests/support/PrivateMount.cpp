#include "tests/support/PrivateMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The process joins its own mount namespace once; every mount after that stays private.
const QString& namespaceError()
{
    static const QString error = []() -> QString {
        if (::geteuid() != 0)
            return QStringLiteral("mounting needs root (CI runs as root)");
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no private mount namespace: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        // Without this, mounts made below a shared mount would propagate to the host.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("cannot make the mounts private: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }();
    return error;
}

} // namespace

namespace PrivateMount {

QString unavailableReason()
{
    return namespaceError();
}

bool mountTmpfs(const QString& path)
{
    return namespaceError().isEmpty() &&
           ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=16m") == 0;
}

bool bindMount(const QString& from, const QString& to)
{
    return namespaceError().isEmpty() &&
           ::mount(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), nullptr,
                   MS_BIND, nullptr) == 0;
}

bool unmount(const QString& path)
{
    return ::umount2(QFile::encodeName(path).constData(), MNT_DETACH) == 0;
}

} // namespace PrivateMount
