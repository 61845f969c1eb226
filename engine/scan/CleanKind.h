#pragma once

#include "engine/scan/FolderScan.h"

#include <QString>

// The two cleans: a Quick Clean looks in the Quick Clean folders and at every location type;
// a Deep Clean looks on the drives the user ticked and at the location types on them.
enum class CleanKind { Quick, Deep };

// "Quick Clean" or "Deep Clean", as the history and the overview name a clean.
inline QString CleanKindName(CleanKind kind)
{
    return kind == CleanKind::Quick ? QStringLiteral("Quick Clean") : QStringLiteral("Deep Clean");
}

// Which location types a clean of this kind walks.
inline FolderScan::Places LocationPlacesOf(CleanKind kind)
{
    return kind == CleanKind::Quick ? FolderScan::Places::All : FolderScan::Places::OnTheRoots;
}
