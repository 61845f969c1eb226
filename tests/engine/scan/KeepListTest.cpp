#include "engine/scan/KeepList.h"

#include "platform/desktop/DataFiles.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ThreadSleep.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

class KeepListTest : public DataFolderTest {
protected:
    const QString m_file = QStringLiteral("keeplist");
};

// Paths are kept as exact bytes, whatever they hold; a change touches whole records only.
TEST_F(KeepListTest, KeepsExactPathBytesAndEveryByteItDoesNotChange)
{
    EXPECT_TRUE(KeepList::read(m_file).isEmpty());
    const QByteArray notUtf8 = "/home/ann/caf\xe9.dmp";
    const QByteArray withNewline = "/home/ann/two\nlines/";
    EXPECT_EQ(KeepList::add(m_file, {notUtf8, withNewline, notUtf8}), 2);
    EXPECT_EQ(KeepList::add(m_file, {notUtf8}), 0);
    EXPECT_EQ(KeepList::read(m_file), (QList<QByteArray>{notUtf8, withNewline}));
    EXPECT_EQ(readDataFile(m_file), notUtf8 + '\0' + withNewline + '\0');

    // A record written by someone else without its NUL stays as it was, ended by one.
    writeDataFile(m_file, readDataFile(m_file) + "/srv/unended");
    EXPECT_EQ(KeepList::add(m_file, {"/srv/new"}), 1);
    EXPECT_EQ(KeepList::remove(m_file, {withNewline, "/not/kept"}), 1);
    EXPECT_EQ(readDataFile(m_file),
              notUtf8 + '\0' + QByteArray("/srv/unended") + '\0' + QByteArray("/srv/new") + '\0');
    EXPECT_EQ(KeepList::remove(m_file, {"/srv/new"}), 1);
    EXPECT_EQ(KeepList::read(m_file), (QList<QByteArray>{notUtf8, "/srv/unended"}));
}

// A path is kept also by its place with its folders' links resolved, which is where a walk
// finds it; a link itself is kept as the link, not as what it points to.
TEST_F(KeepListTest, KeepsThePlaceAPathNamesThroughLinksButNotALinksTarget)
{
    const QByteArray real = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("real")));
    const QByteArray alias = real + "-alias";
    ASSERT_TRUE(FixtureEntries::makeLink(real, alias));
    const QByteArray link = FixtureEntries::makeFile(real + "/target.tmp", "t") + "-link";
    ASSERT_TRUE(FixtureEntries::makeLink(real + "/target.tmp", link));

    EXPECT_EQ(KeepList::add(m_file, {alias + "/a.tmp", link}), 2);
    EXPECT_EQ(KeepList::read(m_file), (QList<QByteArray>{alias + "/a.tmp", real + "/a.tmp", link}));
    EXPECT_EQ(KeepList::add(m_file, {real + "/a.tmp"}), 0) << "kept already";
}

// Another process (here an open of the lock file of the test's own) holds the data folder's
// lock and adds a path meanwhile: an add waiting for the lock then reads the list with it,
// so neither path is lost.
TEST_F(KeepListTest, AnAddWaitingForTheLockReadsWhatTheHolderWrote)
{
    ASSERT_EQ(KeepList::add(m_file, {"/srv/first"}), 1);
    const int other =
        ::open(QFile::encodeName(dataFile(DataFiles::LockFile)).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    int added = -1;
    std::thread adding([&] {
        try {
            added = KeepList::add(m_file, {"/srv/mine"});
        } catch (...) {
        }
    });
    ::pthread_setname_np(adding.native_handle(), "keepListAdd");
    const auto waitingForTheLock = [] {
        const QByteArray before = ThreadSleep::sleepMark("keepListAdd");
        QThread::msleep(50);
        return !before.isEmpty() && ThreadSleep::sleepMark("keepListAdd") == before;
    };
    const bool waited = QTest::qWaitFor(waitingForTheLock, 10000);
    writeDataFile(m_file, readDataFile(m_file) + "/srv/theirs" + '\0');
    ::close(other);
    adding.join();

    ASSERT_TRUE(waited) << "the add did not wait for the lock";
    EXPECT_EQ(added, 1);
    EXPECT_EQ(KeepList::read(m_file),
              (QList<QByteArray>{"/srv/first", "/srv/theirs", "/srv/mine"}));
}

} // namespace
