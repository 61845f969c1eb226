// The type "Trash items older than 30 days": what the user's own trash folders list, and how
// a listed item goes.
#include "engine/scan/OldTrashItems.h"
#include "engine/clean/ListedEntryRemoval.h"
#include "engine/scan/FolderScan.h"
#include "platform/trash/TrashFolder.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;

const QString trashType = QString::fromUtf16(OldTrashItems::filterText);

// The local time `days` days and `hours` hours ago (negative: ahead), in the form file
// managers write.
QByteArray dateOf(int days, int hours = 0)
{
    return QDateTime::currentDateTime()
        .addSecs(-(qint64(days) * 24 + hours) * 60 * 60)
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
        .toLatin1();
}

QByteArray infoDated(int days, int hours = 0)
{
    return "[Trash Info]\nPath=/somewhere/else\nDeletionDate=" + dateOf(days, hours) + '\n';
}

struct Listed {
    QByteArray path;
    EntryKind kind;
    qint64 size;
    QByteArray folder; // the row's folder in the table
    friend bool operator==(const Listed&, const Listed&) = default;
};

// Every place here lies on a private RAM disk of the test, the home trash included
// ($XDG_DATA_HOME points there), and a scan is told to look on that drive only: no trash
// folder of the machine is ever read.
class OldTrashItemsTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        m_drive = mountDrive(QStringLiteral("trash-drive"));
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_drive + "data");
        m_homeTrash = TrashFolder::homePath() + '/';
    }
    void TearDown() override
    {
        if (!m_drives.isEmpty())
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        for (const QString& drive : std::as_const(m_drives))
            PrivateMount::unmount(drive);
        DataFolderTest::TearDown();
    }

    QByteArray mountDrive(const QString& name)
    {
        const QString path = TestEnvironment::makeFolder(name);
        if (!PrivateMount::mountTmpfs(path)) {
            ADD_FAILURE() << "cannot mount a RAM disk on " << path.toStdString();
            return {};
        }
        m_drives += path;
        return QFile::encodeName(path) + '/';
    }

    // An entry `name` in the trash folder `trash` (ending in "/"), with `info` as its
    // .trashinfo when given.
    static QByteArray trashFile(const QByteArray& trash, const QByteArray& name,
                                const std::optional<QByteArray>& info, qint64 size = 4)
    {
        makeFolder(trash + "info");
        if (info)
            makeFile(trash + "info/" + name + ".trashinfo", *info);
        const QByteArray path = makeFile(trash + "files/" + name, QByteArray(size, 'x'));
        // Private, as the trash code makes them, whatever the umask.
        for (const char* part : {"", "files", "info"})
            ::chmod(QByteArray(trash + part).constData(), 0700);
        return path;
    }

    static std::vector<Listed> listed(const QList<QByteArray>& drives,
                                      const QStringList& patterns = {trashType})
    {
        FolderTable folders;
        std::vector<Listed> rows;
        FolderScan scan(patterns, folders,
                        {[] { return true; }, [](const QByteArray&) {},
                         [&](const FoundEntry& match) {
                             rows.push_back({folders.entryPath(match.folder, match.name),
                                             match.kind, match.size, folders.path(match.folder)});
                         }});
        scan.setRoots(drives);
        scan.ScanLocations(FolderScan::Places::OnTheRoots);
        for (const QByteArray& drive : drives)
            scan.ScanRoot(drive);
        std::sort(rows.begin(), rows.end(),
                  [](const Listed& a, const Listed& b) { return a.path < b.path; });
        return rows;
    }

    // What the type lists on the test's drive, into `folders`.
    std::vector<FoundEntry> scanDrive(FolderTable& folders) const
    {
        std::vector<FoundEntry> found;
        FolderScan scan({trashType}, folders,
                        {[] { return true; }, [](const QByteArray&) {},
                         [&](const FoundEntry& match) { found.push_back(match); }});
        scan.setRoots(QByteArrayList{m_drive});
        scan.ScanLocations(FolderScan::Places::OnTheRoots);
        return found;
    }

    QByteArray m_drive; // ends in "/"
    QByteArray m_homeTrash;
    QByteArray m_savedDataHome;
    QStringList m_drives;
};

