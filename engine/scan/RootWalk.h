#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/ListingRule.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/WalkPath.h"
#include "platform/trash/TrashFolderSet.h"

#include <QByteArray>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NamePatterns;
class ScanExclusions;
struct ScanReceivers;

// The walk that lists: of one root after another, and of each folder a location type leads
// to. Depth-first and pre-order, each folder announced, then its matches reported pattern by
// pattern from the last pattern to the first, then its subfolders walked in listing order.
// What a folder's entries are matched by is its ListingRule: the name patterns below a root,
// a location type's last part in its place, everything inside a listed folder opened. A
// matching folder is reported as one entry with all it holds, dated by the newest entry it
// holds, and the walk does not go into it; one that holds a kept entry or one listed already,
// or is younger than the age limit, is opened instead, and what it holds is listed under its
// pattern, entry by entry. Below the home, a folder tagged as a cache (CacheDirTag) is listed
// as such, and so is a node_modules/.cache folder. Links are never followed into, the walk never
// leaves the mount of its top folder (a bind mount is another mount), and it never enters nor
// reports what the exclusions leave off; a folder that cannot be read has no entries.
//
// Each folder is read once: its names are matched as they are read, and only the matches and
// the subfolders are kept, in listing order. The walk keeps no copy of the path per level and
// does not recurse, so its memory grows with the depth only by the names of the subfolders
// still to walk; past the budget of open folders it re-opens a folder through verified steps
// instead of holding every level open.
class RootWalk final {
public:
    // The table, patterns, exclusions and receivers must outlive the walk.
    RootWalk(FolderTable& folders, NamePatterns& names, ScanExclusions& exclusions,
             const ScanReceivers& receivers, std::size_t openBudget);
    ~RootWalk();

    // Entries last written at or after this moment (seconds since the epoch) are too young
    // to list; none: every age is listed.
    void setYoungSince(std::optional<qint64> seconds) { m_youngSince = seconds; }
    // The pattern of folders tagged as caches, and the home folder (ending in "/") below
    // which a tag counts.
    void setTaggedCaches(int pattern, QByteArray home);

    // Walks the folder whose path is `path`, ending in "/" or not, by the name patterns.
    void walk(QByteArray path);
    // Lists, by `rule`, what the open `folder` holds: its path is `path` (ending in "/"), it
    // is in the table as `index`, and `trash` are the trash folders of its mount. What this
    // lists is marked in the exclusions as listed.
    void walkInside(const QByteArray& path, OpenFolder folder, FolderTable::Index index,
                    const TrashFolderSet& trash, const ListingRule& rule);

private:
    struct Entry {
        qsizetype nameStart;
        int nameLength;
        bool isFolder;
        int openedAs = -1;          // a listed folder opened: the pattern it was listed under
        bool costlyToFetch = false; // of an opened folder
    };
    struct Match {
        int pattern;
        int entry;
    };
    // One folder on the way down: the subfolders still to walk (the one being walked is
    // entries[next - 1]), how the folder itself is known and what it lists; kept per depth
    // to reuse the memory.
    struct Subfolders {
        std::string names;
        std::vector<Entry> entries;
        std::size_t next = 0;
        EntryIdentity identity;
        FolderTable::Index folder = FolderTable::None; // None until it holds a match
        ListingRule rule;
    };

    // Whether the walk may go into the open root at `path`: not when it is or lies in a trash
    // folder, was listed by a location type or is kept. Learns the root's trash folders and
    // spellings first.
    bool mayEnterRoot(const QByteArray& path, const OpenFolder& folder);
    // Walks from the top folder, which m_walk holds, down.
    void walkFromTop(const ListingRule& rule);
    // Announces, lists and reports the deepest folder of the chain; false once stopped.
    bool visitDeepest(const ListingRule& rule);
    void readListing(Subfolders& subfolders);
    int patternOf(const ListingRule& rule, const OpenFolder::Entry& entry);
    bool reportMatches();
    // Reports the deepest folder, tagged as a cache, as an entry of its parent; false when
    // it is to be opened instead.
    bool reportTaggedFolder();
    // A folder that matched: `name` in the folder at the walk's `holderDepth`, whose path is
    // `holderPath`.
    struct FolderMatch {
        std::size_t holderDepth;
        QByteArray holderPath;
        std::string_view name;
        OpenFolder::Status status;
        int pattern;
        bool costlyToFetch;
        std::optional<qint64> youngSince = std::nullopt;
    };
    // Reports the folder as one entry, measured through the step `step` from the open folder
    // `from` at `fromPath`; false when it must be opened instead.
    bool reportFolder(const FolderMatch& match, const OpenFolder& from, const QByteArray& fromPath,
                      std::string_view step);
    void report(FoundEntry& found);
    // The age limit of the walk and of the rule, the older of the two.
    std::optional<qint64> youngSince(const ListingRule& rule) const;
    bool isYoung(const std::optional<qint64>& since, qint64 seconds) const
    {
        return since && seconds >= *since;
    }
    // Whether the folder `name` inside the deepest folder is a trash folder of any user.
    bool isTrash(std::string_view name, const EntryIdentity& identity) const;
    // The index in the table of the folder at `depth`, adding it and the folders above it
    // first.
    FolderTable::Index inTable(std::size_t depth);

    FolderTable& m_folders;
    NamePatterns& m_names;
    ScanExclusions& m_exclusions;
    const ScanReceivers& m_receivers;
    WalkPath m_walk;
    TrashFolderSet m_rootTrash;
    const TrashFolderSet* m_trash = &m_rootTrash;
    // Other spellings of the current top folder, ending in "/": its real path and its path in
    // its filesystem, so that a home trash is known whatever link or bind mount leads to it.
    std::vector<QByteArray> m_rootSpellings;
    qsizetype m_rootLength = 0;
    FolderTable::Index m_topIndex = FolderTable::None; // of a walk inside a place
    std::deque<Subfolders> m_subfolders;
    // The matches of the folder being listed.
    std::string m_matchNames;
    std::vector<Entry> m_matched;
    std::vector<Match> m_matches;
    bool m_sawCacheTag = false; // in the folder being listed

    std::optional<qint64> m_youngSince;
    int m_taggedPattern = -1;
    QByteArray m_home;
};
