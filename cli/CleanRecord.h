#pragma once

#include <QtGlobal>

// Records a clean as the window records a completed delete: the time and the totals of
// the files removed in config.ini [Overview] ("0  KB  [0 MB ]" forms), and a history row
// "[Quick Clean]" or "[Deep Clean]" with the size text, saved to scanhistoryfile at once
// with the history length of config.ini, all under the data folder's lock (DataFileLock).
// Throws PlatformError naming a file it cannot read or write.
void RecordClean(bool deepClean, qint64 removedCount, qint64 removedKiB);

// Reads scanhistoryfile as the record will, so a clean never starts when its record would
// fail on reading. Throws PlatformError naming the file.
void CheckHistoryReadable();
