#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/LocationType.h"
#include "engine/scan/WildcardSet.h"
#include "platform/fs/WalkPath.h"
#include "platform/trash/TrashFolderSet.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

// The walk of a scan, on whatever thread runs it: depth-first and pre-order, each folder
// announced, then its matches reported pattern by pattern from the last pattern to the
// first, then its subfolders walked in listing order. Every entry whose name matches is
// reported once, under the first pattern tried that matches it: the last enabled one. A
// matching folder is reported as one entry with all it holds (its size the bytes of
// everything below it), and the walk does not go into it. Links are never followed into, the walk
// never leaves the mount of its root (a bind mount is another mount), and it never enters nor
// reports a trash folder of any user (those it knows by identity, and every ".local/share/Trash");
// a folder that cannot be read has no entries.
//
// A match is reported as a typed entry whose folder is an index into the given FolderTable.
// A folder is added there (after the folders above it) just before its first match: the
// table holds the folders that hold matches and those above them, each once.
//
// A pattern with a "/" is a location type (LocationType): it is not matched against names
// but walked where it lies (ScanLocations), before the roots; so is the type of old trash
// items (OldTrashItems), listed from the user's own trash folders, and an entry it lists is
// neither listed again nor walked into by a root's walk. A name that a pattern left off
// (setOffPatterns) names more exactly than every enabled pattern matching it is not listed,
// and neither is anything kept (setKept).
//
// Each folder is read once: its names are matched against every pattern as they are read,
// and only the matches and the subfolders are kept, in listing order, to be reported in the
// order the per-pattern searches of the classic walk produce. The walk keeps no copy of the
// path per level and does not recurse, so its memory grows with the depth only by the names
// of the subfolders still to walk; past the budget of open folders it re-opens a folder
// through verified steps instead of holding every level open.
class FolderScan final {
public:
    struct Receivers {
        // Asked on entering each folder, before each pattern, after each entry and before
        // and after each subfolder; false ends the walk. It may hold the walk (pause).
        std::function<bool()> carryOn;
        // The folder entered, as the file system spells it, ending in "/": the walk's own
        // buffer, valid during the call only.
        std::function<void(const QByteArray& folder)> enterDirectory;
        // A match; its pattern is an index into the patterns given.
        std::function<void(const FoundEntry& match)> reportMatch;
    };

    // The table must outlive the walk.
    FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers);
    // The same with a budget of open folders of its own, as tests need.
    FolderScan(const QStringList& patterns, FolderTable& folders, Receivers receivers,
               std::size_t openBudget);
    ~FolderScan();

    // The name patterns the user left off: a name one of them names more exactly (by more
    // characters other than wildcards) than every enabled pattern matching it is theirs.
    void setOffPatterns(const QStringList& off);
    // Exact paths (no final "/") of entries never listed nor walked into: the keep-list.
    void setKept(const QList<QByteArray>& paths);

    // The roots the caller is about to walk one after the other. Each entry is then listed
    // once: a root that is the same folder as one walked before is passed by, and a walk
    // does not enter a folder that is another of these roots, which its own walk covers.
    void setRoots(const QStringList& roots);
    void setRoots(const QByteArrayList& roots);

    // Walks the places of the location types among the patterns, and the user's trash
    // folders when the type of old trash items is among them: all of them, or only those on
    // the mount of a root given to setRoots (the drives of a Deep Clean). Call it before
    // walking the roots.
    enum class Places { All, OnTheRoots };
    void ScanLocations(Places which);

    // Walks the folder whose path (ending in "/") is `root`.
    void ScanRoot(const QString& root);
    // The same for a root given as its exact bytes, which need not be text.
    void ScanRoot(QByteArray path);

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

    // Announces, lists and reports the deepest folder of the chain; false once stopped.
    bool visitDeepest();
    void readListing(Subfolders& subfolders);
    bool reportMatches();
    // Whether the folder `name` inside the deepest folder is a trash folder of any user.
    bool isTrash(std::string_view name, const EntryIdentity& identity) const;
    bool isOtherRoot(const EntryIdentity& identity) const;
    bool isKept(const QByteArray& folder, std::string_view name) const;
    // Whether a kept entry lies below the folder `name` inside `folder`.
    bool holdsKept(const QByteArray& folder, std::string_view name) const;
    // The index in the patterns under which the name is listed; -1 when it is not.
    int matchedPattern(std::string_view name);

    struct Place {
        LocationType type;
        int pattern;
    };
    void scanPlace(const Place& place, Places which,
                   std::map<quint64, TrashFolderSet>& trashOfMount);
    bool walkPlaceParts(const Place& place, const TrashFolderSet& trash, const OpenFolder& folder,
                        FolderTable::Index index, QByteArray& path, int part);

    struct IdentityHash {
        std::size_t operator()(const EntryIdentity& identity) const
        {
            return std::hash<quint64>()(identity.inode * 31 + identity.device);
        }
    };
    // The deepest folder's index in the table, adding it and the folders above it first.
    FolderTable::Index deepestInTable();

    QStringList m_patterns;
    FolderTable& m_folders;
    std::vector<int> m_namePatterns; // the patterns matched against names, by index
    std::vector<Place> m_places;     // the location types
    int m_trashItemsPattern = -1;    // the type of old trash items, when enabled
    // The name patterns and then the ones left off, and how exactly each names a file.
    WildcardSet m_matcher;
    std::vector<int> m_exactness;
    QSet<QByteArray> m_kept;
    QSet<QByteArray> m_keptNames; // their last names, a cheap first look
    // Entries the location types listed: a root's walk neither lists nor enters them.
    std::unordered_set<EntryIdentity, IdentityHash> m_listed;
    Receivers m_receivers;
    WalkPath m_walk;
    TrashFolderSet m_trash;
    // Other spellings of the current root, ending in "/": its real path and its path in its
    // filesystem, so that a home trash is known whatever link or bind mount leads to it.
    std::vector<QByteArray> m_rootSpellings;
    std::vector<EntryIdentity> m_roots;       // of every root given to setRoots
    std::vector<quint64> m_rootMounts;        // their mounts
    std::vector<EntryIdentity> m_walkedRoots; // of the roots walked so far
    qsizetype m_rootLength = 0;
    std::deque<Subfolders> m_subfolders;
    // The matches of the folder being listed.
    std::string m_matchNames;
    std::vector<Entry> m_matched;
    std::vector<Match> m_matches;
    std::vector<int> m_hits;
};
