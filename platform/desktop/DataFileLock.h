#pragma once

#include <QString>
#include <QtGlobal>

// Holds the data folder's advisory lock for one read-modify-write of its files, so that the
// window, command-line runs and the scheduled clean never lose each other's changes: an
// exclusive flock() on the lock file of DataFiles.h in the data folder, created private
// and opened without following a link. Another process waits until it is released; the
// kernel releases it when a process ends, crash included. Within a process it may be taken
// again while held (a clean's record writes config.ini and the history under one lock),
// and threads take turns. Readers need no lock: every write replaces a file atomically.
class DataFileLock final {
    Q_DISABLE_COPY_MOVE(DataFileLock)

public:
    // Waits for the lock. Throws PlatformError naming the lock file when it cannot be made
    // or locked.
    DataFileLock();
    ~DataFileLock();
};
