#include "engine/scan/FolderScan.h"

#include "engine/scan/FolderTotal.h"
#include "engine/scan/OldTrashItems.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/MountTable.h"
#include "platform/fs/OpenFolder.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Every user's home trash is a folder "Trash" in a ".local/share" folder: the walk of
// another user's home (root's clean of /home, say) must never list what they trashed.
constexpr std::string_view homeTrashParent = "/.local/share/";
constexpr std::string_view homeTrashName = "Trash";

bool containsHomeTrash(const QByteArray& path)
{
    return path.contains("/.local/share/Trash/") || path.endsWith("/.local/share/Trash");
}

QByteArray realPath(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(path.constData(), nullptr), &std::free);
    if (!resolved)
        return {};
    QByteArray real(resolved.get());
    if (!real.endsWith('/'))
        real += '/';
    return real;
}

// The path of `real` (a real path, ending in "/") within the filesystem of the mount
// `mountId`: the folder mounted there followed by the rest. Empty when not known.
QByteArray pathInFileSystem(const QByteArray& real, quint64 mountId)
{
    for (const MountTable::Mount& mount : MountTable::read({})) {
        if (mount.id != mountId)
            continue;
        QByteArray point = mount.mountPoint;
        if (!point.endsWith('/'))
            point += '/';
        if (!real.startsWith(point))
            return {};
        QByteArray root = mount.root;
        if (!root.endsWith('/'))
            root += '/';
        return root + real.mid(point.size());
    }
    return {};
}

// Whether the folder `name` in the folder at `path` is a trash folder of any user, as a
// location type's walk tells it: by identity, or as a home trash by its path.
bool isTrashOnTheWay(const TrashFolderSet& trash, const QByteArray& path, std::string_view name,
                     const EntryIdentity& identity)
{
    return trash.contains(identity) ||
           (name == homeTrashName &&
            path.endsWith(
                QByteArrayView(homeTrashParent.data(), qsizetype(homeTrashParent.size()))));
}

// How exactly a name pattern names what it matches: by its characters other than wildcards.
int exactnessOf(const QString& pattern)
{
    return int(pattern.size() - pattern.count(u'*') - pattern.count(u'?'));
}

// The folder "~" stands for in a location type, and the cache folder: none without a usable
// home, as the scan's other places.
struct HomeFolders {
    QByteArray home;
    QByteArray cacheHome;
};

HomeFolders homeFolders()
{
    HomeFolders folders;
    try {
        folders.home = QFile::encodeName(XdgFolders::home());
    } catch (const PlatformError&) {
    }
    try {
        folders.cacheHome = QFile::encodeName(XdgFolders::cacheHome());
    } catch (const PlatformError&) {
    }
    return folders;
}

} // namespace

FolderScan::FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers)
    : FolderScan(patterns, folders, std::move(receivers), WalkPath::budgetWithinLimit())
{}

FolderScan::FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers,
                       std::size_t openBudget)
    : m_patterns(patterns)
    , m_folders(folders)
    , m_matcher({})
    , m_receivers(std::move(receivers))
    , m_walk(openBudget)
{
    const HomeFolders homes = homeFolders();
    for (int at = 0; at < patterns.size(); ++at) {
        const QString& pattern = patterns[at];
        if (OldTrashItems::isFilter(pattern)) {
            m_trashItemsPattern = at;
            continue;
        }
        if (!LocationType::namesPlaces(pattern)) {
            m_namePatterns.push_back(at);
            continue;
        }
        // A location type whose place cannot be told (no home) has nowhere to look.
        if (std::optional<LocationType> type =
                LocationType::parse(pattern, homes.home, homes.cacheHome))
            m_places.push_back({std::move(*type), at});
    }
    setOffPatterns({});
}

FolderScan::~FolderScan() = default;

void FolderScan::setOffPatterns(const QStringList& off)
{
    QStringList names;
    m_exactness.clear();
    for (const int at : m_namePatterns) {
        names += m_patterns[at];
        m_exactness.push_back(exactnessOf(m_patterns[at]));
    }
    for (const QString& pattern : off) {
        if (LocationType::namesPlaces(pattern) || OldTrashItems::isFilter(pattern))
            continue;
        names += pattern;
        m_exactness.push_back(exactnessOf(pattern));
    }
    m_matcher = WildcardSet(names);
}

void FolderScan::setKept(const QList<QByteArray>& paths)
{
    m_kept.clear();
    m_keptNames.clear();
    for (QByteArray path : paths) {
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        m_keptNames.insert(path.mid(path.lastIndexOf('/') + 1));
        m_kept.insert(path);
    }
}

bool FolderScan::isKept(const QByteArray& folder, std::string_view name) const
{
    if (m_kept.isEmpty())
        return false;
    const QByteArray bare = QByteArray::fromRawData(name.data(), qsizetype(name.size()));
    return m_keptNames.contains(bare) && m_kept.contains(folder + bare);
}

