#pragma once

#include "engine/clean/CleanResult.h"
#include "settings/ScanHistory.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The one record of a clean, the window's and the command line's alike.
namespace CleanRecord {

// The history row's report after "[Quick Clean]" or "[Deep Clean]", in the stored form
// (StoredTotals::splitText): " 22 MB moved to the trash", " 3 KB freed", both, or
// " nothing removed".
QString historyReport(const CleanTally& tally);

// Records a clean of the kind "Quick Clean" or "Deep Clean": in config.ini [Overview] the
// time, the totals ("0  KB  [0 MB ]" forms) and the freed and moved split, and a history row
// appended to `history` (the undo was recorded as the entries moved: UndoJournal). The row is added even
// when a file refused its part, as the files are gone either way. Returns why a file could
// not take its part, empty when all did.
QString record(const QString& kind, const CleanTally& tally, QList<HistoryRow>& history);

// Records as above for the command line, under the data folder's lock for the whole record:
// the history file is read, given the row and saved at once with the history length of
// config.ini. Throws PlatformError naming a file it cannot read or write.
void recordInHistoryFile(const QString& kind, const CleanTally& tally);

// What the undo of the last clean (restore --last, "Restore the last clean") adds to its
// report when that clean freed something: "The last clean deleted 3.0 KiB for good, which
// cannot be restored (caches always go for good: in the trash they would free nothing)."
// Empty when it freed nothing, or config.ini does not say (no clean yet, one of an older version, a
// file it cannot read).
QString notRestorableNote();

// Checks, before anything moves, that the data folder can take this clean's record: its
// lock can be had, and the settings, the history and the undo record are files the record
// may read and replace (GuardedFile) in a folder it may write. A clean that could not be
// recorded does not start. Throws PlatformError naming the file.
void checkRecordable();

} // namespace CleanRecord
