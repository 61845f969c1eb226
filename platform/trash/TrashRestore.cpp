#include "platform/trash/TrashRestore.h"

#include "platform/fs/OpenFolder.h"
#include "platform/fs/PathSteps.h"
#include "platform/trash/Trash.h"
#include "platform/trash/TrashInfo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString alreadyRestored()
{
    return QStringLiteral("already restored");
}

QString folderGone()
{
    return QStringLiteral("its folder is gone");
}

bool isPlainName(QByteArrayView name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\0') && name != "." &&
           name != "..";
}

std::string_view viewOf(QByteArrayView bytes)
{
    return {bytes.data(), std::size_t(bytes.size())};
}

// The original path split into its folders below "/" and its name; false when it is no
// absolute path of an entry.
bool splitOriginal(const QByteArray& path, std::vector<QByteArrayView>& folders,
                   QByteArrayView& name)
{
    return path.startsWith('/') && SplitPathSteps(QByteArrayView(path).sliced(1), folders, name);
}

} // namespace

const TrashFolder* TrashRestore::trashOf(const TrashedEntry& entry, QString& why)
{
    if (!m_trash.isOpen() || entry.trashFolder != m_trashPath) {
        m_trashPath = entry.trashFolder;
        m_trash = TrashFolder::openRecorded(entry.trashFolder, &m_trashRefusal);
    }
    why = m_trashRefusal;
    return m_trash.isOpen() ? &m_trash : nullptr;
}

bool TrashRestore::liesIn(const TrashFolder& trash, const TrashedEntry& entry) const
{
    struct stat status {};
    return isPlainName(entry.storedName) &&
           ::fstatat(trash.filesFd(), entry.storedName.constData(), &status, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           TrashInfo::recordedPath(trash.infoFd(), entry.storedName) ==
               Trash::recordedPath(entry.originalPath, trash.topdir());
}

bool TrashRestore::isInTrash(const TrashedEntry& entry)
{
    QString unused;
    const TrashFolder* trash = trashOf(entry, unused);
    return trash && liesIn(*trash, entry);
}

TrashRestore::Outcome TrashRestore::restore(const TrashedEntry& entry)
{
    QString why;
    const TrashFolder* trash = trashOf(entry, why);
    if (!trash)
        return {false, why};
    // Another name in files/ with another record: the entry went back, and another trashed
    // entry of the same name took its place in the trash.
    if (!liesIn(*trash, entry))
        return {false, alreadyRestored()};
    std::vector<QByteArrayView> folders;
    QByteArrayView name;
    if (!splitOriginal(entry.originalPath, folders, name))
        return {false, QStringLiteral("no place to restore to")};

    // From "/" down, each folder a real one (a link is refused, not followed); mount points
    // on the way are the system's own.
    OpenFolder folder = OpenFolder::openRoot("/");
    for (const QByteArrayView step : folders) {
        if (!folder.isOpen())
            break;
        folder = folder.openSubfolderOnAnyMount(viewOf(step));
    }
    if (!folder.isOpen()) {
        const int error = folder.error();
        if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == EXDEV)
            return {false, folderGone()};
        return {false, QStringLiteral("cannot open its folder: ") + qt_error_string(error)};
    }

    const QByteArray target = name.toByteArray();
    if (::renameat2(trash->filesFd(), entry.storedName.constData(), folder.descriptor(),
                    target.constData(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        if (error == EEXIST || error == ENOTEMPTY)
            return {false, QStringLiteral("the place is taken")};
        if (error == ENOENT)
            return {false, alreadyRestored()};
        if (error == EXDEV)
            return {false, QStringLiteral("its folder is on another filesystem now")};
        return {false, QStringLiteral("cannot move it back: ") + qt_error_string(error)};
    }
    // Last, so that an entry never lies in files/ without its record; and only the record of
    // this entry, should someone have written another under its name meanwhile.
    if (TrashInfo::recordedPath(trash->infoFd(), entry.storedName) ==
        Trash::recordedPath(entry.originalPath, trash->topdir()))
        TrashInfo::remove(trash->infoFd(), entry.storedName);
    return {true, {}};
}
