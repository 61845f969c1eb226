/*
 * Builds, reads and removes real files, folders and links for tests, and describes them as the
 * scan's entry types. Paths stay raw bytes down to the system calls; the QString overloads only
 * encode and forward. Files are made through one helper that creates the parent folders first.
 * Failures while making them are recorded as test expectations without stopping the test, so a
 * returned path does not prove that the entry exists.
 */
#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

EntryIdentity identityOf(const QByteArray& path, bool followLink)
{
    struct stat info {};
    const int result =
        followLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    // A failed stat gives a default identity, so a missing entry can still be described.
    return result == 0 ? EntryIdentity{quint64(info.st_dev), quint64(info.st_ino)}
                       : EntryIdentity{};
}

// Opens the file at `path` for writing, emptied, its folders made as needed.
int createFile(const QByteArray& path)
{
    FixtureEntries::makeFolder(path.left(path.lastIndexOf('/')));
    // The mode applies only to a newly created file, subject to the umask; an existing one is
    // emptied and keeps its permissions.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0) << path.constData();
    return fd;
}

} // namespace

namespace FixtureEntries {

QByteArray makeFile(const QByteArray& path, const QByteArray& content)
{
    const int fd = createFile(path);
    if (fd >= 0) {
        EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size())
            << path.constData();
        ::close(fd);
    }
    return path;
}

QByteArray makeFile(const QString& path, const QByteArray& content)
{
    return makeFile(QFile::encodeName(path), content);
}

QByteArray makeFileOfSize(const QByteArray& path, qint64 size)
{
    const int fd = createFile(path);
    if (fd >= 0) {
        // Sets the length without writing data, so large sizes are cheap and the content reads as
        // zeros.
        EXPECT_EQ(::ftruncate(fd, off_t(size)), 0) << path.constData();
        ::close(fd);
    }
    return path;
}

QByteArray makeFolder(const QByteArray& path)
{
    // Folder by folder, by their bytes: QDir would decode a name that is not UTF-8 lossily.
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.left(slash);
        if (::mkdir(folder.constData(), 0755) != 0 && errno != EEXIST) {
            ADD_FAILURE() << folder.constData() << ": " << std::strerror(errno);
            break;
        }
        if (slash < 0)
            break;
    }
    struct stat status {};
    // EEXIST also arises when a plain file has the name, so the result is checked to be a folder.
    EXPECT_TRUE(::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        << path.constData();
    return path;
}

bool makeLink(const QByteArray& target, const QByteArray& path)
{
    return ::symlink(target.constData(), path.constData()) == 0;
}

QByteArray readFile(const QByteArray& path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened reads as empty, which callers cannot tell from an empty file by
    // comparing content.
    if (fd < 0)
        return content;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

QByteArray readFile(const QString& path)
{
    return readFile(QFile::encodeName(path));
}

bool exists(const QByteArray& path)
{
    struct stat info {};
    // lstat looks at the link itself, so a dangling link exists too.
    return ::lstat(path.constData(), &info) == 0;
}

ScannedEntry scannedEntryOf(const QByteArray& path, qsizetype rootLength)
{
    QByteArray entry = path;
    // Without its trailing slashes, "/r/a/" gives the entry "/r/a" in the folder "/r/"; the
    // returned path keeps them.
    while (entry.size() > 1 && entry.endsWith('/'))
        entry.chop(1);
    const QByteArray folder = entry.left(entry.lastIndexOf('/') + 1);
    // The scan opens its root following a link, every folder below it not.
    return {path, rootLength, identityOf(folder, true), identityOf(entry, false)};
}

FoundEntry foundEntryOf(const QByteArray& path, qsizetype rootLength, FolderTable& folders)
{
    // The root length includes the trailing slash: "/r/a/b" with 3 splits into the root "/r/" and
    // the parts "a" and "b".
    const QByteArray root = path.left(rootLength);
    FolderTable::Index folder = folders.addRoot(root, identityOf(root, true));
    QByteArrayList parts = path.mid(rootLength).split('/');
    while (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    QByteArray at = root;
    // Registers every part but the last, parent before child, since each folder is added under the
    // index of the one before.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        at += parts[i] + '/';
        folder = folders.addFolder(folder, parts[i], identityOf(at, false));
    }
    FoundEntry entry;
    entry.folder = folder;
    entry.name = parts.last();
    struct stat info {};
    // A missing entry keeps its folder and name, with the other fields left at their defaults.
    if (::lstat(QByteArray(at + entry.name).constData(), &info) != 0)
        return entry;
    entry.identity = {quint64(info.st_dev), quint64(info.st_ino)};
    entry.kind = S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::File;
    entry.size = S_ISDIR(info.st_mode) ? 0 : qint64(info.st_size);
    entry.modifiedSeconds = qint64(info.st_mtim.tv_sec);
    return entry;
}

void removeTree(const QByteArray& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
    // The standard library's removal holds a descriptor per level and names entries by their
    // whole path: a tree deeper than the open-file limit or PATH_MAX stays. GNU rm takes it.
    if (exists(path)) {
        QProcess rm;
        // "--" keeps a path that starts with a dash from being read as an option.
        rm.start(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--one-file-system"),
                                        QStringLiteral("--"), QFile::decodeName(path)});
        EXPECT_TRUE(rm.waitForFinished(-1)) << path.constData();
    }
}

OpenedFolder::OpenedFolder(const QByteArray& path)
    : m_fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    EXPECT_GE(m_fd, 0) << path.constData();
}

OpenedFolder::~OpenedFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace FixtureEntries
