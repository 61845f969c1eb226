#include "platform/fs/EntryDeleter.h"

#include "platform/fs/FileRemoval.h"
#include "platform/trash/Trash.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString changedSinceTheScan()
{
    return QStringLiteral("changed since the scan");
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The path below the root, split into its folders and the entry's name; false when it
// names no entry below the root, or steps out of it.
bool splitBelowRoot(const ScannedEntry& entry, std::vector<QByteArrayView>& folders,
                    QByteArrayView& name)
{
    QByteArrayView below = QByteArrayView(entry.path).sliced(entry.rootLength);
    while (below.endsWith('/'))
        below.chop(1);
    for (qsizetype start = 0; start < below.size();) {
        qsizetype end = below.indexOf('/', start);
        if (end < 0)
            end = below.size();
        const QByteArrayView part = below.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty())
            continue;
        if (part == "." || part == "..")
            return false;
        folders.push_back(part);
    }
    if (folders.empty())
        return false;
    name = folders.back();
    folders.pop_back();
    return true;
}

} // namespace

EntryDeleter::Outcome EntryDeleter::remove(const ScannedEntry& entry, bool toTrash)
{
    if (!entry.entry.isKnown() || !entry.folder.isKnown() || entry.rootLength <= 0 ||
        entry.rootLength >= entry.path.size())
        return {false, changedSinceTheScan()};
    std::vector<QByteArrayView> folders;
    QByteArrayView name;
    if (!splitBelowRoot(entry, folders, name))
        return {false, changedSinceTheScan()};
    const QByteArray root = entry.path.left(entry.rootLength);

    int folderFd = m_folders.open(root, folders);
    // A folder kept open from an earlier entry may have been replaced since by another that
    // is the one this entry's scan saw: its path is opened anew before giving up.
    if (folderFd >= 0 && m_folders.identity() != entry.folder) {
        m_folders.close();
        folderFd = m_folders.open(root, folders);
    }
    if (folderFd < 0) {
        // A vanished folder, a link (ELOOP) or a file (ENOTDIR) in a folder's place.
        const int error = errno;
        if (error == ENOENT || error == ELOOP || error == ENOTDIR)
            return {false, changedSinceTheScan()};
        return {false, systemReason(error)};
    }
    if (m_folders.identity() != entry.folder)
        return {false, changedSinceTheScan()};
    return removeFrom(folderFd, name.toByteArray().constData(), entry, toTrash);
}

EntryDeleter::Outcome EntryDeleter::removeFrom(int folderFd, const char* name,
                                               const ScannedEntry& entry, bool toTrash)
{
    struct stat info {};
    if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        return {false, error == ENOENT ? changedSinceTheScan() : systemReason(error)};
    }
    if (EntryIdentity{quint64(info.st_dev), quint64(info.st_ino)} != entry.entry)
        return {false, changedSinceTheScan()};
    // From here on the entry is the one the scan saw in the folder it saw. Whatever another
    // user puts under this name now lies in that same folder, where they may write anyway.

    if (S_ISDIR(info.st_mode)) {
        // Looked for before anything is touched, so the folder stays whole.
        OpenFilesTable::Holder holder;
        const FileRemoval::Obstacle obstacle =
            FileRemoval::findObstacle(folderFd, name, [&](const EntryIdentity& identity) {
                holder = m_openFiles.holder(identity);
                return holder.pid != 0;
            });
        switch (obstacle.kind) {
        case FileRemoval::Obstacle::None:
            break;
        case FileRemoval::Obstacle::MountPoint:
            return {false, QStringLiteral("holds a mount point")};
        case FileRemoval::Obstacle::InUse:
            return {false, OpenFilesTable::inUseReason(holder)};
        case FileRemoval::Obstacle::Unreadable:
            return {false, systemReason(obstacle.error)};
        }
    } else if (const OpenFilesTable::Holder holder = m_openFiles.holder(entry.entry); holder.pid) {
        return {false, OpenFilesTable::inUseReason(holder)};
    }

    QString why;
    QByteArray originalPath = entry.path;
    while (originalPath.size() > 1 && originalPath.endsWith('/'))
        originalPath.chop(1);
    bool removed = false;
    if (toTrash)
        removed = Trash::moveEntry(folderFd, name, originalPath, &why);
    else if (S_ISDIR(info.st_mode))
        removed = FileRemoval::removeEntry(folderFd, name, &why);
    else if (::unlinkat(folderFd, name, 0) == 0)
        removed = true;
    else
        why = systemReason(errno);
    return {removed, removed ? QString() : why};
}
