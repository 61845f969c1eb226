#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QString>

#include <optional>

// One junk file a scan found, with what the command line shows of it.
struct FoundFile {
    ScannedEntry entry; // entry.path holds the exact bytes
    QString pattern;    // the include filter that matched, as written in scandisk
    qint64 size = 0;    // 0 for a folder
    // Last modification, seconds since the epoch; none for a vanished entry.
    std::optional<qint64> modified;
};