bool FolderScan::holdsKept(const QByteArray& folder, std::string_view name) const
{
    if (m_kept.isEmpty())
        return false;
    QByteArray inside = folder;
    inside.append(name.data(), qsizetype(name.size())).append('/');
    return std::any_of(m_kept.begin(), m_kept.end(),
                       [&](const QByteArray& kept) { return kept.startsWith(inside); });
}

int FolderScan::matchedPattern(std::string_view name)
{
    m_matcher.match(name, m_hits);
    int matched = -1;
    int onExactness = -1;
    int offExactness = -1;
    const int onCount = int(m_namePatterns.size());
    for (const int hit : m_hits) {
        if (hit < onCount) {
            matched = hit; // the last one, as the classic walk tries it first
            onExactness = std::max(onExactness, m_exactness[size_t(hit)]);
        } else {
            offExactness = std::max(offExactness, m_exactness[size_t(hit)]);
        }
    }
    // A name that a type the user left off names more exactly is that type's, not junk:
    // Vim's ".notes.txt.un~" is an undo history while undo histories are off, not a "*~".
    if (matched < 0 || offExactness > onExactness)
        return -1;
    return m_namePatterns[size_t(matched)];
}

void FolderScan::setRoots(const QStringList& roots)
{
    QByteArrayList paths;
    for (const QString& root : roots)
        paths += QFile::encodeName(root);
    setRoots(paths);
}

void FolderScan::setRoots(const QByteArrayList& roots)
{
    m_roots.clear();
    m_rootMounts.clear();
    m_walkedRoots.clear();
    for (const QByteArray& root : roots) {
        const OpenFolder folder = OpenFolder::openRoot(root);
        if (folder.isOpen()) {
            m_roots.push_back(folder.identity());
            m_rootMounts.push_back(folder.mountId());
        }
    }
}

void FolderScan::ScanRoot(const QString& root)
{
    ScanRoot(QFile::encodeName(root));
}

void FolderScan::ScanRoot(QByteArray path)
{
    if (!path.endsWith('/'))
        path += '/';
    m_rootLength = path.size();
    OpenFolder folder = OpenFolder::openRoot(path);
    if (folder.isOpen()) {
        if (std::find(m_walkedRoots.begin(), m_walkedRoots.end(), folder.identity()) !=
            m_walkedRoots.end())
            return;
        m_walkedRoots.push_back(folder.identity());
        // Known once per root: the trash folders this walk's mount can reach, and the
        // spellings a home trash below the root may be reached by.
        m_trash = TrashFolderSet::reachableFrom(folder.mountId());
        m_rootSpellings = {path};
        if (const QByteArray real = realPath(path); !real.isEmpty()) {
            m_rootSpellings.push_back(real);
            m_rootSpellings.push_back(pathInFileSystem(real, folder.mountId()));
        }
        // A root that is or lies in a trash folder is announced with nothing in it, as a
        // root that cannot be opened is.
        const bool inHomeTrash =
            std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(),
                        [](const QByteArray& p) { return containsHomeTrash(p); });
        const QByteArray bare = path.chopped(1);
        if (inHomeTrash || m_trash.holds(folder) || m_listed.contains(folder.identity()) ||
            (!m_kept.isEmpty() && m_kept.contains(bare)))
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
        if (child.isOpen() && !isTrash(name, child.identity()) && !isOtherRoot(child.identity()) &&
            !m_listed.contains(child.identity())) {
            m_walk.push(name, std::move(child));
            if (!visitDeepest())
                return;
        } else if (!m_receivers.carryOn()) {
            return;
        }
    }
}

bool FolderScan::visitDeepest()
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

void FolderScan::readListing(Subfolders& subfolders)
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
        if (isKept(m_walk.path(), entry.name))
            return;
        // A folder that holds a kept entry is no row: its removal would take that entry too.
        // The walk goes into it instead, as into any folder.
        int pattern = matchedPattern(entry.name);
        if (pattern >= 0 && entry.isFolder && holdsKept(m_walk.path(), entry.name))
            pattern = -1;
        if (pattern >= 0) {
            // Reported once, under the pattern the classic walk tries first: the last.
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
    // The classic walk searches the folder once per pattern, from the last pattern to the
    // first, each search yielding its matches in listing order.
    std::stable_sort(m_matches.begin(), m_matches.end(),
                     [](const Match& a, const Match& b) { return a.pattern > b.pattern; });
}

bool FolderScan::reportMatches()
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
                       m_listed.contains(status.identity)))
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

bool FolderScan::isTrash(std::string_view name, const EntryIdentity& identity) const
{
    if (m_trash.contains(identity))
        return true;
    if (name != homeTrashName)
        return false;
    // Below the root the walk's own path tells; the root's other spellings tell near it.
    const QByteArray below = m_walk.path().mid(m_rootLength);
    return std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(), [&](const QByteArray& root) {
        return !root.isEmpty() &&
               QByteArray(root + below).endsWith(QByteArrayView(homeTrashParent));
    });
}

bool FolderScan::isOtherRoot(const EntryIdentity& identity) const
{
    return std::find(m_roots.begin(), m_roots.end(), identity) != m_roots.end();
}

