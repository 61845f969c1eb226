#pragma once

#include <QString>

// One running instance per user: an exclusive flock() on a lock file of the given name in
// the private runtime folder ($XDG_RUNTIME_DIR), or, without one, on a per-user file in the
// temporary folder opened without following links, so no other user can take over or
// redirect it. The kernel drops the lock when the process ends, crash included.
class SingleInstanceLock final {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Another process holds the lock. When the lock file cannot be made or locked this
    // process runs as if it were the first.
    bool heldElsewhere() const { return m_heldElsewhere; }

    // Where the lock file of that name lives for this user.
    static QString lockFilePath(const QString& name);
    // Where the running instance listens for a second start: a socket of that name beside the
    // lock file in the private runtime folder, or, without one, in a per-user folder of mode
    // 0700 in the temporary folder, made here. Only this user can reach either. Empty when no
    // such private folder can be had.
    static QString requestSocketPath(const QString& name);

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
};
