#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// The folders from a root down to an entry, held open one relative to the previous: the way
// a delete reaches the folder a scan listed without ever following a link that someone put
// in its way meanwhile. The folders opened for one entry are kept for the next, so the rows
// of one folder, and of its neighbours, cost no further opens.
class FolderChain final {
    Q_DISABLE_COPY_MOVE(FolderChain)

public:
    FolderChain() = default;
    ~FolderChain();

    // Opens the root by its path (a link given as the root is followed, as the walk does),
    // then each of `folders` inside the previous one, never through a link. Returns the last
    // folder's descriptor, owned by the chain and valid until the next call; -1 with errno
    // set when a step fails (ELOOP or ENOTDIR: a link or a file stands where a folder was).
    int open(const QByteArray& root, const std::vector<QByteArrayView>& folders);

    // The identity of the folder open() returned last, taken when it was opened: a
    // descriptor keeps naming the same folder, however it is renamed meanwhile.
    EntryIdentity identity() const;

    // Closes every folder; the next open() starts from the root again.
    void close();

private:
    struct Level {
        QByteArray name;
        int fd = -1; // -1: closed to stay within the open-file limit
        EntryIdentity identity;
    };
    bool openLevel(size_t index);
    void closeLevelsAbove(size_t index);

    QByteArray m_root;
    int m_rootFd = -1;
    EntryIdentity m_rootIdentity;
    std::vector<Level> m_levels;
};
