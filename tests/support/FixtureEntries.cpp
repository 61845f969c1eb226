#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
    return result == 0 ? EntryIdentity{quint64(info.st_dev), quint64(info.st_ino)}
                       : EntryIdentity{};
}

} // namespace

namespace FixtureEntries {

QByteArray makeFile(const QByteArray& path, const QByteArray& content)
{
    QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0) << path.constData();
    EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
    return path;
}

bool exists(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

ScannedEntry scannedEntryOf(const QByteArray& path, qsizetype rootLength)
{
    QByteArray entry = path;
    while (entry.size() > 1 && entry.endsWith('/'))
        entry.chop(1);
    const QByteArray folder = entry.left(entry.lastIndexOf('/') + 1);
    // The scan opens its root following a link, every folder below it not.
    return {path, rootLength, identityOf(folder, true), identityOf(entry, false)};
}

void removeTree(const QByteArray& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
}

} // namespace FixtureEntries
