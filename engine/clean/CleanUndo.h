#pragma once

#include "platform/fs/TrashedEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The undo of the last clean that moved entries into the trash. The data file of the given
// bare name holds, for each entry that clean put into the trash, three records: the trash
// folder, the entry's name in its files/ and the original path, exact bytes each ended by a
// NUL byte, the one byte no path holds. It is replaced in one step under the data folder's
// lock (DataFileLock); a missing file is a clean with nothing to restore. Errors throw
// PlatformError naming the file.
namespace CleanUndo {

// What became of one entry of the last clean.
struct Result {
    QByteArray originalPath;
    bool restored = false;
    QString reason; // why not, when not restored
};

// Replaces the record by the entries of a clean; a clean that moved nothing into the trash
// leaves the record of the last one that did.
void record(const QString& fileName, const QList<TrashedEntry>& entries);
QList<TrashedEntry> read(const QString& fileName);

// Whether an entry of the last clean still lies in the trash, so that a restore has
// something to do.
bool canRestore(const QString& fileName);

// Puts every entry of the last clean that is still in the trash back where it was, the
// last one moved first (a folder before the entries put back into it); the results in the
// clean's order.
QList<Result> restore(const QString& fileName);

// What the user is told: how many went back, and each entry that did not, with its reason.
QString report(const QList<Result>& results);

} // namespace CleanUndo
