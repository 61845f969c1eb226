#include "platform/trash/TrashInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A .trashinfo holds a percent-encoded path (at most three bytes per byte of PATH_MAX) and
// a date: anything much larger is not one.
constexpr qsizetype largestInfo = 64 * 1024;

QByteArray infoName(QByteArrayView storedName)
{
    return storedName.toByteArray() + ".trashinfo";
}

// The whole file, or none when it cannot be read or is larger than a .trashinfo can be.
std::optional<QByteArray> readSmallFile(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + got > largestInfo)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, qsizetype(got));
    }
}

// The .trashinfo of `storedName`, when it is a regular file (a link is not followed) that
// can be read whole and is no larger than a .trashinfo can be.
std::optional<QByteArray> infoText(int infoFd, QByteArrayView storedName)
{
    const int fd = ::openat(infoFd, infoName(storedName).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        text = readSmallFile(fd);
    ::close(fd);
    return text;
}

// The value of `key` in the [Trash Info] group, trimmed; none when it is not there.
std::optional<QByteArray> valueIn(const QByteArray& text, QByteArrayView key)
{
    bool inTrashInfo = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inTrashInfo = line == "[Trash Info]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inTrashInfo && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

namespace TrashInfo {

std::optional<qint64> deletionDate(int infoFd, QByteArrayView storedName)
{
    const std::optional<QByteArray> text = infoText(infoFd, storedName);
    const std::optional<QByteArray> value = text ? valueIn(*text, "DeletionDate") : std::nullopt;
    if (!value)
        return std::nullopt;
    // Exactly the form file managers write; a time the local clock skips is no time.
    const QDateTime date =
        QDateTime::fromString(QString::fromLatin1(*value), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!date.isValid())
        return std::nullopt;
    return date.toSecsSinceEpoch();
}

QByteArray recordedPath(int infoFd, QByteArrayView storedName)
{
    const std::optional<QByteArray> text = infoText(infoFd, storedName);
    const std::optional<QByteArray> value = text ? valueIn(*text, "Path") : std::nullopt;
    return value ? QByteArray::fromPercentEncoding(*value) : QByteArray();
}

bool remove(int infoFd, QByteArrayView storedName)
{
    return ::unlinkat(infoFd, infoName(storedName).constData(), 0) == 0 || errno == ENOENT;
}

} // namespace TrashInfo
