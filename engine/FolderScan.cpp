#include "engine/FolderScan.h"

#include "platform/fs/MountTable.h"
#include "platform/fs/OpenFolder.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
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

} // namespace

FolderScan::FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers)
    : m_patterns(patterns)
    , m_folders(folders)
    , m_matcher(patterns)
    , m_receivers(std::move(receivers))
{}

FolderScan::FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers,
                       std::size_t openBudget)
    : m_patterns(patterns)
    , m_folders(folders)
    , m_matcher(patterns)
    , m_receivers(std::move(receivers))
    , m_walk(openBudget)
{}

FolderScan::~FolderScan() = default;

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
    m_walkedRoots.clear();
    for (const QByteArray& root : roots) {
        const OpenFolder folder = OpenFolder::openRoot(root);
        if (folder.isOpen())
            m_roots.push_back(folder.identity());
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
        if (inHomeTrash || m_trash.holds(folder))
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
        if (child.isOpen() && !isTrash(name, child.identity()) && !isOtherRoot(child.identity())) {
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
        m_matcher.match(entry.name, m_hits);
        if (!m_hits.empty()) {
            // Reported once, under the pattern the classic walk tries first: the last.
            m_matches.push_back({m_hits.back(), int(m_matched.size())});
            m_matched.push_back(
                {qsizetype(m_matchNames.size()), int(entry.name.size()), entry.isFolder});
            m_matchNames.append(entry.name);
        }
        if (entry.isFolder) {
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
        // The trash itself is never listed, whatever its name matches.
        if (exists && status.isFolder && isTrash(name, status.identity))
            continue;
        if (folderIndex == FolderTable::None)
            folderIndex = deepestInTable();
        found.folder = folderIndex;
        found.name = QByteArray(name.data(), qsizetype(name.size()));
        found.pattern = match.pattern;
        if (exists) {
            found.kind = entry.isFolder || status.isFolder ? EntryKind::Folder : EntryKind::File;
            found.identity = status.identity;
            found.size = found.kind == EntryKind::File ? status.size : 0;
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
