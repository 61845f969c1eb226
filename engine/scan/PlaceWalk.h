#pragma once

#include "engine/results/FolderTable.h"
#include "engine/scan/LocationType.h"

#include <QByteArray>

#include <map>
#include <vector>

class OpenFolder;
class ScanExclusions;
class TrashFolderSet;
struct ScanReceivers;

// Where a scan looks for location types: all their places, or only those on the mount of a
// root (the drives of a Deep Clean).
enum class ScanPlaces { All, OnTheRoots };

// The walk of the places a scan knows by where they lie, not by their names: each location
// type (LocationType) is walked where its place lies, part by part, and the user's trash
// folders are listed when the type of old trash items (OldTrashItems) is enabled. What it
// lists is marked in the exclusions, so that no root's walk lists it again nor walks into it.
class PlaceWalk final {
public:
    // The table, exclusions and receivers must outlive the walk.
    PlaceWalk(FolderTable& folders, ScanExclusions& exclusions, const ScanReceivers& receivers);

    // The location type of the scan's pattern `pattern`.
    void addPlace(LocationType type, int pattern);
    // The scan's pattern of old trash items.
    void setTrashItemsPattern(int pattern) { m_trashItemsPattern = pattern; }

    void walk(ScanPlaces which);

private:
    struct Place {
        LocationType type;
        int pattern;
    };
    void walkPlace(const Place& place, ScanPlaces which,
                   std::map<quint64, TrashFolderSet>& trashOfMount);
    bool walkParts(const Place& place, const TrashFolderSet& trash, const OpenFolder& folder,
                   FolderTable::Index index, QByteArray& path, int part);

    FolderTable& m_folders;
    ScanExclusions& m_exclusions;
    const ScanReceivers& m_receivers;
    std::vector<Place> m_places;
    int m_trashItemsPattern = -1; // the type of old trash items, when enabled
};
