#pragma once

#include "engine/scan/FolderScan.h"

#include <QString>

// The cleans: a Quick Clean looks in the Quick Clean folders and at every location type;
// a Deep Clean looks on the drives the user ticked and at the location types on them; a
// system clean looks at the system types only (SystemTypes).
enum class CleanKind { Quick, Deep, System };

// "Quick Clean", "Deep Clean" or "System Clean", as the history and the overview name a
// clean.
inline QString CleanKindName(CleanKind kind)
{
    switch (kind) {
    case CleanKind::Quick:
        return QStringLiteral("Quick Clean");
    case CleanKind::Deep:
        return QStringLiteral("Deep Clean");
    case CleanKind::System:
        return QStringLiteral("System Clean");
    }
    return {};
}

// Which location types a clean of this kind walks.
inline FolderScan::Places LocationPlacesOf(CleanKind kind)
{
    return kind == CleanKind::Deep ? FolderScan::Places::OnTheRoots : FolderScan::Places::All;
}
