#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "platform/fs/RemovalOutcome.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class EntryDeleter;

// The junk-file type "Trash items older than 30 days": what the user put into their own trash
// more than 30 days ago. Its filter is no file name pattern but a name of its own, in
// brackets, which the walk knows and never matches against names.
namespace OldTrashItems {

inline constexpr char16_t filterText[] = u"[trash older than 30 days]";
inline constexpr int ageDays = 30;

bool isFilter(const QString& filter);

struct Receivers {
    // Asked before each trash folder and each entry; false ends the listing.
    std::function<bool()> carryOn;
    // The files/ folder of a trash about to be listed, ending in "/".
    std::function<void(const QByteArray& folder)> enterDirectory;
    // Whether the entry `name` of `folder` (ending in "/") is left off (the keep-list).
    std::function<bool(const QByteArray& folder, std::string_view name)> isKept;
    std::function<void(const FoundEntry& item)> reportItem;
};

// Lists, under `pattern`, the entries of files/ in each trash folder of the user (the home
// trash, $topdir/.Trash/$uid and $topdir/.Trash-$uid) whose .trashinfo dates their deletion
// more than 30 days before `now` (seconds since the epoch); an entry without a readable,
// well-formed, past date is not listed. A trash folder is opened as the trash code opens it
// (the user's own, writable by nobody else, no link, never made) and listed once; those at
// the top of a mount are looked for on every drive (MountTable::kindOf), or with `onMounts`
// given on those mounts only, where files/ must then lie. An entry's folder
// is the trash's files/ folder, added to `folders` as a root; a folder is one row with all
// it holds.
void list(FolderTable& folders, int pattern, const std::vector<quint64>* onMounts, qint64 now,
          const Receivers& receivers);

// Removes a listed item for good (never into the trash again) through the verified removal,
// then its .trashinfo, in the trash folder opened again and checked to be the same one.
// Not removed, with the reason, when that trash is no longer the user's own safe trash, or
// when the item is no longer what the scan saw: a folder that gained or lost an entry since
// (its last-write time, `modifiedSeconds` when listed, moved on) stays with what it holds.
RemovalOutcome remove(EntryDeleter& deleter, const ScannedEntry& item,
                      std::optional<qint64> modifiedSeconds);

} // namespace OldTrashItems
