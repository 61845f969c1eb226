#pragma once

#include <QString>

// One running instance per user: an exclusive flock() on a lock file of the given name in a
// folder only this user may enter. That is the private runtime folder ($XDG_RUNTIME_DIR), or,
// without one, a folder of mode 0700 that the program makes for itself in the temporary
// folder and checks once made, as another user may have put something of that name there
// first. The kernel drops the lock when the process ends, crash included.
class SingleInstanceLock final {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Another process holds the lock. When the lock file cannot be made or locked this
    // process runs as if it were the first.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // No private folder could be had: this process runs without the lock.
    bool unavailable() const { return m_unavailable; }

    // The private folder of the lock and the request socket of that name, ending in "/";
    // made when it is the one in the temporary folder. Empty when no such folder can be had.
    static QString privateFolder(const QString& name);
    // Where the lock file of that name lives for this user; empty without a private folder.
    static QString lockFilePath(const QString& name);
    // Where the running instance listens for a second start: a socket beside the lock file,
    // which only this user can reach; empty without a private folder.
    static QString requestSocketPath(const QString& name);

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
    bool m_unavailable = false;
};
