#include "platform/FileRemoval.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrashContents.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// File names are bytes here: a name that is not valid UTF-8 would not survive a QString.
QByteArray makeFile(const QByteArray& path, const QByteArray& content = "junk")
{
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

QByteArray folder(const char* name)
{
    return QFile::encodeName(TestEnvironment::makeFolder(QString::fromLatin1(name)));
}

TEST(FileRemovalTest, TrashTakesExactlyTheNamedFileAndKeepsItRestorable)
{
    const QByteArray base = folder("trash");
    // A name that is not valid UTF-8 beside the name it reads as.
    const QByteArray exact = makeFile(base + "/junk\xff.tmp");
    const QByteArray lookalike = makeFile(base + "/junk\xef\xbf\xbd.tmp");
    const QByteArray plainFolder = base + "/cache";
    QDir().mkpath(QFile::decodeName(plainFolder + "/inner"));

    EXPECT_TRUE(FileRemoval::moveToTrash(exact));
    EXPECT_TRUE(FileRemoval::moveToTrash(plainFolder));

    EXPECT_FALSE(exists(exact));
    EXPECT_TRUE(isInTrash(exact));
    EXPECT_TRUE(exists(lookalike));
    EXPECT_FALSE(isInTrash(lookalike));
    EXPECT_FALSE(exists(plainFolder));
    EXPECT_TRUE(isInTrash(plainFolder));
    ::unlink(lookalike.constData());
    emptyTrash();
}

TEST(FileRemovalTest, ARefusedTrashSaysWhyAndLeavesTheFile)
{
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    const QString aside = trash + QStringLiteral(".aside");
    QDir().rename(trash, aside);
    makeFile(QFile::encodeName(trash), "not a folder");
    const QByteArray file = makeFile(folder("refused") + "/report.tmp");

    QString why;
    const bool trashed = FileRemoval::moveToTrash(file, &why);

    QFile::remove(trash);
    QDir().rename(aside, trash);
    EXPECT_FALSE(trashed);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(exists(file));
}

TEST(FileRemovalTest, PermanentRemovalTakesTheFolderButNeverFollowsALink)
{
    const QByteArray outside = folder("outside");
    const QByteArray kept = makeFile(outside + "/keep.txt");
    const QByteArray doomed = folder("doomed");
    QDir().mkpath(QFile::decodeName(doomed + "/a/b"));
    makeFile(doomed + "/a/b/deep.tmp");
    makeFile(doomed + "/name\xfe"); // not valid UTF-8
    QFile::link(QFile::decodeName(outside), QFile::decodeName(doomed + "/a/to-outside"));
    QFile::link(QFile::decodeName(kept), QFile::decodeName(doomed + "/keep-link"));
    const QByteArray link = folder("links") + "/to-outside";
    QFile::link(QFile::decodeName(outside), QFile::decodeName(link));

    EXPECT_TRUE(FileRemoval::removePermanently(doomed));
    EXPECT_TRUE(FileRemoval::removePermanently(link));

    EXPECT_FALSE(exists(doomed));
    EXPECT_FALSE(exists(link));
    EXPECT_TRUE(exists(kept));
    EXPECT_FALSE(isInTrash(doomed));
}

TEST(FileRemovalTest, RemovingWhatIsGoneFailsWithTheReason)
{
    const QByteArray gone = folder("gone") + "/never-there.tmp";
    QString trashWhy;
    QString removeWhy;
    EXPECT_FALSE(FileRemoval::moveToTrash(gone, &trashWhy));
    EXPECT_FALSE(FileRemoval::removePermanently(gone, &removeWhy));
    EXPECT_FALSE(trashWhy.isEmpty());
    EXPECT_FALSE(removeWhy.isEmpty());
}

} // namespace
