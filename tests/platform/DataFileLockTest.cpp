#include "platform/desktop/DataFileLock.h"

#include "platform/error/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DataFileLockTest : public DataFolderTest {
protected:
    QString lockFile() const { return dataFile(QStringLiteral(".lock")); }

    // Whether another open of the lock file, as another process makes, finds it locked.
    bool lockedElsewhere() const
    {
        const int fd = ::open(QFile::encodeName(lockFile()).constData(), O_RDWR | O_CLOEXEC);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0)
            ::close(fd);
        return locked;
    }
};

TEST_F(DataFileLockTest, HeldUntilTheOutermostHoldEndsInAPrivateFile)
{
    {
        const DataFileLock outer;
        {
            // A clean's record takes it again for each file: no wait on itself.
            const DataFileLock inner;
        }
        EXPECT_TRUE(lockedElsewhere());
    }
    EXPECT_FALSE(lockedElsewhere());
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DataFileLockTest, ALinkInPlaceOfTheLockFileIsRefusedAndNamed)
{
    const QString target = dataFile(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, lockFile()));
    try {
        const DataFileLock lock;
        ADD_FAILURE() << "the link was followed";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(lockFile())) << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(target));
    // The failed attempt left the process free to lock again once the link is gone.
    QFile::remove(lockFile());
    const DataFileLock lock;
    EXPECT_TRUE(lockedElsewhere());
}

} // namespace
