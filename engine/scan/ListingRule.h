#pragma once

class LocationType;

// Which entries of a folder a walk lists, and under which pattern; a listed folder is one
// row with all it holds, unless it cannot be (it holds a kept entry or one listed already,
// or is younger than the age limit), when it is opened and what it holds is listed under the
// same pattern, entry by entry, by the same rule.
struct ListingRule {
    enum class Kind : unsigned char {
        Names,      // those the name patterns match; the walk goes into the other folders
        Everything, // all of them, under `pattern`: what a listed folder opened holds
        PlacePart,  // those matching the last part of the location type `place`
        CacheHome,  // PlacePart in a cache home: costly caches marked, the cleaner's own left
        Chromium,   // the Chromium engine's caches, the walk going `depthLeft` folders deeper
    };

    Kind kind = Kind::Names;
    int pattern = -1;
    const LocationType* place = nullptr;
    int depthLeft = 0;
    bool costlyToFetch = false; // inherited by what an opened folder holds

    // Whether the walk goes into a folder this rule does not list.
    bool walksOn() const { return kind == Kind::Names || (kind == Kind::Chromium && depthLeft > 0); }
    // The rule for a folder this rule walks into, or for one it listed and opened.
    ListingRule inside(bool opened, int openedPattern, bool costly) const
    {
        if (opened)
            return {Kind::Everything, openedPattern, nullptr, 0, costly};
        ListingRule rule = *this;
        --rule.depthLeft;
        return rule;
    }
};
