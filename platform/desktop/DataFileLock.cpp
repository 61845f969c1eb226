#include "platform/desktop/DataFileLock.h"

#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// flock() locks belong to an open file: a second open in the same process would wait for
// the first forever. So a process opens the lock file once and counts the nested holds.
std::recursive_mutex processTurn;
int holds = 0;   // guarded by processTurn
int lockFd = -1; // guarded by processTurn

PlatformError lockError(const QString& path, int error)
{
    return PlatformError(
        QStringLiteral("Cannot lock file \"%1\". %2").arg(path, qt_error_string(error)));
}

int openAndLock()
{
    const QString path = DataFolder::file(DataFiles::LockFile);
    // Close-on-exec, so a program started meanwhile does not keep the lock.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw lockError(path, errno);
    // Only the user's own lock counts: a lock file of another's would let them hold it.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        throw lockError(path, EINVAL);
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw lockError(path, error);
        }
    }
    return fd;
}

} // namespace

DataFileLock::DataFileLock()
{
    processTurn.lock();
    if (holds == 0) {
        try {
            lockFd = openAndLock();
        } catch (...) {
            processTurn.unlock();
            throw;
        }
    }
    ++holds;
}

DataFileLock::~DataFileLock()
{
    if (--holds == 0) {
        // Closing the only descriptor of the open file releases the lock.
        ::close(lockFd);
        lockFd = -1;
    }
    processTurn.unlock();
}
