#include "platform/trash/Trash.h"

#include "platform/fs/WriteAll.h"
#include "platform/trash/TrashFolder.h"
#include "platform/trash/TrashJournal.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The trash is done by hand rather than with GIO's g_file_trash or QFile::moveToTrash: both
// take a path, and another user who can write to a folder on that path (the temporary folder)
// can swap it for a link between the caller's check and the move, so that a file the user
// never chose goes into the trash, recorded under a path that hands it to the other user on
// restore. Qt 6.4's also puts some files into the wrong trash and does not percent-encode
// Path=. Here every step acts on the folder the caller verified and holds open.
//
// The home trash's directorysizes cache is left alone: it is an optional cache that file
// managers check against the .trashinfo files and rebuild when it is stale or missing.

namespace Trash {
namespace {

constexpr QByteArrayView infoSuffix = ".trashinfo";

// The name under which the entry is kept in the trash: NAME, then NAME.2, NAME.3, ... as
// file managers number them, shortened where needed so that NAME.N.trashinfo still fits a
// file name, without cutting a UTF-8 sequence in two.
QByteArray storedName(const QByteArray& name, int number)
{
    const QByteArray suffix =
        number == 1 ? QByteArray() : QByteArray('.' + QByteArray::number(number));
    qsizetype length = std::min(name.size(), NAME_MAX - infoSuffix.size() - suffix.size());
    while (length > 0 && length < name.size() && (uchar(name[length]) & 0xC0) == 0x80)
        --length;
    return name.left(length) + suffix;
}

QByteArray deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    ::localtime_r(&now, &local);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The .trashinfo: the original path percent-encoded byte for byte (every byte but the
// unreserved characters and '/'), as file managers write it, so that a name that is not
// valid UTF-8 comes back exactly.
QByteArray infoText(const QByteArray& path)
{
    return "[Trash Info]\nPath=" + path.toPercentEncoding("/") +
           "\nDeletionDate=" + deletionDate() + '\n';
}

// Renames without replacing an entry already there: a file in files/ whose .trashinfo is
// missing must not be overwritten by the next one of the same name.
int renameNoReplace(int fromFd, const char* from, int toFd, const char* to)
{
    if (::renameat2(fromFd, from, toFd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // Filesystems without the flag (some network ones): the .trashinfo reserved under this
    // name keeps other trashers away, so a name free now stays free.
    struct stat status {};
    if (::fstatat(toFd, to, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFd, from, toFd, to);
}

enum class Outcome { Moved, OtherFilesystem, Failed };

struct Move {
    Outcome outcome = Outcome::Failed;
    QByteArray storedName; // when moved
};

// Records the entry in info/ under the first free name, and in the journal, then moves it
// into files/ under the same name, so that the trash never holds a file it cannot tell the
// origin of, nor one the journal does not name. When the move fails both records are taken
// back.
Move moveInto(const TrashFolder& trash, int folderFd, const char* name,
              const QByteArray& originalPath, TrashJournal* journal, QString& why)
{
    const QByteArray text = infoText(recordedPath(originalPath, trash.topdir()));
    const QByteArray plainName(name);
    for (int number = 1;; ++number) {
        const QByteArray stored = storedName(plainName, number);
        const QByteArray infoName = stored + infoSuffix;
        const int info = ::openat(trash.infoFd(), infoName.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (info < 0 && errno == EEXIST)
            continue;
        if (info < 0) {
            why = QStringLiteral("cannot write to the trash: ") + qt_error_string(errno);
            return {};
        }
        const bool written = WriteAll(info, text);
        const int writeError = errno;
        if (::close(info) != 0 || !written) {
            ::unlinkat(trash.infoFd(), infoName.constData(), 0);
            why = QStringLiteral("cannot write to the trash: ") +
                  qt_error_string(written ? errno : writeError);
            return {};
        }
        if (journal) {
            why = journal->add({trash.path(), stored, originalPath});
            if (!why.isEmpty()) {
                ::unlinkat(trash.infoFd(), infoName.constData(), 0);
                return {};
            }
        }
        if (renameNoReplace(folderFd, name, trash.filesFd(), stored.constData()) == 0)
            return {Outcome::Moved, stored};
        const int moveError = errno;
        if (journal)
            journal->takeBack();
        ::unlinkat(trash.infoFd(), infoName.constData(), 0);
        if (moveError == EEXIST)
            continue;
        if (moveError == EXDEV)
            return {Outcome::OtherFilesystem, {}};
        why = QStringLiteral("cannot move it to the trash: ") + qt_error_string(moveError);
        return {};
    }
}

bool isPlainName(const char* name)
{
    return name && *name && !std::strchr(name, '/') && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

} // namespace

RemovalOutcome moveEntry(int folderFd, const char* name, const QByteArray& originalPath,
                         TrashJournal* journal)
{
    QString reason;
    if (!isPlainName(name) || !originalPath.startsWith('/'))
        return {false, QStringLiteral("not an entry of a folder")};
    // The home trash takes what lies on its filesystem. A rename into it can still cross
    // mounts (the same filesystem mounted twice, a bind mount): then, like anything on
    // another filesystem, the entry goes to the trash at the top of its own mount, which
    // refuses a bind mount as GIO counts those as system-internal. Never a copy.
    TrashFolder trash = TrashFolder::openHome(folderFd, &reason);
    Move move;
    if (trash.isOpen())
        move = moveInto(trash, folderFd, name, originalPath, journal, reason);
    else if (trash.status() == TrashFolder::Status::OtherFilesystem)
        move.outcome = Outcome::OtherFilesystem;
    if (move.outcome == Outcome::OtherFilesystem) {
        trash = TrashFolder::openOnMountOf(folderFd, &reason);
        move = trash.isOpen() ? moveInto(trash, folderFd, name, originalPath, journal, reason)
                              : Move();
        if (move.outcome == Outcome::OtherFilesystem)
            reason = QStringLiteral("cannot move it to the trash: ") + qt_error_string(EXDEV);
    }
    if (move.outcome != Outcome::Moved)
        return {false, reason};
    return RemovalOutcome::intoTrash({trash.path(), move.storedName, originalPath});
}

QByteArray recordedPath(const QByteArray& originalPath, const QByteArray& topdir)
{
    if (topdir.isEmpty())
        return originalPath;
    const QByteArray prefix = topdir.endsWith('/') ? topdir : QByteArray(topdir + '/');
    return originalPath.startsWith(prefix) ? originalPath.mid(prefix.size()) : originalPath;
}

} // namespace Trash
