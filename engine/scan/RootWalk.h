#pragma once

#include "engine/results/FolderTable.h"
#include "platform/fs/WalkPath.h"
#include "platform/trash/TrashFolderSet.h"

#include <QByteArray>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class NamePatterns;
class ScanExclusions;
struct ScanReceivers;

// The walk of one root after another: depth-first and pre-order, each folder announced, then
// its matches reported pattern by pattern from the last pattern to the first, then its
// subfolders walked in listing order. A matching folder is reported as one entry with all it
// holds, and the walk does not go into it. Links are never followed into, the walk never
// leaves the mount of its root (a bind mount is another mount), and it never enters nor
// reports what the exclusions leave off; a folder that cannot be read has no entries.
//
// Each folder is read once: its names are matched against every pattern as they are read,
// and only the matches and the subfolders are kept, in listing order. The walk keeps no copy
// of the path per level and does not recurse, so its memory grows with the depth only by the
// names of the subfolders still to walk; past the budget of open folders it re-opens a folder
// through verified steps instead of holding every level open.
class RootWalk final {
public:
    // The table, patterns, exclusions and receivers must outlive the walk.
    RootWalk(FolderTable& folders, NamePatterns& names, ScanExclusions& exclusions,
             const ScanReceivers& receivers, std::size_t openBudget);
    ~RootWalk();

    // Walks the folder whose path is `path`, ending in "/" or not.
    void walk(QByteArray path);

private:
    struct Entry {
        qsizetype nameStart;
        int nameLength;
        bool isFolder;
    };
    struct Match {
        int pattern;
        int entry;
    };
    // One folder on the way down: the subfolders still to walk (the one being walked is
    // entries[next - 1]), and how the folder itself is known; kept per depth to reuse the
    // memory.
    struct Subfolders {
        std::string names;
        std::vector<Entry> entries;
        std::size_t next = 0;
        EntryIdentity identity;
        FolderTable::Index folder = FolderTable::None; // None until it holds a match
    };

    // Whether the walk may go into the open root at `path`: not when it is or lies in a trash
    // folder, was listed by a location type or is kept. Learns the root's trash folders and
    // spellings first.
    bool mayEnterRoot(const QByteArray& path, const OpenFolder& folder);
    // Announces, lists and reports the deepest folder of the chain; false once stopped.
    bool visitDeepest();
    void readListing(Subfolders& subfolders);
    bool reportMatches();
    // Whether the folder `name` inside the deepest folder is a trash folder of any user.
    bool isTrash(std::string_view name, const EntryIdentity& identity) const;
    // The deepest folder's index in the table, adding it and the folders above it first.
    FolderTable::Index deepestInTable();

    FolderTable& m_folders;
    NamePatterns& m_names;
    ScanExclusions& m_exclusions;
    const ScanReceivers& m_receivers;
    WalkPath m_walk;
    TrashFolderSet m_trash;
    // Other spellings of the current root, ending in "/": its real path and its path in its
    // filesystem, so that a home trash is known whatever link or bind mount leads to it.
    std::vector<QByteArray> m_rootSpellings;
    qsizetype m_rootLength = 0;
    std::deque<Subfolders> m_subfolders;
    // The matches of the folder being listed.
    std::string m_matchNames;
    std::vector<Entry> m_matched;
    std::vector<Match> m_matches;
};
