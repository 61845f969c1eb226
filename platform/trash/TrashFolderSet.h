#pragma once

#include "platform/fs/MountTable.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/ScannedEntry.h"

#include <vector>

// The trash folders of the freedesktop.org trash layout that a walk on one mount can
// reach: the user's home trash ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash), and
// $topdir/.Trash and every user's $topdir/.Trash-$uid of every mount of the same filesystem
// (a bind mount shows the folders of another mount point). Known by identity, so a trash folder is
// recognised whatever path, link or mount leads to it.
class TrashFolderSet final {
public:
    TrashFolderSet() = default;

    // Those reachable on the mount `mountId`; with 0 (the kernel did not tell the mount)
    // or a mount missing from the table, those of every mount.
    static TrashFolderSet reachableFrom(quint64 mountId, const MountTable::Sources& sources = {});

    bool contains(const EntryIdentity& folder) const;
    // Whether the open folder is a trash folder or lies inside one.
    bool holds(const OpenFolder& folder) const;

private:
    void addFolder(const QByteArray& path, bool followLink);

    std::vector<EntryIdentity> m_folders;
};
