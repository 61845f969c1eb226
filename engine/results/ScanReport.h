#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"

#include <QByteArray>
#include <QString>

#include <memory>

// What the scan worker tells its owner about one match, and once more at the end.
struct ScanReport {
    // True in the final report; a match report carries the stop flag as it stood when the
    // report reached the owner.
    bool Finished = false;
    // The match, typed; the final report repeats the last match's.
    FoundEntry Entry;
    // The include filter that matched, as written in scandisk.
    QString ScanType;
    // The table Entry.folder refers to.
    std::shared_ptr<const FolderTable> Folders;

    // The full path, exact bytes.
    QByteArray path() const { return Folders->entryPath(Entry.folder, Entry.name); }
    // The name and the folder (ending in "/") as texts, for showing.
    QString fileName() const;
    QString directory() const;
};
