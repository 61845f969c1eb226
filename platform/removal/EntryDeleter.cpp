#include "platform/removal/EntryDeleter.h"

#include "platform/fs/FileRemoval.h"
#include "platform/fs/LockProbe.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/PathSteps.h"
#include "platform/trash/Trash.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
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
    return SplitPathSteps(QByteArrayView(entry.path).sliced(entry.rootLength), folders, name);
}

} // namespace

EntryDeleter::EntryDeleter(TrashJournal* trashJournal)
    : m_folders(WalkPath::budgetWithinLimit())
    , m_trashJournal(trashJournal)
{}

RemovalOutcome EntryDeleter::remove(const ScannedEntry& entry, bool toTrash)
{
    if (!entry.entry.isKnown() || !entry.folder.isKnown() || entry.rootLength <= 0 ||
        entry.rootLength >= entry.path.size())
        return {false, changedSinceTheScan()};
    std::vector<QByteArrayView> folders;
    QByteArrayView name;
    if (!splitBelowRoot(entry, folders, name))
        return {false, changedSinceTheScan()};
    const QByteArray root = entry.path.left(entry.rootLength);

    int error = reachFolder(root, folders, true);
    // A folder kept open from an earlier entry may have been replaced since by another that
    // is the one this entry's scan saw, or may not be reached again as it was: its path is
    // opened anew before giving up.
    if (error != 0 || m_folders.deepest().identity() != entry.folder)
        error = reachFolder(root, folders, false);
    if (error != 0) {
        // A vanished folder, a link or a file in a folder's place, another mount.
        if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == EXDEV)
            return {false, changedSinceTheScan()};
        return {false, systemReason(error)};
    }
    if (m_folders.deepest().identity() != entry.folder)
        return {false, changedSinceTheScan()};
    return removeFrom(m_folders.deepest(), name.toByteArray(), entry, toTrash);
}

int EntryDeleter::reachFolder(const QByteArray& root, const std::vector<QByteArrayView>& folders,
                              bool keepOpened)
{
    if (!keepOpened || m_folders.depth() == 0 || root != m_root) {
        m_root = root;
        m_folders.reset(root, OpenFolder::openRoot(root));
    }
    // The folders in common with the previous entry stay: those whose path begins this one's.
    QByteArray path = root;
    for (const QByteArrayView folder : folders)
        path.append(folder).append('/');
    while (m_folders.depth() > 1 && !path.startsWith(m_folders.path()))
        m_folders.pop();
    if (!m_folders.reachDeepest())
        return m_folders.depth() == 1 && m_folders.deepest().error() != 0
                   ? m_folders.deepest().error()
                   : ENOENT;
    for (std::size_t level = m_folders.depth() - 1; level < folders.size(); ++level) {
        const std::string_view name(folders[level].data(), std::size_t(folders[level].size()));
        OpenFolder next = m_folders.openSubfolder(name);
        if (!next.isOpen())
            return next.error() != 0 ? next.error() : ENOENT;
        m_folders.push(name, std::move(next));
    }
    return 0;
}

RemovalOutcome EntryDeleter::removeFrom(const OpenFolder& folder, const QByteArray& name,
                                        const ScannedEntry& entry, bool toTrash)
{
    struct stat info {};
    if (::fstatat(folder.descriptor(), name.constData(), &info,
                  AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        const int error = errno;
        return {false, error == ENOENT ? changedSinceTheScan() : systemReason(error)};
    }
    if (EntryIdentity{quint64(info.st_dev), quint64(info.st_ino)} != entry.entry)
        return {false, changedSinceTheScan()};
    // From here on the entry is the one the scan saw in the folder it saw. Whatever another
    // user puts under this name now lies in that same folder, where they may write anyway.
    const std::string_view plainName(name.constData(), std::size_t(name.size()));

    if (S_ISDIR(info.st_mode)) {
        // Looked for before anything is touched, so the folder stays whole.
        OpenFilesTable::Holder holder;
        const FileRemoval::Obstacle obstacle =
            FileRemoval::findObstacle(folder, plainName, [&](const EntryIdentity& identity) {
                holder = m_openFiles.holder(identity);
                return holder.pid != 0;
            });
        switch (obstacle.kind) {
        case FileRemoval::Obstacle::None:
            break;
        case FileRemoval::Obstacle::MountPoint:
            return {false, QCoreApplication::translate("EntryDeleter", "holds a mount point")};
        case FileRemoval::Obstacle::InUse:
            return {false, OpenFilesTable::inUseReason(holder)};
        case FileRemoval::Obstacle::Unreadable:
            return {false, systemReason(obstacle.error)};
        }
    } else if (const OpenFilesTable::Holder holder = m_openFiles.holder(entry.entry); holder.pid) {
        return {false, OpenFilesTable::inUseReason(holder)};
    }
    if (LockProbe::isLocked(folder.descriptor(), plainName, info))
        return {false, QCoreApplication::translate("EntryDeleter", "locked by another program")};

    if (!toTrash)
        return S_ISDIR(info.st_mode) ? FileRemoval::removeEntry(folder, plainName)
                                     : FileRemoval::removeNonFolder(folder, plainName);
    QByteArray originalPath = entry.path;
    while (originalPath.size() > 1 && originalPath.endsWith('/'))
        originalPath.chop(1);
    return Trash::moveEntry(folder.descriptor(), name.constData(), originalPath, m_trashJournal);
}
