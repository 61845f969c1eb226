#pragma once

#include <QtGlobal>

#include <optional>
#include <string_view>

class LocationType;

// Which entries of a folder a walk lists, and under which pattern; a listed folder is one
// row with all it holds, unless it cannot be (it holds a kept entry or one listed already,
// or is younger than the age limit), when it is opened and what it holds is listed under the
// same pattern, entry by entry, by the same rule.
struct ListingRule {
    enum class Kind : unsigned char {
        Names,       // those the name patterns match; the walk goes into the other folders
        Everything,  // all of them, under `pattern`: what a listed folder opened holds
        PlacePart,   // those matching the last part of the location type `place`
        PlaceTree,   // PlacePart at every depth; the walk goes into the other folders
        CacheHome,   // PlacePart in a cache home: costly caches marked, the cleaner's own left
        Chromium,    // the Chromium engine's caches, the walk going `depthLeft` folders deeper
        CrashSearch, // none; the walk goes into crash folders, `depthLeft` folders deep
        CrashFolder, // none; the walk goes into the folders of the reports (CrashFolders)
    };

    Kind kind = Kind::Names;
    int pattern = -1;
    const LocationType* place = nullptr;
    int depthLeft = 0;
    bool costlyToFetch = false; // inherited by what an opened folder holds
    // Entries last written at or after this moment (seconds since the epoch) are too young
    // for this rule to list; inherited too.
    std::optional<qint64> youngSince = std::nullopt;

    // The rule in the folder `name` that this rule does not list, when the walk goes into it.
    std::optional<ListingRule> into(std::string_view name) const;
    // The rule in a folder this rule listed but had to open: everything in it, alike.
    ListingRule opened(int openedPattern, bool costly) const
    {
        return {Kind::Everything, openedPattern, nullptr, 0, costly, youngSince};
    }
};
