/*
 * Keeps a forest of folders as one array of records, their names end to end in a single string,
 * and builds paths by climbing the parent indices up to a root. Every public method holds the
 * mutex for its whole run, since an addition may move both the array and the string, and hands out
 * copies rather than views into them. The private helpers rely on that lock and must not take it
 * again, as the mutex is not recursive.
 */
#include "engine/results/FolderTable.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Compares two names as they read in a path, each followed by "/": "b-c/" before "b/".
int compareAsFolders(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    if (common > 0) {
        if (const int order = std::memcmp(a.data(), b.data(), size_t(common)); order != 0)
            return order;
    }
    if (a.size() == b.size())
        return 0;
    // The shorter name is read as if its "/" followed. For "b" and "b-c" the common part is 1
    // byte, then "/" (47) meets "-" (45), so "b-c" comes first.
    const auto next = [common](QByteArrayView name) {
        return name.size() > common ? static_cast<unsigned char>(name[common])
                                    : static_cast<unsigned char>('/');
    };
    return int(next(a)) - int(next(b));
}

} // namespace

FolderTable::Index FolderTable::addRoot(QByteArrayView path, const EntryIdentity& identity)
{
    const std::lock_guard lock(m_mutex);
    // A root is its own root, so its index has to be known before the record is added; the lock
    // keeps the size from changing in between.
    const Index index = Index(m_folders.size());
    return add(None, index, path, identity);
}

FolderTable::Index FolderTable::addFolder(Index parent, QByteArrayView name,
                                          const EntryIdentity& identity)
{
    const std::lock_guard lock(m_mutex);
    // `parent` must be an index this table returned; it is not checked, and None would read far
    // outside the array.
    return add(parent, m_folders[parent].root, name, identity);
}

FolderTable::Index FolderTable::add(Index parent, Index root, QByteArrayView name,
                                    const EntryIdentity& identity)
{
    // The name is kept as an offset, which survives the string's reallocation. It is taken from
    // the size before the append, so this line must come first.
    m_folders.push_back({quint64(m_names.size()), quint32(name.size()), parent, root, identity});
    m_names.append(name.data(), size_t(name.size()));
    return Index(m_folders.size() - 1);
}

qsizetype FolderTable::count() const
{
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_folders.size());
}

QByteArrayView FolderTable::nameOf(const Folder& folder) const
{
    return {m_names.data() + folder.nameStart, qsizetype(folder.nameLength)};
}

void FolderTable::chainOf(Index folder, std::vector<Index>& chain) const
{
    chain.clear();
    for (Index at = folder; at != None; at = m_folders[at].parent)
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
}

QByteArray FolderTable::joined(Index folder, QByteArrayView name) const
{
    std::vector<Index> chain;
    chainOf(folder, chain);
    qsizetype length = name.size();
    // A root's name already ends in "/", so only the other folders get one added. Root "/home/u/"
    // with folders "a" and "b" and the entry "f" makes 8 + 2 + 2 + 1 = 13 bytes, "/home/u/a/b/f".
    for (const Index at : chain)
        length += nameOf(m_folders[at]).size() + (m_folders[at].parent == None ? 0 : 1);
    QByteArray path;
    path.reserve(length);
    for (const Index at : chain) {
        path.append(nameOf(m_folders[at]));
        if (m_folders[at].parent != None)
            path.append('/');
    }
    path.append(name);
    return path;
}

QByteArray FolderTable::path(Index folder) const
{
    const std::lock_guard lock(m_mutex);
    return joined(folder, {});
}

QByteArray FolderTable::entryPath(Index folder, QByteArrayView name) const
{
    const std::lock_guard lock(m_mutex);
    return joined(folder, name);
}

qsizetype FolderTable::rootLength(Index folder) const
{
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_folders[m_folders[folder].root].nameLength);
}

EntryIdentity FolderTable::identity(Index folder) const
{
    const std::lock_guard lock(m_mutex);
    return m_folders[folder].identity;
}

ScannedEntry FolderTable::scannedEntry(Index folder, QByteArrayView name,
                                       const EntryIdentity& entry) const
{
    const std::lock_guard lock(m_mutex);
    // Calls joined() and reads the records directly, because entryPath() and rootLength() would
    // lock the mutex again.
    return {joined(folder, name), qsizetype(m_folders[m_folders[folder].root].nameLength),
            m_folders[folder].identity, entry};
}

std::vector<EntryIdentity> FolderTable::identitiesUp(Index folder) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<EntryIdentity> identities;
    for (Index at = folder; at != None; at = m_folders[at].parent)
        identities.push_back(m_folders[at].identity);
    return identities;
}

bool FolderTable::liesIn(Index folder, const std::vector<EntryIdentity>& identities) const
{
    const std::lock_guard lock(m_mutex);
    for (Index at = folder; at != None; at = m_folders[at].parent) {
        if (std::find(identities.begin(), identities.end(), m_folders[at].identity) !=
            identities.end())
            return true;
    }
    return false;
}

std::vector<FolderTable::Index> FolderTable::pathOrder() const
{
    const std::lock_guard lock(m_mutex);
    const Index count = Index(m_folders.size());
    // The folders grouped by parent (the roots last), each group in the order of names.
    std::vector<Index> byParent(count);
    std::iota(byParent.begin(), byParent.end(), Index(0));
    // None is the largest index, which is what puts the roots last.
    std::sort(byParent.begin(), byParent.end(), [this](Index a, Index b) {
        const Folder& x = m_folders[a];
        const Folder& y = m_folders[b];
        if (x.parent != y.parent)
            return x.parent < y.parent;
        return compareAsFolders(nameOf(x), nameOf(y)) < 0;
    });
    // Where each folder's children start in byParent; the roots start after the last group.
    std::vector<Index> firstChild(count + 1, count);
    // Going backwards, the last write for a parent is the lowest place, where its group starts. A
    // folder without children keeps `count`, which childrenEnd() returns for it as well, so its
    // range is empty.
    for (Index at = count; at-- > 0;) {
        const Index parent = m_folders[byParent[at]].parent;
        firstChild[parent == None ? count : parent] = at;
    }
    const auto childrenEnd = [&](Index parent) {
        Index end = firstChild[parent];
        while (end < count && m_folders[byParent[end]].parent == (parent == count ? None : parent))
            ++end;
        return end;
    };

    // Pre-order over the tree, children in the order of their names.
    std::vector<Index> place(count);
    Index next = 0;
    struct Step {
        Index at, end;
    };
    // An explicit stack, so the depth of the folders does not use up the call stack. It starts
    // with the range of the roots.
    std::vector<Step> stack{{firstChild[count], childrenEnd(count)}};
    while (!stack.empty()) {
        Step& step = stack.back();
        if (step.at == step.end) {
            stack.pop_back();
            continue;
        }
        // The step is advanced before the push below, which may move the stack's storage and leave
        // `step` dangling.
        const Index folder = byParent[step.at++];
        // The result is indexed by folder and holds its rank. For root 0 "/r/", 1 "b" and 2 "b-c"
        // in it, and 3 "x" in 1, the walk visits 0, 2, 1, 3, so the places are 0, 2, 1, 3.
        place[folder] = next++;
        stack.push_back({firstChild[folder], childrenEnd(folder)});
    }
    return place;
}
