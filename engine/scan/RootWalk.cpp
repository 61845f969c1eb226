#include "engine/scan/RootWalk.h"

#include "Product.h"
#include "engine/scan/ChromiumCaches.h"
#include "engine/scan/CostlyCaches.h"
#include "engine/scan/FolderTotal.h"
#include "engine/scan/LocationType.h"
#include "engine/scan/NamePatterns.h"
#include "engine/scan/ScanExclusions.h"
#include "engine/scan/ScanReceivers.h"
#include "platform/fs/CacheDirTag.h"
#include "platform/fs/PathSpellings.h"
#include "platform/log/LogCategories.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Why an entry of `folder` (ending in "/") is not listed or not entered, for the scan's log.
void logLeftAlone(const QByteArray& folder, std::string_view name, const char* why)
{
    qCDebug(scanLog, "left alone: %s%.*s: %s", folder.constData(), int(name.size()), name.data(),
            why);
}

// Why a folder that matches is not one row, but opened and listed entry by entry.
void logOpened(const QByteArray& folder, std::string_view name, const char* why)
{
    qCDebug(scanLog, "opened: %s%.*s: %s", folder.constData(), int(name.size()), name.data(), why);
}

bool isMountPoint(const OpenFolder& folder, std::string_view name, const EntryIdentity& identity)
{
    const OpenFolder child = folder.openSubfolder(name, identity);
    return !child.isOpen() && child.error() == EXDEV;
}

const char* whyNotEntered(const OpenFolder& child)
{
    switch (child.error()) {
    case ENOTDIR:
        return "a link or no folder";
    case EXDEV:
        return "on another mount";
    case ENOENT:
        return "gone or swapped since it was listed";
    default:
        return std::strerror(child.error());
    }
}

} // namespace

RootWalk::RootWalk(FolderTable& folders, NamePatterns& names, ScanExclusions& exclusions,
                   const ScanReceivers& receivers, std::size_t openBudget)
    : m_folders(folders)
    , m_names(names)
    , m_exclusions(exclusions)
    , m_receivers(receivers)
    , m_walk(openBudget)
{}

RootWalk::~RootWalk() = default;

void RootWalk::setTaggedCaches(int pattern, QByteArray home)
{
    m_taggedPattern = pattern;
    if (!home.isEmpty() && !home.endsWith('/'))
        home += '/';
    m_home = std::move(home);
}

bool RootWalk::mayEnterRoot(const QByteArray& path, const OpenFolder& folder)
{
    // Known once per root: the trash folders this walk's mount can reach, and the
    // spellings a home trash below the root may be reached by.
    m_rootTrash = TrashFolderSet::reachableFrom(folder.mountId());
    m_rootSpellings = {path};
    if (const QByteArray real = PathSpellings::realFolder(path); !real.isEmpty()) {
        m_rootSpellings.push_back(real);
        m_rootSpellings.push_back(PathSpellings::inFileSystem(real, folder.mountId()));
    }
    const bool inHomeTrash = std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(),
                                         &ScanExclusions::liesInHomeTrash);
    return !inHomeTrash && !m_rootTrash.holds(folder) &&
           !m_exclusions.isListed(folder.identity()) && !m_exclusions.isKept(path.chopped(1));
}

void RootWalk::walk(QByteArray path)
{
    if (!path.endsWith('/'))
        path += '/';
    m_rootLength = path.size();
    m_trash = &m_rootTrash;
    m_topIndex = FolderTable::None;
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
    walkFromTop({});
}

void RootWalk::walkInside(const QByteArray& path, OpenFolder folder, FolderTable::Index index,
                          const TrashFolderSet& trash, const ListingRule& rule)
{
    m_rootLength = path.size();
    m_rootSpellings = {path};
    m_trash = &trash;
    m_topIndex = index;
    m_walk.reset(path, std::move(folder));
    walkFromTop(rule);
}

void RootWalk::walkFromTop(const ListingRule& rule)
{
    if (!visitDeepest(rule))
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
        const char* notEntered = !child.isOpen()                              ? whyNotEntered(child)
                                 : isTrash(name, child.identity())            ? "a trash folder"
                                 : m_exclusions.isRoot(child.identity())      ? "another root"
                                 : m_exclusions.isListed(child.identity())    ? "listed already"
                                                                              : nullptr;
        if (!notEntered) {
            const ListingRule inside =
                entry.openedAs >= 0 ? subfolders.rule.opened(entry.openedAs, entry.costlyToFetch)
                                    : *subfolders.rule.into(name);
            m_walk.push(name, std::move(child));
            if (!visitDeepest(inside))
                return;
        } else {
            logLeftAlone(m_walk.path(), name, notEntered);
            if (!m_receivers.carryOn())
                return;
        }
    }
}

