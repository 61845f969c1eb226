/*
 * Opens and reads files only after their status passes one shared test of type, owner and size.
 * Reading and checking both go through openChecked, which tests the open descriptor, so the file
 * judged is the file read; refusal applies the same test to the path alone. A missing file is
 * reported as absence, not as an error.
 */
#include "platform/text/GuardedFile.h"

#include "platform/error/PlatformError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PlatformError readError(const QString& path, const QString& reason)
{
    return PlatformError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, reason));
}

// Why a file of this status is not taken for a data file; empty when it is taken.
QString refusalOf(const struct stat& status, qsizetype largest)
{
    if (S_ISREG(status.st_mode)) {
        // Compared with the effective user, so a process running under another effective id takes
        // that user's files.
        if (status.st_uid != ::geteuid())
            return QStringLiteral("It is owned by user %1, not by you").arg(status.st_uid);
        // A file of exactly `largest` bytes passes. The shift gives whole MiB, rounded down:
        // 4194304 >> 20 is 4.
        if (status.st_size > largest)
            return QStringLiteral("It is larger than %1 MiB").arg(largest >> 20);
        return {};
    }
    const char* kind = "a special file";
    // Reached for a link only through lstat in refusal(), as openChecked never gets a descriptor
    // for one.
    if (S_ISLNK(status.st_mode))
        kind = "a symbolic link";
    else if (S_ISDIR(status.st_mode))
        kind = "a folder";
    else if (S_ISFIFO(status.st_mode))
        kind = "a named pipe (FIFO)";
    else if (S_ISCHR(status.st_mode))
        kind = "a character device";
    else if (S_ISBLK(status.st_mode))
        kind = "a block device";
    else if (S_ISSOCK(status.st_mode))
        kind = "a socket";
    return QStringLiteral("It is %1, not a regular file").arg(QLatin1StringView(kind));
}

// The opened file, or -1 when there is none at the path.
int openChecked(const QString& path, qsizetype largest)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        // Absence is settled first, so callers can tell it from a file that exists but cannot be
        // opened.
        if (errno == ENOENT)
            return -1;
        // O_NOFOLLOW fails on a link with ELOOP: say what is there instead.
        if (const QString why = GuardedFile::refusal(path, largest); !why.isEmpty())
            throw readError(path, why);
        throw PlatformError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, qt_error_string(errno)));
    }
    struct stat status {};
    const QString why = ::fstat(fd, &status) != 0 ? qt_error_string(errno)
                                                  : refusalOf(status, largest);
    // No object owns the descriptor yet, so it has to be closed by hand before the throw.
    if (!why.isEmpty()) {
        ::close(fd);
        throw readError(path, why);
    }
    return fd;
}

} // namespace

namespace GuardedFile {

std::optional<QByteArray> read(const QString& path, qsizetype largest)
{
    const int fd = openChecked(path, largest);
    // Distinct from an empty file, which gives an empty array.
    if (fd < 0)
        return std::nullopt;
    QFile file;
    // Once open succeeds, the QFile closes the descriptor on every way out, including the throws
    // below; when it fails, the descriptor is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw readError(path, file.errorString());
    }
    // One byte more than allowed tells a file that grew since.
    const QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        throw readError(path, file.errorString());
    // With a limit of 4194304, up to 4194305 bytes are asked for, and getting that last one means
    // the limit was passed after the status check.
    if (bytes.size() > largest)
        throw readError(path, QStringLiteral("It is larger than %1 MiB").arg(largest >> 20));
    return bytes;
}

void check(const QString& path, qsizetype largest)
{
    if (const int fd = openChecked(path, largest); fd >= 0)
        ::close(fd);
}

QString refusal(const QString& path, qsizetype largest)
{
    struct stat status {};
    // lstat, not stat, so a link is judged as a link and not by its target.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    return refusalOf(status, largest);
}

} // namespace GuardedFile
