#pragma once

#include "engine/ScanReport.h"
#include "platform/WildcardSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class OpenFolder;

// The walk of a scan, on whatever thread runs it: depth-first and pre-order, each folder
// announced, then its matches reported pattern by pattern from the last pattern to the
// first, then its subfolders walked in listing order. Every entry whose name matches is
// reported once per matching pattern, folders included (size 0, no date). Links are never
// followed into, and the walk stays on the filesystem of its root; a folder that cannot be
// read has no entries.
//
// Each folder is read once: its names are matched against every pattern as they are read,
// and only the matches and the subfolders are kept, in listing order, to be reported in the
// order the per-pattern searches of the classic walk produce.
class FolderScan final {
public:
    struct Receivers {
        // Asked on entering each folder, before each pattern, after each entry and before
        // the subfolders; false ends the walk. It may hold the walk (pause).
        std::function<bool()> carryOn;
        std::function<void(const QString& directory)> enterDirectory;
        std::function<void(ScanReport report)> reportMatch;
    };

    FolderScan(const QStringList& patterns, Receivers receivers);
    ~FolderScan();

    // Walks the folder whose path (ending in "/") is `root`.
    void ScanRoot(const QString& root);

private:
    struct Match {
        int pattern;
        int entry;
    };
    struct Entry {
        qsizetype nameStart;
        int nameLength;
        bool isFolder;
    };
    // What one folder's listing left to do; kept per depth to reuse the memory.
    struct Listing {
        std::string names;
        std::vector<Entry> matched;
        std::vector<Match> matches;
        std::vector<Entry> subfolders;
    };

    void ScanDirectory(const OpenFolder& folder, size_t depth);
    void readListing(const OpenFolder& folder, Listing& listing);
    void reportMatches(const OpenFolder& folder, const QString& directory, const Listing& listing);
    const QString& noDateText();

    QStringList m_patterns;
    WildcardSet m_matcher;
    Receivers m_receivers;
    QByteArray m_path; // the folder being walked, ending in "/"
    std::deque<Listing> m_listings;
    std::vector<int> m_hits;
    QString m_noDate;
};
