#include "platform/desktop/SingleInstanceLock.h"

#include "platform/desktop/XdgFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrivate(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

// The runtime folder counts only when it is a folder of this user that nobody else may
// enter, as the XDG base directory rules require.
bool isPrivateFolder(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
           isPrivate(info);
}

// A folder of this user in the shared temporary folder, made when missing. Another user may
// have put something of that name there first: only a real folder (not a link) that is this
// user's and closed to everyone else counts.
bool makePrivateTempFolder(const QByteArray& path)
{
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && isPrivate(info);
}

} // namespace

QString SingleInstanceLock::privateFolder(const QString& name)
{
    const QString runtime = XdgFolders::runtimeDir();
    if (isPrivateFolder(runtime))
        return runtime + u'/';
    const QString folder = QDir::tempPath() + u'/' + name + u'-' + QString::number(::getuid());
    return makePrivateTempFolder(QFile::encodeName(folder)) ? folder + u'/' : QString();
}

QString SingleInstanceLock::lockFilePath(const QString& name)
{
    const QString folder = privateFolder(name);
    return folder.isEmpty() ? QString() : folder + name + QStringLiteral(".lock");
}

QString SingleInstanceLock::requestSocketPath(const QString& name)
{
    const QString folder = privateFolder(name);
    return folder.isEmpty() ? QString() : folder + name + QStringLiteral(".socket");
}

SingleInstanceLock::SingleInstanceLock(const QString& name)
{
    const QString lockFile = lockFilePath(name);
    m_unavailable = lockFile.isEmpty();
    if (m_unavailable)
        return;
    const QByteArray path = QFile::encodeName(lockFile);
    // Close-on-exec, so a browser or mail program started from here does not inherit the
    // lock and keep it after this process has ended.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_heldElsewhere = errno == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
