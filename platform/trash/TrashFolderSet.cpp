#include "platform/trash/TrashFolderSet.h"

#include "platform/trash/TrashFolder.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

QList<MountTable::Mount> mountsOfFileSystem(quint64 mountId, const MountTable::Sources& sources)
{
    const QList<MountTable::Mount> mounts = MountTable::read(sources);
    const auto walked = std::find_if(mounts.begin(), mounts.end(),
                                     [&](const MountTable::Mount& m) { return m.id == mountId; });
    if (mountId == 0 || walked == mounts.end())
        return mounts;
    // The table's device numbers are the filesystem's own, the same for each of its mounts
    // (a btrfs subvolume's files report other ones: the table is asked, not the folder).
    QList<MountTable::Mount> same;
    for (const MountTable::Mount& mount : mounts) {
        if (mount.major == walked->major && mount.minor == walked->minor)
            same += mount;
    }
    return same;
}

// The names of the per-user trash folders (".Trash-" and a user ID) in the folder `top`.
QList<QByteArray> userTrashNames(const QByteArray& top)
{
    QList<QByteArray> names;
    DIR* folder = ::opendir(top.constData());
    if (!folder)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(".Trash-"))
            names += name;
    }
    ::closedir(folder);
    return names;
}

} // namespace

TrashFolderSet TrashFolderSet::reachableFrom(quint64 mountId, const MountTable::Sources& sources)
{
    TrashFolderSet trash;
    // The home trash may well be a link to a folder elsewhere: that folder is the trash.
    if (const QByteArray home = TrashFolder::homePath(); !home.isEmpty())
        trash.addFolder(home, true);
    for (const MountTable::Mount& mount : mountsOfFileSystem(mountId, sources)) {
        QByteArray top = mount.mountPoint;
        if (!top.endsWith('/'))
            top += '/';
        // A link there is no trash folder, and a walk does not follow it anyway. Every
        // user's .Trash-$uid counts: root's clean must not take what another user trashed.
        trash.addFolder(top + ".Trash", false);
        for (const QByteArray& name : userTrashNames(top))
            trash.addFolder(top + name, false);
    }
    return trash;
}

bool TrashFolderSet::contains(const EntryIdentity& folder) const
{
    return std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end();
}

bool TrashFolderSet::holds(const OpenFolder& folder) const
{
    if (contains(folder.identity()))
        return true;
    // Up through "..", which leads out of a mount too, until the top folder leads to itself.
    OpenFolder parent = folder.openParent();
    EntryIdentity below = folder.identity();
    while (parent.isOpen() && parent.identity() != below) {
        if (contains(parent.identity()))
            return true;
        below = parent.identity();
        parent = parent.openParent();
    }
    return false;
}

void TrashFolderSet::addFolder(const QByteArray& path, bool followLink)
{
    struct stat info {};
    const int found =
        followLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    if (found == 0 && S_ISDIR(info.st_mode)) {
        const EntryIdentity identity{quint64(info.st_dev), quint64(info.st_ino)};
        if (!contains(identity))
            m_folders.push_back(identity);
    }
}
