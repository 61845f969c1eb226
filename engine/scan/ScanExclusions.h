#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QSet>

#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

class TrashFolderSet;

// What no walk of a scan lists nor enters, whichever walk meets it: a kept entry (the
// keep-list), an entry a location type listed already, a trash folder of any user, and, for
// the walk of a root, another root, which its own walk covers. Mounts are the walks' own
// rule (OpenFolder never steps onto another); here are the mounts of the roots, on which a
// Deep Clean looks for location types.
class ScanExclusions final {
public:
    // Exact paths (no final "/") of entries never listed nor walked into: the keep-list.
    void setKept(const QList<QByteArray>& paths);
    // One more, for this scan only.
    void addKept(QByteArray path);
    // Whether the entry `name` of `folder` (ending in "/") is kept.
    bool isKept(const QByteArray& folder, std::string_view name) const;
    // Whether the entry at `path` (no final "/") is kept.
    bool isKept(const QByteArray& path) const;
    // Whether a kept entry lies below the folder `name` inside `folder`.
    bool holdsKept(const QByteArray& folder, std::string_view name) const;

    // An entry a location type listed, in the folders of `holders` (the folder holding it
    // and those above it): a root's walk neither lists nor enters it again, and none of
    // those folders is listed whole, which would list the entry a second time.
    void addListed(const EntryIdentity& entry, const std::vector<EntryIdentity>& holders);
    bool isListed(const EntryIdentity& entry) const;
    bool holdsListed(const EntryIdentity& folder) const;

    // The roots the caller is about to walk one after the other.
    void setRoots(const QByteArrayList& roots);
    // Whether the folder is one of those roots.
    bool isRoot(const EntryIdentity& folder) const;
    // Whether a root that is this same folder was walked already; if not, it is now.
    bool walkedBefore(const EntryIdentity& root);
    // The mounts of the roots that could be opened.
    const std::vector<quint64>& rootMounts() const { return m_rootMounts; }
    bool isRootMount(quint64 mountId) const;

    // Whether the folder `name` in `folder` (ending in "/") is a home trash, of any user:
    // a folder "Trash" in a ".local/share" folder.
    static bool isHomeTrash(const QByteArray& folder, std::string_view name);
    // Whether `name` is the name of a home trash: the first, cheap look of isHomeTrash.
    static bool isHomeTrashName(std::string_view name);
    // Whether the path is or lies in a home trash.
    static bool liesInHomeTrash(const QByteArray& path);
    // Whether the folder `name` in `folder` is a trash folder of any user: one of `trash`,
    // or a home trash by its path.
    static bool isTrash(const TrashFolderSet& trash, const QByteArray& folder,
                        std::string_view name, const EntryIdentity& identity);

private:
    struct IdentityHash {
        std::size_t operator()(const EntryIdentity& identity) const
        {
            return std::hash<quint64>()(identity.inode * 31 + identity.device);
        }
    };

    QSet<QByteArray> m_kept;
    QSet<QByteArray> m_keptNames; // their last names, a cheap first look
    std::unordered_set<EntryIdentity, IdentityHash> m_listed;
    std::unordered_set<EntryIdentity, IdentityHash> m_holdingListed;
    std::vector<EntryIdentity> m_roots;       // of every root given to setRoots
    std::vector<quint64> m_rootMounts;        // their mounts
    std::vector<EntryIdentity> m_walkedRoots; // of the roots walked so far
};
