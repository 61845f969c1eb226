#include "engine/scan/RootWalk.h"

#include "engine/scan/FolderTotal.h"
#include "engine/scan/NamePatterns.h"
#include "engine/scan/ScanExclusions.h"
#include "engine/scan/ScanReceivers.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/PathSpellings.h"

#include <algorithm>

RootWalk::RootWalk(FolderTable& folders, NamePatterns& names, ScanExclusions& exclusions,
                   const ScanReceivers& receivers, std::size_t openBudget)
    : m_folders(folders)
    , m_names(names)
    , m_exclusions(exclusions)
    , m_receivers(receivers)
    , m_walk(openBudget)
{}

RootWalk::~RootWalk() = default;

bool RootWalk::mayEnterRoot(const QByteArray& path, const OpenFolder& folder)
{
    // Known once per root: the trash folders this walk's mount can reach, and the
    // spellings a home trash below the root may be reached by.
    m_trash = TrashFolderSet::reachableFrom(folder.mountId());
    m_rootSpellings = {path};
    if (const QByteArray real = PathSpellings::realFolder(path); !real.isEmpty()) {
        m_rootSpellings.push_back(real);
        m_rootSpellings.push_back(PathSpellings::inFileSystem(real, folder.mountId()));
    }
    const bool inHomeTrash = std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(),
                                         &ScanExclusions::liesInHomeTrash);
    return !inHomeTrash && !m_trash.holds(folder) && !m_exclusions.isListed(folder.identity()) &&
           !m_exclusions.isKept(path.chopped(1));
}

void RootWalk::walk(QByteArray path)
{
    if (!path.endsWith('/'))
        path += '/';
    m_rootLength = path.size();
    OpenFolder folder = OpenFolder::openRoot(path);
    if (folder.isOpen()) {
        // A root that is the same folder as one walked before is passed by.
        if (m_exclusions.walkedBefore(folder.identity()))
            return;
        // A root that is or lies in a trash folder is announced with nothing in it, as a
        // root that cannot be opened is.
        if (!mayEnterRoot(path, folder))
            folder.close();
    }
    m_walk.reset(path, std::move(folder));
    if (!visitDeepest())
        return;

    while (m_walk.depth() > 0) {
        Subfolders& subfolders = m_subfolders[m_walk.depth() - 1];
        if (subfolders.next == subfolders.entries.size()) {
            m_walk.pop();
            if (m_walk.depth() > 0 && !m_receivers.carryOn())
                return;
            continue;
        }
        if (!m_walk.reachDeepest()) {
            // Swapped or gone since it was walked into: what is left of it is passed by.
            subfolders.next = subfolders.entries.size();
            continue;
        }
        const Entry& entry = subfolders.entries[subfolders.next++];
        const std::string_view name(subfolders.names.data() + entry.nameStart,
                                    size_t(entry.nameLength));
        // A link, a folder of another mount, a trash folder, another root or one that cannot
        // be opened is passed by.
        OpenFolder child = m_walk.openSubfolder(name);
        if (child.isOpen() && !isTrash(name, child.identity()) &&
            !m_exclusions.isRoot(child.identity()) && !m_exclusions.isListed(child.identity())) {
            m_walk.push(name, std::move(child));
            if (!visitDeepest())
                return;
        } else if (!m_receivers.carryOn()) {
            return;
        }
    }
}

bool RootWalk::visitDeepest()
{
    if (!m_receivers.carryOn())
        return false;
    m_receivers.enterDirectory(m_walk.path());

    const std::size_t depth = m_walk.depth() - 1;
    if (depth == m_subfolders.size())
        m_subfolders.emplace_back();
    Subfolders& subfolders = m_subfolders[depth];
    readListing(subfolders);
    return reportMatches() && m_receivers.carryOn();
}

