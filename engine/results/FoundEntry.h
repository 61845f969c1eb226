#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// What the walk could tell of an entry: a folder (a real one, never a link to one), anything
// else that is removed as a file is (files, links, pipes, sockets), or gone before the walk
// could look at it.
enum class EntryKind : quint8 { File, Folder, Gone };

// One match of a scan as the walk gives it: typed, with no text made for it. Its folder is a
// reference into the scan's FolderTable, so the path is not repeated for every match; the
// full path is put together only where one entry needs it.
struct FoundEntry {
    quint32 folder = 0;     // the folder holding it, in the scan's FolderTable
    QByteArray name;        // exact bytes, as the file system spells them
    EntryIdentity identity; // unknown when gone
    EntryKind kind = EntryKind::Gone;
    qint64 size = 0; // bytes; 0 for a folder and for a gone entry
    // Last write, seconds since the epoch (UTC), a folder's own included; set unless gone.
    std::optional<qint64> modifiedSeconds;
    int pattern = 0; // the index of the include filter that matched, in the scan's list
    // A cache that takes long or costs money to fetch again (a model hub, a browser that test
    // tools download): listed, but not ticked, and never taken unasked (CostlyCaches).
    bool costlyToFetch = false;
};
