/*
 * Answers, by path and by file identity, what a scan has to leave alone. Kept entries are exact
 * paths, with a second set of their last names as a quick filter; listed entries and roots are
 * compared by identity, so another spelling of the same folder still matches. setKept and setRoots
 * start their sets afresh, while addKept and addListed add to what is there, so addKept has to
 * follow setKept or its path is lost.
 */
#include "engine/scan/ScanExclusions.h"

#include "platform/fs/OpenFolder.h"
#include "platform/trash/TrashFolderSet.h"

#include <algorithm>

namespace {

// Every user's home trash is a folder "Trash" in a ".local/share" folder: the walk of
// another user's home (root's clean of /home, say) must never list what they trashed.
constexpr std::string_view homeTrashParent = "/.local/share/";
constexpr std::string_view homeTrashName = "Trash";

} // namespace

void ScanExclusions::setKept(const QList<QByteArray>& paths)
{
    m_kept.clear();
    m_keptNames.clear();
    for (const QByteArray& path : paths)
        addKept(path);
}

void ScanExclusions::addKept(QByteArray path)
{
    // "/a/b//" becomes "/a/b", but "/" alone stays as it is. The lookups compare exact bytes, so a
    // slash left at the end would never match.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    m_keptNames.insert(path.mid(path.lastIndexOf('/') + 1));
    m_kept.insert(path);
}

bool ScanExclusions::isKept(const QByteArray& folder, std::string_view name) const
{
    if (m_kept.isEmpty())
        return false;
    // This wraps the bytes of `name` without copying them, so it must not outlive the call.
    const QByteArray bare = QByteArray::fromRawData(name.data(), qsizetype(name.size()));
    // The name is looked up first, so the full path is put together only when some kept entry has
    // that last name.
    return m_keptNames.contains(bare) && m_kept.contains(folder + bare);
}

bool ScanExclusions::isKept(const QByteArray& path) const
{
    return !m_kept.isEmpty() && m_kept.contains(path);
}

bool ScanExclusions::holdsKept(const QByteArray& folder, std::string_view name) const
{
    if (m_kept.isEmpty())
        return false;
    QByteArray inside = folder;
    // With the final slash, "/a/b/" is the start of "/a/b/c" but not of "/a/bc", nor of a kept
    // "/a/b" itself.
    inside.append(name.data(), qsizetype(name.size())).append('/');
    return std::any_of(m_kept.begin(), m_kept.end(),
                       [&](const QByteArray& kept) { return kept.startsWith(inside); });
}

void ScanExclusions::addListed(const EntryIdentity& entry,
                               const std::vector<EntryIdentity>& holders)
{
    m_listed.insert(entry);
    m_holdingListed.insert(holders.begin(), holders.end());
}

bool ScanExclusions::holdsListed(const EntryIdentity& folder) const
{
    return m_holdingListed.contains(folder);
}

bool ScanExclusions::isListed(const EntryIdentity& entry) const
{
    return m_listed.contains(entry);
}

void ScanExclusions::setRoots(const QByteArrayList& roots)
{
    m_roots.clear();
    m_rootMounts.clear();
    m_walkedRoots.clear();
    for (const QByteArray& root : roots) {
        const OpenFolder folder = OpenFolder::openRoot(root);
        // A root that cannot be opened has no identity to compare, so positions here may differ
        // from those in `roots`.
        if (folder.isOpen()) {
            m_roots.push_back(folder.identity());
            m_rootMounts.push_back(folder.mountId());
        }
    }
}

bool ScanExclusions::isRoot(const EntryIdentity& folder) const
{
    return std::find(m_roots.begin(), m_roots.end(), folder) != m_roots.end();
}

bool ScanExclusions::walkedBefore(const EntryIdentity& root)
{
    if (std::find(m_walkedRoots.begin(), m_walkedRoots.end(), root) != m_walkedRoots.end())
        return true;
    m_walkedRoots.push_back(root);
    return false;
}

bool ScanExclusions::isRootMount(quint64 mountId) const
{
    return std::find(m_rootMounts.begin(), m_rootMounts.end(), mountId) != m_rootMounts.end();
}

bool ScanExclusions::isHomeTrash(const QByteArray& folder, std::string_view name)
{
    return isHomeTrashName(name) && folder.endsWith(QByteArrayView(
                                        homeTrashParent.data(), qsizetype(homeTrashParent.size())));
}

bool ScanExclusions::isHomeTrashName(std::string_view name)
{
    return name == homeTrashName;
}

bool ScanExclusions::liesInHomeTrash(const QByteArray& path)
{
    // Both forms end the name at "Trash", so a folder "Trash2" beside it does not count.
    return path.contains("/.local/share/Trash/") || path.endsWith("/.local/share/Trash");
}

bool ScanExclusions::isTrash(const TrashFolderSet& trash, const QByteArray& folder,
                             std::string_view name, const EntryIdentity& identity)
{
    return trash.contains(identity) || isHomeTrash(folder, name);
}
