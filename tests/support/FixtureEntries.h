#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QString>

// Fixture files made, read, seen as a scan sees them and removed again, by their exact
// bytes (names that are not valid UTF-8 would not survive a QString). A failure to make
// one fails the test that asked for it.
namespace FixtureEntries {

// A file at `path` holding `content`, its folders made as needed; returns the path.
QByteArray makeFile(const QByteArray& path, const QByteArray& content = "junk");
QByteArray makeFile(const QString& path, const QByteArray& content = "junk");

// A file at `path` of `size` bytes that takes no room (sparse), its folders made as needed.
QByteArray makeFileOfSize(const QByteArray& path, qint64 size);

// The folder `path` with the folders above it; returns the path.
QByteArray makeFolder(const QByteArray& path);

// A symbolic link at `path` pointing at `target`; false when it could not be made.
bool makeLink(const QByteArray& target, const QByteArray& path);

// What the file at `path` holds; empty when it cannot be read.
QByteArray readFile(const QByteArray& path);
QByteArray readFile(const QString& path);

// Whether an entry is at `path` (a link counts as itself).
bool exists(const QByteArray& path);

// The entry at `path` as a scan from the root made of its first `rootLength` bytes would
// report it now: the identities of its folder and of the entry itself (a link not followed).
// Unknown identities when it does not exist.
ScannedEntry scannedEntryOf(const QByteArray& path, qsizetype rootLength);

// The entry at `path` as a walk from the root made of its first `rootLength` bytes would
// report it now: its root and every folder down to it added to `folders`, its kind, size,
// last write and identity as the file system has them (gone when it does not exist).
FoundEntry foundEntryOf(const QByteArray& path, qsizetype rootLength, FolderTable& folders);

// Removes a fixture folder with everything in it, never following a link, however deep.
void removeTree(const QByteArray& path);

// A folder held open for the test's span, as the delete hands one over.
class OpenedFolder final {
public:
    explicit OpenedFolder(const QByteArray& path);
    ~OpenedFolder();
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    operator int() const { return m_fd; }

private:
    int m_fd;
};

} // namespace FixtureEntries
