/*
 * Works out the rule for a subfolder from the rule of the folder above it, or gives none when that
 * rule does not reach into it.
 */
#include "engine/scan/ListingRule.h"

#include "engine/scan/CrashFolders.h"

std::optional<ListingRule> ListingRule::into(std::string_view name) const
{
    ListingRule deeper = *this;
    // Lowers the copy only: a rule with depthLeft 1 hands down 0, and a Chromium search ends
    // there.
    --deeper.depthLeft;
    switch (kind) {
    case Kind::Names:
    case Kind::PlaceTree:
        return *this;
    case Kind::Chromium:
        if (depthLeft > 0)
            return deeper;
        return std::nullopt;
    case Kind::CrashSearch:
        // Names are tested before the depth, so a crash folder is still accepted at depthLeft 0.
        if (CrashFolders::isCrashFolder(name))
            return ListingRule{Kind::CrashFolder, pattern};
        if (CrashFolders::isMinidumps(name))
            return opened(pattern, false);
        if (depthLeft > 0)
            return deeper;
        return std::nullopt;
    case Kind::CrashFolder:
        if (CrashFolders::isReportFolder(name))
            return opened(pattern, false);
        return std::nullopt;
    case Kind::Everything:
    case Kind::PlacePart:
    case Kind::CacheHome:
        return std::nullopt;
    }
    return std::nullopt;
}
