#pragma once

#include "engine/scan/ScanType.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// How the entries listed under one junk-file type are removed, whatever else the clean
// says: taken once from the type (TypeRemovalOf) and handed with each entry to the one
// removal of the window and the command line (ListedEntryRemoval).
enum class TypeRemoval : quint8 {
    // Into the trash or for good, as the delete mode says.
    AsTheModeSays,
    // For good in either mode: a cache moved to the trash frees nothing and is never
    // restored (ScanType::isCache).
    Cache,
    // For good, with its .trashinfo (OldTrashItems): the trash moved into the trash frees
    // nothing either.
    OldTrashItem,
    // For good: a system clean has no trash to move into (SystemTypes).
    SystemEntry,
};

TypeRemoval TypeRemovalOf(const ScanType& type);

// Whether an entry of such a type goes into the trash in a clean whose delete mode says
// `modeToTrash`; when not, it is deleted for good and frees its bytes at once.
inline bool MovesToTrash(TypeRemoval removal, bool modeToTrash)
{
    return modeToTrash && removal == TypeRemoval::AsTheModeSays;
}

// What each type of a list asks, in the list's order.
std::vector<TypeRemoval> TypeRemovalsOf(const QList<ScanType>& types);
std::vector<TypeRemoval> TypeRemovalsOf(const QStringList& filters);