TEST_F(OldTrashItemsTest, ListsWhatWasTrashedMoreThan30DaysAgoAndNothingUndated)
{
    const struct {
        const char* name;
        std::optional<QByteArray> info;
        bool listed;
    } cases[] = {
        {"old.txt", infoDated(40), true},
        // An hour either side of the cut-off.
        {"just-old.txt", infoDated(30, 1), true},
        {"not-yet-old.txt", infoDated(30, -1), false},
        {"ahead.txt", infoDated(-400), false},
        {"no-info.txt", std::nullopt, false},
        {"empty-info.txt", QByteArray(), false},
        {"words.txt", "[Trash Info]\nPath=/a\nDeletionDate=last month\n", false},
        {"with-zone.txt", "[Trash Info]\nDeletionDate=" + dateOf(40) + "+02:00\n", false},
        {"no-group.txt", "Path=/a\nDeletionDate=" + dateOf(40) + '\n', false},
        {"other-group.txt", infoDated(40).replace("[Trash Info]", "[Other]"), false},
    };
    std::vector<Listed> expected;
    for (const auto& c : cases) {
        const QByteArray path = trashFile(m_homeTrash, c.name, c.info);
        if (c.listed)
            expected.push_back({path, EntryKind::File, 4, m_homeTrash + "files/"});
    }
    // A folder is one row with all it holds.
    makeFile(m_homeTrash + "files/project/a", QByteArray(100, 'a'));
    makeFile(m_homeTrash + "files/project/sub/b", QByteArray(200, 'b'));
    makeFile(m_homeTrash + "info/project.trashinfo", infoDated(60));
    expected.push_back(
        {m_homeTrash + "files/project", EntryKind::Folder, 300, m_homeTrash + "files/"});
    // A .trashinfo that is a link is not read.
    trashFile(m_homeTrash, "linked-info.txt", std::nullopt);
    ASSERT_TRUE(makeLink(m_homeTrash + "info/old.txt.trashinfo",
                         m_homeTrash + "info/linked-info.txt.trashinfo"));
    // The user's trash at the top of the drive counts as well.
    const QByteArray topTrash = m_drive + ".Trash-" + QByteArray::number(::getuid()) + '/';
    const QByteArray top = trashFile(topTrash, "top.txt", infoDated(45), 7);
    expected.push_back({top, EntryKind::File, 7, topTrash + "files/"});
    std::sort(expected.begin(), expected.end(),
              [](const Listed& a, const Listed& b) { return a.path < b.path; });

    EXPECT_EQ(listed({m_drive}), expected);
}

TEST_F(OldTrashItemsTest, TheFilterIsNoNamePatternAndOnlyTheDrivesChosenAreLookedAt)
{
    // A file of that very name is not listed by it, while the name types go on as before.
    makeFile(m_drive + "docs/" + trashType.toUtf8(), "name");
    const QByteArray tmp = makeFile(m_drive + "docs/a.tmp", "tmp");
    // An old item on a drive the scan was not given.
    const QByteArray other = mountDrive(QStringLiteral("other-drive"));
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray elsewhere = trashFile(other + ".Trash-" + uid + '/', "far.txt", infoDated(90));
    const QByteArray home = trashFile(m_homeTrash, "near.txt", infoDated(90));

    const std::vector<Listed> rows = listed({m_drive}, {trashType, QStringLiteral("*.tmp")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].path, home);
    EXPECT_EQ(rows[1].path, tmp);
    // Given both drives, the other drive's trash is listed too.
    EXPECT_EQ(listed({m_drive, other}).size(), 2u);
    EXPECT_TRUE(exists(elsewhere));
}

