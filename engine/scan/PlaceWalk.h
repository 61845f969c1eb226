#pragma once

#include "engine/results/FolderTable.h"
#include "engine/scan/ListingRule.h"
#include "engine/scan/LocationType.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <vector>

class OpenFolder;
class RootWalk;
class ScanExclusions;
class TrashFolderSet;
struct ScanReceivers;

// Where a scan looks for location types: all their places, or only those on the mount of a
// root (the drives of a Deep Clean).
enum class ScanPlaces { All, OnTheRoots };

// The walk of the places a scan knows by where they lie, not by their names: each location
// type (LocationType) is walked where its place lies, part by part, and what its last part
// matches is listed by the listing walk (RootWalk); so are the cache homes and the Chromium
// engine's caches, from the places they lie in. The user's trash folders are listed when the
// type of old trash items (OldTrashItems) is enabled. What it lists is marked in the
// exclusions, so that no root's walk lists it again nor walks into it.
//
// The more exact a place, the sooner it is walked: where two reach one entry, it is listed
// once, under the type that names it more exactly, and the other lists what else is there.
class PlaceWalk final {
public:
    // The table, exclusions, receivers and listing walk must outlive the walk.
    PlaceWalk(FolderTable& folders, ScanExclusions& exclusions, const ScanReceivers& receivers,
              RootWalk& listing);

    // The location type of the scan's pattern `pattern`. Its last part is listed by a rule of
    // `kind`: PlacePart, PlaceTree, CacheHome or Chromium; entries last written at or after
    // `youngSince` (seconds since the epoch) are too young to list.
    void addPlace(LocationType type, int pattern,
                  ListingRule::Kind kind = ListingRule::Kind::PlacePart,
                  std::optional<qint64> youngSince = std::nullopt);
    // The scan's pattern of old trash items.
    void setTrashItemsPattern(int pattern) { m_trashItemsPattern = pattern; }

    void walk(ScanPlaces which);

private:
    struct Place {
        LocationType type;
        int pattern;
        ListingRule::Kind kind;
        std::optional<qint64> youngSince = std::nullopt;
    };
    void walkPlace(const Place& place, ScanPlaces which,
                   std::map<quint64, TrashFolderSet>& trashOfMount);
    bool walkParts(const Place& place, const TrashFolderSet& trash, OpenFolder folder,
                   FolderTable::Index index, QByteArray& path, int part);
    // One verified step on the way to a place: the folder `name` of `folder` (at `path`).
    // The folder whose entries are listed (`listedHere`) may be a mount point of its own, a
    // cache home on a tmpfs, say. A folder of a plain name that is there but cannot be
    // stepped into is said, with the reason.
    OpenFolder stepTowards(const OpenFolder& folder, const QByteArray& path, std::string_view name,
                           const EntryIdentity& expected, bool listedHere, bool plainName) const;
    // The folder reached by that step in the table: a folder of the mount above, or a root.
    FolderTable::Index addStep(FolderTable::Index parent, const OpenFolder& from,
                               const QByteArray& path, const QByteArray& name,
                               const OpenFolder& to);

    FolderTable& m_folders;
    ScanExclusions& m_exclusions;
    const ScanReceivers& m_receivers;
    RootWalk& m_listing;
    std::vector<Place> m_places;
    int m_trashItemsPattern = -1; // the type of old trash items, when enabled
};
