#pragma once

#include "platform/fs/TrashedEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The undo of the last clean that moved entries into the trash, from the record the clean
// wrote as it went (UndoJournal, which says what the data file of the given bare name
// holds); a missing file is a clean with nothing to restore. Errors throw PlatformError
// naming the file.
namespace CleanUndo {

// What became of one entry of the last clean.
struct Result {
    QByteArray originalPath;
    bool restored = false;
    QString reason; // why not, when not restored
};

// The largest record read: a million entries of 256 bytes each.
inline constexpr qsizetype LargestRecord = qsizetype(256) << 20;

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