FolderTable::Index FolderScan::deepestInTable()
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

void FolderScan::ScanLocations(Places which)
{
    // The places mostly lie on one mount: its trash folders are looked for once.
    std::map<quint64, TrashFolderSet> trashOfMount;
    for (const Place& place : m_places) {
        if (!m_receivers.carryOn())
            return;
        scanPlace(place, which, trashOfMount);
    }
    if (m_trashItemsPattern >= 0 && m_receivers.carryOn())
        OldTrashItems::list(m_folders, m_trashItemsPattern,
                            which == Places::OnTheRoots ? &m_rootMounts : nullptr,
                            QDateTime::currentSecsSinceEpoch(),
                            {m_receivers.carryOn, m_receivers.enterDirectory,
                             [this](const QByteArray& folder, std::string_view name) {
                                 return isKept(folder, name);
                             },
                             m_receivers.reportMatch});
}

void FolderScan::scanPlace(const Place& place, Places which,
                           std::map<quint64, TrashFolderSet>& trashOfMount)
{
    const LocationType& type = place.type;
    OpenFolder folder = OpenFolder::openRoot(type.base());
    if (!folder.isOpen())
        return;
    auto known = trashOfMount.find(folder.mountId());
    if (known == trashOfMount.end())
        known =
            trashOfMount.emplace(folder.mountId(), TrashFolderSet::reachableFrom(folder.mountId()))
                .first;
    const TrashFolderSet& trash = known->second;
    if (containsHomeTrash(realPath(type.base())) || trash.holds(folder))
        return;
    // Down to the place one verified step at a time: no link followed, no other mount, no
    // trash, nothing kept or listed already on the way.
    QByteArray path = type.base();
    std::vector<std::pair<QByteArray, EntryIdentity>> steps{{path, folder.identity()}};
    for (const QByteArray& name : type.placeFolders()) {
        const std::string_view step(name.constData(), size_t(name.size()));
        OpenFolder child = folder.openSubfolder(step);
        if (!child.isOpen() || isKept(path, step) || m_listed.contains(child.identity()) ||
            isTrashOnTheWay(trash, path, step, child.identity()))
            return;
        path += name + '/';
        steps.emplace_back(name, child.identity());
        folder = std::move(child);
    }
    // A Deep Clean takes the types that lie on the drives chosen.
    if (which == Places::OnTheRoots &&
        std::find(m_rootMounts.begin(), m_rootMounts.end(), folder.mountId()) == m_rootMounts.end())
        return;
    FolderTable::Index index = m_folders.addRoot(steps.front().first, steps.front().second);
    for (std::size_t step = 1; step < steps.size(); ++step)
        index = m_folders.addFolder(index, steps[step].first, steps[step].second);
    walkPlaceParts(place, trash, folder, index, path, 0);
}

// Matches one part of a location type in `folder` (at `path`): the last part lists what it
// matches, any other goes on into the folders it matches. As deep as the type has parts.
bool FolderScan::walkPlaceParts(const Place& place, const TrashFolderSet& trash,
                                const OpenFolder& folder, FolderTable::Index index,
                                QByteArray& path, int part)
{
    if (!m_receivers.carryOn())
        return false;
    m_receivers.enterDirectory(path);
    std::vector<QByteArray> names;
    folder.list([&](const OpenFolder::Entry& entry) {
        if (place.type.partMatches(part, entry.name))
            names.emplace_back(entry.name.data(), qsizetype(entry.name.size()));
    });
    const bool last = part == place.type.partCount() - 1;
    for (const QByteArray& name : names) {
        if (!m_receivers.carryOn())
            return false;
        const std::string_view entry(name.constData(), size_t(name.size()));
        OpenFolder::Status status;
        if (!folder.status(entry, status) || isKept(path, entry) ||
            m_listed.contains(status.identity) ||
            (status.isFolder && (isTrashOnTheWay(trash, path, entry, status.identity) ||
                                 (last && holdsKept(path, entry)))))
            continue;
        if (last) {
            FoundEntry found;
            found.folder = index;
            found.name = name;
            found.pattern = place.pattern;
            found.identity = status.identity;
            found.kind = status.isFolder ? EntryKind::Folder : EntryKind::File;
            found.size = status.isFolder
                             ? FolderTotal::bytesIn(folder, path, entry, status.identity,
                                                    m_receivers.carryOn)
                             : status.size;
            found.modifiedSeconds = status.modifiedSeconds;
            m_listed.insert(status.identity);
            m_receivers.reportMatch(found);
            continue;
        }
        if (!status.isFolder)
            continue;
        const OpenFolder child = folder.openSubfolder(entry, status.identity);
        if (!child.isOpen())
            continue;
        const qsizetype length = path.size();
        path += name + '/';
        const bool carriedOn = walkPlaceParts(
            place, trash, child, m_folders.addFolder(index, name, status.identity), path, part + 1);
        path.truncate(length);
        if (!carriedOn)
            return false;
    }
    return true;
}
