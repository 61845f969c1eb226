#include "engine/FolderScan.h"

#include "platform/fs/OpenFolder.h"

#include <QFile>

#include <algorithm>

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

void FolderScan::ScanRoot(const QString& root)
{
    QByteArray path = QFile::encodeName(root);
    if (!path.endsWith('/'))
        path += '/';
    m_rootLength = path.size();
    OpenFolder folder = OpenFolder::openRoot(path);
    if (folder.isOpen()) {
        // Known once per root: the trash folders this walk's mount can reach.
        m_trash = TrashFolderSet::reachableFrom(folder.mountId());
        // A root that is or lies in a trash folder is announced with nothing in it, as a
        // root that cannot be opened is.
        if (m_trash.holds(folder))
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
        // A link, a folder of another mount, a trash folder or one that cannot be opened is
        // passed by.
        OpenFolder child = m_walk.openSubfolder(name);
        if (child.isOpen() && !m_trash.contains(child.identity())) {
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
        if (exists && status.isFolder && m_trash.contains(status.identity))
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
