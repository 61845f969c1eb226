#pragma once

#include "engine/scan/NamePatterns.h"
#include "engine/scan/PlaceWalk.h"
#include "engine/scan/RootWalk.h"
#include "engine/scan/ScanExclusions.h"
#include "engine/scan/ScanReceivers.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace SystemTypes {
struct Type;
}

// The walks of a scan, on whatever thread runs them, over one set of exclusions. Every entry
// whose name matches is reported once, under the last enabled pattern that matches it; a
// matching folder is one entry with all it holds (RootWalk). A pattern with a "/" is a
// location type (LocationType): it is not matched against names but walked where it lies
// (PlaceWalk), before the roots; so is the type of old trash items (OldTrashItems), listed
// from the user's own trash folders, and an entry either lists is neither listed again nor
// walked into by a root's walk. A name that a pattern left off (setOffTypes) names more
// exactly than every enabled pattern matching it is not listed (NamePatterns), and neither is
// anything kept (setKept), a trash folder of any user, nor its contents (ScanExclusions).
//
// A match is reported as a typed entry whose folder is an index into the given FolderTable.
// A folder is added there (after the folders above it) just before its first match: the
// table holds the folders that hold matches and those above them, each once.
class FolderScan final {
public:
    using Receivers = ScanReceivers;
    using Places = ScanPlaces;

    // A walk for the enabled `types`; a match's pattern is an index into them. The table
    // must outlive the walk.
    FolderScan(const QList<ScanType>& types, FolderTable& folders, Receivers receivers);
    // The same with a budget of open folders of its own, as tests need.
    FolderScan(const QList<ScanType>& types, FolderTable& folders, Receivers receivers,
               std::size_t openBudget);
    // A walk for enabled types of these filters.
    FolderScan(const QStringList& filters, FolderTable& folders, Receivers receivers);
    FolderScan(const QStringList& filters, FolderTable& folders, Receivers receivers,
               std::size_t openBudget);
    ~FolderScan();

    // The types the user left off (NamePatterns).
    void setOffTypes(const QList<ScanType>& off);
    // Exact paths (no final "/") of entries never listed nor walked into: the keep-list.
    void setKept(const QList<QByteArray>& paths);
    // Entries last written at or after this moment (seconds since the epoch) are too young to
    // list; a folder that holds one is opened, and what in it is older is listed.
    void setYoungSince(std::optional<qint64> seconds);

    // The folder the system types' places lie below (SystemTypes): "/" unless told, a
    // system image's folder for a clean of the image. Call it before ScanLocations.
    void setSystemRoot(QByteArray root) { m_systemRoot = std::move(root); }

    // The roots the caller is about to walk one after the other. Each entry is then listed
    // once: a root that is the same folder as one walked before is passed by, and a walk
    // does not enter a folder that is another of these roots, which its own walk covers.
    void setRoots(const QStringList& roots);
    void setRoots(const QByteArrayList& roots);

    // Walks the places of the location types among the patterns, and the user's trash
    // folders when the type of old trash items is among them: all of them, or only those on
    // the mount of a root given to setRoots (the drives of a Deep Clean). Call it before
    // walking the roots.
    void ScanLocations(Places which);

    // Walks the folder whose path (ending in "/") is `root`.
    void ScanRoot(const QString& root);
    // The same for a root given as its exact bytes, which need not be text.
    void ScanRoot(QByteArray path);

private:
    Receivers m_receivers;
    ScanExclusions m_exclusions;
    NamePatterns m_names;
    RootWalk m_roots; // before the places, which list through it
    PlaceWalk m_places;
    // The system types among the patterns, with their patterns.
    std::vector<std::pair<int, const SystemTypes::Type*>> m_systemTypes;
    QByteArray m_systemRoot = "/";
};
