#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QByteArrayView>

#include <mutex>
#include <string>
#include <vector>

// The folders that hold the matches of a scan, each stored once: a root by its path, any
// other folder by its name and the index of its parent, each with the identity the walk saw.
// A match refers to its folder by index, so a million matches in a few folders keep a few
// paths, and a match ten thousand folders deep costs its name, not its path. A path is put
// together only when one entry needs it.
//
// The walk adds folders on its own thread while the window reads those it already added:
// every member function may be called from any thread. Folders are only ever added; an index
// stays valid as long as the table lives.
class FolderTable final {
public:
    using Index = quint32;
    static constexpr Index None = ~Index(0);

    FolderTable() = default;
    Q_DISABLE_COPY_MOVE(FolderTable)

    // A root by its path, ending in "/".
    Index addRoot(QByteArrayView path, const EntryIdentity& identity);
    // A folder by its name in `parent`.
    Index addFolder(Index parent, QByteArrayView name, const EntryIdentity& identity);

    qsizetype count() const;
    // The folder's path, ending in "/".
    QByteArray path(Index folder) const;
    // The folder's path followed by `name`.
    QByteArray entryPath(Index folder, QByteArrayView name) const;
    // Leading bytes of the folder's path that are its root's path.
    qsizetype rootLength(Index folder) const;
    EntryIdentity identity(Index folder) const;
    // How a delete reaches the entry `name` of the folder again.
    ScannedEntry scannedEntry(Index folder, QByteArrayView name, const EntryIdentity& entry) const;

    // The identities of the folder and of each folder above it up to its root.
    std::vector<EntryIdentity> identitiesUp(Index folder) const;
    // Whether the folder, or a folder above it up to its root, has one of these identities.
    bool liesIn(Index folder, const std::vector<EntryIdentity>& identities) const;

    // The place of each folder (by index) when all are ordered by path, byte by byte: a
    // folder comes right before the folders below it, and folders of one parent come in the
    // order of their names.
    std::vector<Index> pathOrder() const;

private:
    struct Folder {
        quint64 nameStart;
        quint32 nameLength;
        Index parent; // None for a root, whose name is its path
        Index root;
        EntryIdentity identity;
    };

    QByteArrayView nameOf(const Folder& folder) const;
    // The folder and those above it, from its root down; m_mutex held.
    void chainOf(Index folder, std::vector<Index>& chain) const;
    QByteArray joined(Index folder, QByteArrayView name) const;
    Index add(Index parent, Index root, QByteArrayView name, const EntryIdentity& identity);

    mutable std::mutex m_mutex;
    std::vector<Folder> m_folders;
    std::string m_names;
};
