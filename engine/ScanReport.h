#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the scan worker tells its owner about one match, and once more at the end.
struct ScanReport {
    // True in the final report; a match report carries the stop flag as it stood when the
    // report reached the owner.
    bool Finished = false;
    QString CurrentDirectory;
    // Directory of the match, ending in "/"; Directory + FileName is the full path.
    QString Directory;
    QString FileName;
    // The include filter that matched, as written in scandisk.
    QString ScanType;
    QString DateModified;
    qint64 Size = 0;
    // Last write of the entry, seconds since the epoch (UTC); none when it vanished. The
    // command line prints and filters by it.
    std::optional<qint64> ModifiedSeconds;
    // Directory + FileName as the file system spells it. The texts above are for showing
    // and may have lost bytes of a name that is not valid UTF-8; this never has.
    QByteArray ExactPath;
    // Leading bytes of ExactPath that are the root the walk started from.
    qsizetype RootLength = 0;
    // The folder holding the match and the match itself, as the walk saw them.
    EntryIdentity FolderIdentity;
    EntryIdentity Identity;
};