TEST_F(OldTrashItemsTest, AnotherUsersTrashIsNeverListed)
{
    if (const QString why = OtherUser::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The home trash, and the trash at the top of the drive under this user's own name, made
    // by someone else; and that user's own trash folders beside them.
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray other = QByteArray::number(OtherUser::id);
    const QByteArray sharedTrash = m_drive + ".Trash/";
    makeFolder(sharedTrash);
    ASSERT_EQ(::chmod(sharedTrash.constData(), 01777), 0);
    for (const QByteArray& trash : QByteArrayList{
             m_homeTrash, m_drive + ".Trash-" + uid + '/', m_drive + ".Trash-" + other + '/',
             sharedTrash + uid + '/', sharedTrash + other + '/'}) {
        trashFile(trash, "theirs.txt", infoDated(90));
        for (const char* part :
             {"", "files", "info", "files/theirs.txt", "info/theirs.txt.trashinfo"})
            ASSERT_EQ(::lchown(QByteArray(trash + part).constData(), OtherUser::id, OtherUser::id),
                      0);
    }

    EXPECT_EQ(listed({m_drive}), std::vector<Listed>());
}

TEST_F(OldTrashItemsTest, AListedItemGoesForGoodWithItsInfoWhateverTheDeleteMode)
{
    for (const bool toTrash : {true, false}) {
        SCOPED_TRACE(toTrash ? "delete mode: trash" : "delete mode: for good");
        const QByteArray file = trashFile(m_homeTrash, "old.txt", infoDated(40));
        makeFile(m_homeTrash + "files/old-folder/inner", "inner");
        makeFile(m_homeTrash + "info/old-folder.trashinfo", infoDated(40));
        const QByteArray recent = trashFile(m_homeTrash, "recent.txt", infoDated(2));

        FolderTable folders;
        const std::vector<FoundEntry> found = scanDrive(folders);
        ASSERT_EQ(found.size(), 2u);

        ListedEntryRemoval removal;
        for (const FoundEntry& entry : found) {
            const RemovalOutcome outcome =
                removal.remove(folders, entry, TypeRemoval::OldTrashItem, toTrash);
            EXPECT_TRUE(outcome.removed) << outcome.reason.toStdString();
            EXPECT_FALSE(outcome.movedToTrash());
        }
        EXPECT_FALSE(exists(file));
        EXPECT_FALSE(exists(m_homeTrash + "files/old-folder"));
        // Nothing went back into the trash: only the recent item and its record are left.
        EXPECT_EQ(QDir(QFile::decodeName(m_homeTrash + "files"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("recent.txt")});
        EXPECT_EQ(QDir(QFile::decodeName(m_homeTrash + "info"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("recent.txt.trashinfo")});
        EXPECT_TRUE(exists(recent));
        FixtureEntries::removeTree(m_homeTrash);
    }
}

TEST_F(OldTrashItemsTest, AnItemStaysWhenItsTrashIsNoLongerTheOneListedOrNoLongerSafe)
{
    const struct {
        const char* change;
        std::function<void(const QByteArray& trash)> apply;
    } cases[] = {
        {"swapped for another trash with the same names",
         [](const QByteArray& trash) {
             ::rename(trash.chopped(1).constData(),
                      QByteArray(trash.chopped(1) + ".moved").constData());
             trashFile(trash, "old.txt", infoDated(40));
         }},
        {"made writable by others",
         [](const QByteArray& trash) { ::chmod(trash.constData(), 0777); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        trashFile(m_homeTrash, "old.txt", infoDated(40));
        FolderTable folders;
        const std::vector<FoundEntry> found = scanDrive(folders);
        ASSERT_EQ(found.size(), 1u);
        c.apply(m_homeTrash);

        const RemovalOutcome outcome =
            ListedEntryRemoval().remove(folders, found[0], TypeRemoval::OldTrashItem, false);
        EXPECT_FALSE(outcome.removed);
        EXPECT_FALSE(outcome.reason.isEmpty());
        EXPECT_TRUE(exists(m_homeTrash + "files/old.txt"));
        EXPECT_TRUE(exists(m_homeTrash + "info/old.txt.trashinfo"));
        FixtureEntries::removeTree(m_drive + "data");
    }
}

// An old folder in the trash that something put an entry into after the scan is no longer
// what was listed: it stays, with the new entry.
TEST_F(OldTrashItemsTest, AFolderThatChangedSinceTheScanStays)
{
    const QByteArray folder = m_homeTrash + "files/old-folder";
    makeFile(folder + "/inner", "inner");
    makeFile(m_homeTrash + "info/old-folder.trashinfo", infoDated(40));
    // Last written long ago, as an item of the trash is.
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.constData(), longAgo, 0), 0);
    FolderTable folders;
    const std::vector<FoundEntry> found = scanDrive(folders);
    ASSERT_EQ(found.size(), 1u);

    makeFile(folder + "/new", "written after the scan");
    const RemovalOutcome outcome =
        ListedEntryRemoval().remove(folders, found[0], TypeRemoval::OldTrashItem, false);
    EXPECT_FALSE(outcome.removed);
    EXPECT_EQ(outcome.reason, QStringLiteral("changed since the scan"));
    EXPECT_TRUE(exists(folder + "/new"));
    EXPECT_TRUE(exists(m_homeTrash + "info/old-folder.trashinfo"));
}

} // namespace