void RootWalk::readListing(Subfolders& subfolders)
{
    subfolders.names.clear();
    subfolders.entries.clear();
    subfolders.next = 0;
    subfolders.identity = m_walk.deepest().identity();
    subfolders.folder = FolderTable::None;
    m_matchNames.clear();
    m_matched.clear();
    m_matches.clear();
    m_walk.deepest().list([&](const OpenFolder::Entry& entry) {
        if (m_exclusions.isKept(m_walk.path(), entry.name))
            return;
        // A folder that holds a kept entry is no row: its removal would take that entry too.
        // The walk goes into it instead, as into any folder.
        int pattern = m_names.patternOf(entry.name);
        if (pattern >= 0 && entry.isFolder && m_exclusions.holdsKept(m_walk.path(), entry.name))
            pattern = -1;
        if (pattern >= 0) {
            // Reported once, under the last pattern that matches it.
            m_matches.push_back({pattern, int(m_matched.size())});
            m_matched.push_back(
                {qsizetype(m_matchNames.size()), int(entry.name.size()), entry.isFolder});
            m_matchNames.append(entry.name);
        }
        // A matching folder is listed with all it holds: the walk does not go into it.
        if (entry.isFolder && pattern < 0) {
            subfolders.entries.push_back(
                {qsizetype(subfolders.names.size()), int(entry.name.size()), true});
            subfolders.names.append(entry.name);
        }
    });
    // A folder's matches are reported pattern by pattern, from the last pattern to the
    // first, each pattern's in listing order.
    std::stable_sort(m_matches.begin(), m_matches.end(),
                     [](const Match& a, const Match& b) { return a.pattern > b.pattern; });
}

bool RootWalk::reportMatches()
{
    const OpenFolder& folder = m_walk.deepest();
    FolderTable::Index folderIndex = FolderTable::None; // added for the first match
    FoundEntry found;
    int pattern = -1;
    for (const Match& match : m_matches) {
        if (match.pattern != pattern) {
            if (!m_receivers.carryOn())
                return false;
            pattern = match.pattern;
        }
        const Entry& entry = m_matched[size_t(match.entry)];
        const std::string_view name(m_matchNames.data() + entry.nameStart,
                                    size_t(entry.nameLength));
        OpenFolder::Status status;
        const bool exists = folder.status(name, status);
        // The trash itself is never listed, whatever its name matches, nor an entry a
        // location type listed already.
        if (exists && ((status.isFolder && isTrash(name, status.identity)) ||
                       m_exclusions.isListed(status.identity)))
            continue;
        if (folderIndex == FolderTable::None)
            folderIndex = deepestInTable();
        found.folder = folderIndex;
        found.name = QByteArray(name.data(), qsizetype(name.size()));
        found.pattern = match.pattern;
        if (exists) {
            found.kind = status.isFolder ? EntryKind::Folder : EntryKind::File;
            found.identity = status.identity;
            found.size = found.kind == EntryKind::File
                             ? status.size
                             : FolderTotal::bytesIn(folder, m_walk.path(), name, status.identity,
                                                    m_receivers.carryOn);
            found.modifiedSeconds = status.modifiedSeconds;
        } else {
            found.kind = EntryKind::Gone;
            found.identity = {};
            found.size = 0;
            found.modifiedSeconds.reset();
        }
        m_receivers.reportMatch(found);
        if (!m_receivers.carryOn())
            return false;
    }
    return true;
}

bool RootWalk::isTrash(std::string_view name, const EntryIdentity& identity) const
{
    if (m_trash.contains(identity))
        return true;
    if (!ScanExclusions::isHomeTrashName(name))
        return false;
    // Below the root the walk's own path tells; the root's other spellings tell near it.
    const QByteArray below = m_walk.path().mid(m_rootLength);
    return std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(), [&](const QByteArray& root) {
        return !root.isEmpty() && ScanExclusions::isHomeTrash(root + below, name);
    });
}

FolderTable::Index RootWalk::deepestInTable()
{
    const std::size_t deepest = m_walk.depth() - 1;
    if (m_subfolders[deepest].folder != FolderTable::None)
        return m_subfolders[deepest].folder;
    // A folder is added after the folders above it, so those above the deepest one in the
    // table are all there.
    std::size_t level = deepest;
    while (level > 0 && m_subfolders[level - 1].folder == FolderTable::None)
        --level;
    for (; level <= deepest; ++level) {
        Subfolders& at = m_subfolders[level];
        if (level == 0) {
            at.folder =
                m_folders.addRoot(QByteArrayView(m_walk.path()).first(m_rootLength), at.identity);
            continue;
        }
        const Subfolders& parent = m_subfolders[level - 1];
        const Entry& entry = parent.entries[parent.next - 1];
        at.folder = m_folders.addFolder(
            parent.folder,
            QByteArrayView(parent.names.data() + entry.nameStart, qsizetype(entry.nameLength)),
            at.identity);
    }
    return m_subfolders[deepest].folder;
}
