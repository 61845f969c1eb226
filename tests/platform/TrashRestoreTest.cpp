// Restoring entries that Trash::moveEntry put into the real home trash of the test's
// XDG_DATA_HOME: what goes back, and what is refused and why.
#include "platform/trash/TrashRestore.h"
#include "platform/trash/Trash.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrashContents.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;
using FixtureEntries::readFile;
using FixtureEntries::removeTree;
using Folder = FixtureEntries::OpenedFolder;

class TrashRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("restore")));
    }
    void TearDown() override
    {
        removeTree(m_base);
        emptyTrash();
    }

    // Moves `path` (under the fixture) into the trash and returns what the move recorded.
    static TrashedEntry trash(const QByteArray& path)
    {
        const qsizetype slash = path.lastIndexOf('/');
        const Folder folder(path.left(slash));
        const RemovalOutcome outcome =
            Trash::moveEntry(folder, path.mid(slash + 1).constData(), path);
        EXPECT_TRUE(outcome.movedToTrash()) << outcome.reason.toStdString();
        return outcome.trashed;
    }

    QByteArray m_base;
};

TEST_F(TrashRestoreTest, AFileAndAFolderGoBackByteIdenticalUnderTheirExactNames)
{
    // A name that is not UTF-8 and needs percent-encoding in the .trashinfo.
    const QByteArray file = makeFile(m_base + "/caf\xe9 50%.tmp", QByteArray("\0\x01body", 6));
    const QByteArray folder = makeFolder(m_base + "/cache");
    makeFile(folder + "/inner/deep.bin", "deep");
    // A second entry of the same name already in the trash: the move numbers the name.
    makeFile(m_base + "/other/cache");
    const TrashedEntry first = trash(m_base + "/other/cache");
    const TrashedEntry trashedFile = trash(file);
    const TrashedEntry trashedFolder = trash(folder);
    EXPECT_EQ(trashedFile.trashFolder, qgetenv("XDG_DATA_HOME") + "/Trash");
    EXPECT_EQ(trashedFolder.storedName, "cache.2");
    ASSERT_FALSE(exists(file));

    TrashRestore restore;
    EXPECT_TRUE(restore.isInTrash(trashedFile));
    for (const TrashedEntry& entry : {trashedFile, trashedFolder}) {
        const TrashRestore::Outcome outcome = restore.restore(entry);
        EXPECT_TRUE(outcome.restored)
            << entry.originalPath.constData() << ": " << outcome.reason.toStdString();
        EXPECT_FALSE(isInTrash(entry.originalPath));
        EXPECT_FALSE(restore.isInTrash(entry));
        // Its record went with it.
        EXPECT_FALSE(exists(entry.trashFolder + "/info/" + entry.storedName + ".trashinfo"));
    }
    EXPECT_EQ(readFile(file), QByteArray("\0\x01body", 6));
    EXPECT_EQ(readFile(folder + "/inner/deep.bin"), "deep");
    // The other entry of that name stays in the trash with its record.
    EXPECT_TRUE(isInTrash(m_base + "/other/cache"));
    EXPECT_TRUE(restore.isInTrash(first));
}

TEST_F(TrashRestoreTest, WhatCannotGoBackIsNamedWithItsReasonAndStaysInTheTrash)
{
    struct Case {
        const char* name;
        // Changes the tree between the clean and the restore; `path` is the original.
        std::function<void(const QByteArray& path)> meanwhile;
        const char* reason;
        bool staysInTrash;
    };
    const Case cases[] = {
        {"taken", [](const QByteArray& path) { makeFile(path, "new work"); }, "the place is taken",
         true},
        {"taken by a folder", [](const QByteArray& path) { makeFolder(path); },
         "the place is taken", true},
        {"folder gone",
         [](const QByteArray& path) { removeTree(path.left(path.lastIndexOf('/'))); },
         "its folder is gone", true},
        // Restored once already (below), nothing changed since.
        {"already restored", [](const QByteArray&) {}, "already restored", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QByteArray path = makeFile(m_base + "/" + test.name + "/junk.tmp", "old");
        const TrashedEntry entry = trash(path);
        TrashRestore restore;
        if (!test.staysInTrash) {
            ASSERT_TRUE(restore.restore(entry).restored);
        }
        test.meanwhile(path);
        const QByteArray before = exists(path) ? readFile(path) : QByteArray();

        const TrashRestore::Outcome outcome = restore.restore(entry);
        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.reason.toStdString(), test.reason);
        EXPECT_EQ(isInTrash(path), test.staysInTrash);
        EXPECT_EQ(restore.isInTrash(entry), test.staysInTrash);
        if (exists(path)) {
            EXPECT_EQ(readFile(path), before);
        }
    }
}

TEST_F(TrashRestoreTest, ALinkPutInPlaceOfAFolderOnTheWayIsNotFollowed)
{
    const QByteArray path = makeFile(m_base + "/work/sub/report.tmp", "data");
    const TrashedEntry entry = trash(path);
    // Between the clean and the restore, a folder on the way becomes a link elsewhere, with
    // a folder of the same name where it leads.
    const QByteArray elsewhere = makeFolder(m_base + "/elsewhere");
    makeFolder(elsewhere + "/sub");
    const QByteArray work = m_base + "/work";
    const QByteArray moved = m_base + "/moved";
    ASSERT_EQ(std::rename(work.constData(), moved.constData()), 0);
    ASSERT_TRUE(makeLink(elsewhere, work));

    TrashRestore restore;
    const TrashRestore::Outcome outcome = restore.restore(entry);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.reason, QStringLiteral("its folder is gone"));
    EXPECT_FALSE(exists(elsewhere + "/sub/report.tmp"));
    EXPECT_TRUE(isInTrash(path));
}

TEST_F(TrashRestoreTest, ARecordNamingAnotherOriginalOrTrashIsRefused)
{
    const QByteArray path = makeFile(m_base + "/a.tmp", "a");
    const TrashedEntry entry = trash(path);
    TrashRestore restore;
    // The .trashinfo names another path: that entry is not the one recorded.
    TrashedEntry otherOriginal = entry;
    otherOriginal.originalPath = m_base + "/b.tmp";
    EXPECT_EQ(restore.restore(otherOriginal).reason, QStringLiteral("already restored"));
    // A folder that is no trash folder is never opened as one.
    TrashedEntry notATrash = entry;
    notATrash.trashFolder = m_base;
    EXPECT_FALSE(restore.restore(notATrash).restored);
    EXPECT_FALSE(exists(path));
    EXPECT_TRUE(restore.restore(entry).restored);
    EXPECT_EQ(readFile(path), "a");
}

} // namespace
