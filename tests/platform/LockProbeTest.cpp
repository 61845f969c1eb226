#include "platform/fs/LockProbe.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the probe calls the entry `name` of `folder` locked, by the identity it has now.
bool probed(const QByteArray& folder, const char* name)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    EXPECT_EQ(::fstatat(descriptor, name, &status, AT_SYMLINK_NOFOLLOW), 0) << name;
    const bool locked = LockProbe::isLocked(descriptor, name, status);
    ::close(descriptor);
    return locked;
}

// A file and a folder another process locks are locked while it holds them, and no longer
// once it has ended; a link to a locked file, a FIFO (opening one could block) and a file
// nobody locks are not.
TEST(LockProbeTest, TellsWhatAnotherProcessLocks)
{
    const QByteArray folder =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("locks")));
    const QByteArray file = FixtureEntries::makeFile(folder + "/locked.file", "data");
    const QByteArray lockedFolder = FixtureEntries::makeFolder(folder + "/locked.folder");
    FixtureEntries::makeFile(folder + "/free.file", "data");
    ASSERT_TRUE(FixtureEntries::makeLink(file, folder + "/link"));
    ASSERT_EQ(::mkfifo(QByteArray(folder + "/fifo").constData(), 0600), 0);

    QProcess holder;
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 3<\"$1\" 4<\"$2\"; flock -s 3; flock -x 4; echo held; "
                                 "exec sleep 60"),
                  QStringLiteral("sh"), QFile::decodeName(file), QFile::decodeName(lockedFolder)});
    ASSERT_TRUE(holder.waitForReadyRead(10000));

    EXPECT_TRUE(probed(folder, "locked.file"));
    EXPECT_TRUE(probed(folder, "locked.folder"));
    EXPECT_FALSE(probed(folder, "free.file"));
    EXPECT_FALSE(probed(folder, "link"));
    EXPECT_FALSE(probed(folder, "fifo"));

    holder.kill();
    holder.waitForFinished();
    EXPECT_FALSE(probed(folder, "locked.file"));
    EXPECT_FALSE(probed(folder, "locked.folder"));
}

} // namespace
