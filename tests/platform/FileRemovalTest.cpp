/*
 * Checks removal of an entry named relative to an open folder, on real trees built below a base
 * folder for each test. Links, missing names and mounted filesystems are the cases where a removal
 * could reach too far or report wrongly, so the tests look at what survives as well as at the
 * outcome and its reason.
 */
#include "platform/fs/FileRemoval.h"
#include "platform/fs/OpenFolder.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;

class FileRemovalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("removal")));
    }
    void TearDown() override { FixtureEntries::removeTree(m_base); }

    QByteArray m_base;
};

TEST_F(FileRemovalTest, RemovalTakesTheFolderWithEverythingButNeverFollowsALink)
{
    const QByteArray kept = makeFile(m_base + "/outside/keep.txt");
    makeFile(m_base + "/doomed/a/b/deep.tmp");
    makeFile(m_base + "/doomed/name\xfe"); // not valid UTF-8
    ASSERT_TRUE(makeLink(m_base + "/outside", m_base + "/doomed/a/to-outside"));
    ASSERT_TRUE(makeLink(kept, m_base + "/doomed/keep-link"));
    // This link is handed to removeEntry by its own name, whereas the two above are met on the way
    // down; in both cases only the link may go.
    ASSERT_TRUE(makeLink(m_base + "/outside", m_base + "/to-outside"));
    const OpenFolder base = OpenFolder::openRoot(m_base);

    const RemovalOutcome folder = FileRemoval::removeEntry(base, "doomed");
    EXPECT_TRUE(folder.removed) << folder.reason.toStdString();
    EXPECT_TRUE(FileRemoval::removeEntry(base, "to-outside").removed);

    EXPECT_FALSE(exists(m_base + "/doomed"));
    EXPECT_FALSE(exists(m_base + "/to-outside"));
    EXPECT_TRUE(exists(kept));
}

TEST_F(FileRemovalTest, RemovingWhatIsGoneFailsWithTheSystemsReason)
{
    const OpenFolder base = OpenFolder::openRoot(m_base);
    const RemovalOutcome outcome = FileRemoval::removeEntry(base, "never-there.tmp");
    EXPECT_FALSE(outcome.removed);
    // The expected text comes from strerror too, so the comparison holds in whatever language the
    // system reports errors.
    EXPECT_EQ(outcome.reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// Another filesystem mounted inside a folder, or a folder of this one bound there, is never
// entered: what lies on it stays, and so does every folder holding it.
TEST_F(FileRemovalTest, RemovalDoesNotDescendIntoAnotherMount)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << "needs a private mount namespace: " << why.toStdString();
    makeFile(m_base + "/elsewhere/bound.txt", "bound");
    makeFile(m_base + "/doomed/beside.tmp");
    makeFolder(m_base + "/doomed/a/tmpfs");
    makeFolder(m_base + "/doomed/bind");
    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(m_base + "/doomed/a/tmpfs")));
    ASSERT_TRUE(PrivateMount::bindMount(QFile::decodeName(m_base + "/elsewhere"),
                                        QFile::decodeName(m_base + "/doomed/bind")));
    // Written after the mount, so the file lies on the tmpfs and not in the folder it covers.
    makeFile(m_base + "/doomed/a/tmpfs/mounted.txt", "mounted");
    const OpenFolder base = OpenFolder::openRoot(m_base);

    const RemovalOutcome outcome = FileRemoval::removeEntry(base, "doomed");

    EXPECT_FALSE(outcome.removed);
    EXPECT_EQ(outcome.reason, QString::fromLocal8Bit(std::strerror(EXDEV)));
    EXPECT_TRUE(exists(m_base + "/doomed/a/tmpfs/mounted.txt"));
    EXPECT_TRUE(exists(m_base + "/doomed/bind/bound.txt"));
    EXPECT_TRUE(exists(m_base + "/elsewhere/bound.txt"));
    // Removal is not all or nothing: this ordinary file goes although the call as a whole fails
    // with EXDEV.
    EXPECT_FALSE(exists(m_base + "/doomed/beside.tmp"));
    // The callback answers false for every identity, so the obstacle found can only come from the
    // mounts.
    const FileRemoval::Obstacle obstacle =
        FileRemoval::findObstacle(base, "doomed", [](const EntryIdentity&) { return false; });
    EXPECT_EQ(obstacle.kind, FileRemoval::Obstacle::MountPoint);
    // Both mounts are released before TearDown removes the tree they sit in.
    PrivateMount::unmount(QFile::decodeName(m_base + "/doomed/a/tmpfs"));
    PrivateMount::unmount(QFile::decodeName(m_base + "/doomed/bind"));
}

} // namespace