bool RootWalk::visitDeepest(const ListingRule& rule)
{
    if (!m_receivers.carryOn())
        return false;
    m_receivers.enterDirectory(m_walk.path());

    const std::size_t depth = m_walk.depth() - 1;
    if (depth == m_subfolders.size())
        m_subfolders.emplace_back();
    Subfolders& subfolders = m_subfolders[depth];
    subfolders.rule = rule;
    readListing(subfolders);
    // A folder below the home that says it is a cache is listed whole, or opened and
    // listed entry by entry.
    if (m_sawCacheTag && rule.kind == ListingRule::Kind::Names && m_taggedPattern >= 0 &&
        depth > 0 && m_walk.path().startsWith(m_home) && CacheDirTag::marks(m_walk.deepest())) {
        if (reportTaggedFolder()) {
            subfolders.entries.clear();
            return m_receivers.carryOn();
        }
        subfolders.rule = {ListingRule::Kind::Everything, m_taggedPattern};
        readListing(subfolders);
    }
    return reportMatches() && m_receivers.carryOn();
}

void RootWalk::readListing(Subfolders& subfolders)
{
    subfolders.names.clear();
    subfolders.entries.clear();
    subfolders.next = 0;
    subfolders.identity = m_walk.deepest().identity();
    subfolders.folder = m_walk.depth() == 1 ? m_topIndex : FolderTable::None;
    m_matchNames.clear();
    m_matched.clear();
    m_matches.clear();
    m_sawCacheTag = false;
    const ListingRule& rule = subfolders.rule;
    m_walk.deepest().list([&](const OpenFolder::Entry& entry) {
        if (m_exclusions.isKept(m_walk.path(), entry.name)) {
            logLeftAlone(m_walk.path(), entry.name, "kept");
            return;
        }
        if (!entry.isFolder && entry.name == CacheDirTag::fileName)
            m_sawCacheTag = true;
        const int pattern = patternOf(rule, entry);
        if (pattern >= 0) {
            // Reported once, under the last pattern that matches it.
            m_matches.push_back({pattern, int(m_matched.size())});
            m_matched.push_back(
                {qsizetype(m_matchNames.size()), int(entry.name.size()), entry.isFolder});
            m_matchNames.append(entry.name);
        } else if (entry.isFolder && rule.into(entry.name)) {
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

int RootWalk::patternOf(const ListingRule& rule, const OpenFolder::Entry& entry)
{
    switch (rule.kind) {
    case ListingRule::Kind::Names:
        // JavaScript build tools keep their caches in node_modules/.cache, by convention
        // rather than by a tag.
        if (m_taggedPattern >= 0 && entry.isFolder && entry.name == ".cache" &&
            m_walk.path().endsWith("/node_modules/") && m_walk.path().startsWith(m_home))
            return m_taggedPattern;
        return m_names.patternOf(entry.name);
    case ListingRule::Kind::Everything:
        return rule.pattern;
    case ListingRule::Kind::CacheHome:
        // The cleaner's own cache is no junk of another application.
        if (entry.name == Product::FolderName)
            return -1;
        [[fallthrough]];
    case ListingRule::Kind::PlacePart:
    case ListingRule::Kind::PlaceTree:
        return rule.place->partMatches(rule.place->partCount() - 1, entry.name) ? rule.pattern
                                                                                : -1;
    case ListingRule::Kind::Chromium:
        return entry.isFolder && ChromiumCaches::isCacheName(entry.name) ? rule.pattern : -1;
    case ListingRule::Kind::CrashSearch:
    case ListingRule::Kind::CrashFolder:
        return -1;
    }
    return -1;
}

bool RootWalk::reportMatches()
{
    const std::size_t depth = m_walk.depth() - 1;
    Subfolders& subfolders = m_subfolders[depth];
    const ListingRule rule = subfolders.rule;
    const OpenFolder& folder = m_walk.deepest();
    const std::optional<qint64> young = youngSince(rule);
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
                       m_exclusions.isListed(status.identity))) {
            logLeftAlone(m_walk.path(), name, "a trash folder, or listed already");
            continue;
        }
        // A folder named as a Chromium cache is one only with the engine's index in it.
        if (rule.kind == ListingRule::Kind::Chromium &&
            !(exists && ChromiumCaches::isCache(folder, name))) {
            logLeftAlone(m_walk.path(), name, "named as an engine cache, without its index");
            continue;
        }
        const bool costly = rule.costlyToFetch || (rule.kind == ListingRule::Kind::CacheHome &&
                                                   CostlyCaches::isCostly(name));
        // A mount point is no entry of its folder: what is mounted there is another
        // filesystem's, as systemd-tmpfiles leaves it.
        if (exists && status.isFolder && isMountPoint(folder, name, status.identity)) {
            logLeftAlone(m_walk.path(), name, "a mount point");
            continue;
        }
        if (exists && status.isFolder) {
            if (!reportFolder({depth, m_walk.path(), name, status, match.pattern, costly, young},
                              folder, m_walk.path(), name)) {
                // Opened: walked into after the folder's own matches.
                subfolders.entries.push_back({qsizetype(subfolders.names.size()),
                                              int(name.size()), true, match.pattern, costly});
                subfolders.names.append(name);
            }
        } else if (exists ? !isYoung(young, status.modifiedSeconds) : !young) {
            // A vanished entry is too new to be sure of when age counts.
            found.folder = inTable(depth);
            found.name = QByteArray(name.data(), qsizetype(name.size()));
            found.pattern = match.pattern;
            found.costlyToFetch = costly;
            found.kind = exists ? EntryKind::File : EntryKind::Gone;
            found.identity = exists ? status.identity : EntryIdentity{};
            found.size = exists ? status.size : 0;
            found.modifiedSeconds =
                exists ? std::optional<qint64>(status.modifiedSeconds) : std::nullopt;
            report(found);
        } else {
            logLeftAlone(m_walk.path(), name, "younger than the age limit, or gone");
        }
        if (!m_receivers.carryOn())
            return false;
    }
    return true;
}

bool RootWalk::reportFolder(const FolderMatch& match, const OpenFolder& from,
                            const QByteArray& fromPath, std::string_view step)
{
    // Listed whole, it would take a kept entry with it, or list one a second time.
    if (m_exclusions.holdsListed(match.status.identity) ||
        m_exclusions.holdsKept(match.holderPath, match.name)) {
        logOpened(match.holderPath, match.name, "it holds a kept entry, or one listed already");
        return false;
    }
    const FolderTotal::Measure measure =
        FolderTotal::measure(from, fromPath, step, match.status.identity,
                             match.status.modifiedSeconds, m_receivers.carryOn);
    if (isYoung(match.youngSince, measure.newestSeconds)) {
        logOpened(match.holderPath, match.name, "it holds entries younger than the age limit");
        return false;
    }
    FoundEntry found;
    found.folder = inTable(match.holderDepth);
    found.name = QByteArray(match.name.data(), qsizetype(match.name.size()));
    found.pattern = match.pattern;
    found.costlyToFetch = match.costlyToFetch;
    found.kind = EntryKind::Folder;
    found.identity = match.status.identity;
    found.size = measure.bytes;
    found.modifiedSeconds = measure.newestSeconds;
    report(found);
    return true;
}

bool RootWalk::reportTaggedFolder()
{
    const std::size_t depth = m_walk.depth() - 1;
    const Subfolders& parent = m_subfolders[depth - 1];
    const Entry& entry = parent.entries[parent.next - 1];
    const std::string_view name(parent.names.data() + entry.nameStart, size_t(entry.nameLength));
    // Measured through the folder itself: its parent may have been closed to keep within the
    // budget of open folders.
    OpenFolder::Status status;
    if (!m_walk.deepest().status(".", status))
        return false;
    return reportFolder({depth - 1, m_walk.path().chopped(qsizetype(name.size()) + 1), name, status,
                         m_taggedPattern, false, m_youngSince},
                        m_walk.deepest(), m_walk.path(), ".");
}

std::optional<qint64> RootWalk::youngSince(const ListingRule& rule) const
{
    if (m_youngSince && rule.youngSince)
        return std::min(*m_youngSince, *rule.youngSince);
    return m_youngSince ? m_youngSince : rule.youngSince;
}

void RootWalk::report(FoundEntry& found)
{
    // What a walk inside a place lists is marked, so that no later walk lists it again nor
    // lists a folder holding it whole.
    if (m_topIndex != FolderTable::None)
        m_exclusions.addListed(found.identity, m_folders.identitiesUp(found.folder));
    m_receivers.reportMatch(found);
}

bool RootWalk::isTrash(std::string_view name, const EntryIdentity& identity) const
{
    if (m_trash->contains(identity))
        return true;
    if (!ScanExclusions::isHomeTrashName(name))
        return false;
    // Below the root the walk's own path tells; the root's other spellings tell near it.
    const QByteArray below = m_walk.path().mid(m_rootLength);
    return std::any_of(m_rootSpellings.begin(), m_rootSpellings.end(), [&](const QByteArray& root) {
        return !root.isEmpty() && ScanExclusions::isHomeTrash(root + below, name);
    });
}

FolderTable::Index RootWalk::inTable(std::size_t depth)
{
    if (m_subfolders[depth].folder != FolderTable::None)
        return m_subfolders[depth].folder;
    // A folder is added after the folders above it, so those above it in the table are all
    // there.
    std::size_t level = depth;
    while (level > 0 && m_subfolders[level - 1].folder == FolderTable::None)
        --level;
    for (; level <= depth; ++level) {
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
    return m_subfolders[depth].folder;
}
