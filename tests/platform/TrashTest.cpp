/*
 * Moves entries with Trash::moveEntry and then reads the disk to see the outcome: the entry under
 * files/ with a .trashinfo under info/, or the entry still in place and a reason given. The plain
 * tests use the home trash below XDG_DATA_HOME, emptied before and after each one. A derived
 * fixture mounts a small ext4 image inside the test's folder so that the trash at the top of a
 * mount is used, and another has the gio tool restore what was moved. Environment, umask and
 * working folder belong to the whole process, so a test that changes them puts them back before it
 * checks results.
 */
#include "platform/trash/Trash.h"
#include "platform/trash/TrashJournal.h"
#include "platform/fs/TrashedEntry.h"
#include "platform/trash/TrashRestore.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrashContents.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFile;
using FixtureEntries::makeFileOfSize;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;
using FixtureEntries::readFile;
using FixtureEntries::removeTree;
using Folder = FixtureEntries::OpenedFolder;

// The names a folder holds, for messages and counts.
QByteArrayList namesIn(const QByteArray& folder)
{
    // A folder that does not exist gives an empty list, so a check for "no records" also holds
    // when the trash was never made. Hidden is needed to see .Trash and .Trash-UID, System to see
    // links that lead nowhere.
    QByteArrayList names;
    for (const QString& name :
         QDir(QFile::decodeName(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names += QFile::encodeName(name);
    return names;
}

// Reads the variable at each call, so a test that points XDG_DATA_HOME elsewhere must put it back
// before it asks for this path again.
QByteArray homeTrash()
{
    return qgetenv("XDG_DATA_HOME") + "/Trash";
}

// Every entry below `folder` whose name begins with `prefix`, links not followed.
QByteArrayList entriesNamed(const QByteArray& folder, const QByteArray& prefix)
{
    QByteArrayList found;
    QDirIterator entries(QFile::decodeName(folder),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QByteArray path = QFile::encodeName(entries.next());
        // Only the last part of the path is compared, and only its beginning: the prefix
        // "secret.tmp" finds both files/secret.tmp and info/secret.tmp.trashinfo.
        if (path.mid(path.lastIndexOf('/') + 1).startsWith(prefix))
            found += path;
    }
    // The iterator promises no order. Sorted, files/ comes before info/, which is the order in
    // which the expected lists are written.
    std::sort(found.begin(), found.end());
    return found;
}

// Paths one a line, as a failed comparison shows them.
std::string lines(const QByteArrayList& paths)
{
    // There is no newline after the last path, so a list of one path equals that path's own text
    // and can be compared with it directly.
    return paths.join('\n').toStdString();
}

std::string trashReason(const char* why)
{
    // The tests compare the whole text: trashReason("a symbolic link") is "trash folder not safe:
    // a symbolic link".
    return std::string("trash folder not safe: ") + why;
}

// The folder `path` made by this user with exactly `mode`.
void makeFolderWithMode(const QByteArray& path, mode_t mode)
{
    // The mode is set by a separate chmod because the umask takes bits away from a folder being
    // made. The folder may exist already, as private/ does once a file was made in it. A failed
    // ASSERT leaves only this helper, not the test that called it.
    makeFolder(path);
    ASSERT_EQ(::chmod(path.constData(), mode), 0) << path.constData();
}

// A DeletionDate in local time, to the second.
const QRegularExpression
    deletionDate(QStringLiteral("^DeletionDate=(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)$"));

// Gives each test an empty home trash and a folder of its own for the entries to move. A derived
// fixture calls this SetUp first, since its own files go below m_base, and this TearDown last.
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests count the records and expect exact stored names such as dup.tmp.2, so an entry
        // left in the trash would change their results.
        emptyTrash();
        m_base = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("trash")));
    }
    void TearDown() override
    {
        removeTree(m_base);
        emptyTrash();
    }

    // Moves the entry `name` of the folder `folder` (under the fixture) into the trash.
    bool trash(const QByteArray& folder, const QByteArray& name, QString* why = nullptr)
    {
        // The move gets the opened folder and the bare name to find the entry, and the full path
        // to record. The folder stays open until the move is over.
        const Folder open(folder);
        const RemovalOutcome outcome =
            Trash::moveEntry(open, name.constData(), folder + '/' + name);
        // The reason is handed out after a success too, so a test can print it whatever it
        // expected.
        if (why)
            *why = outcome.reason;
        // Says only that the entry left its place; where it went is for the test to check on disk.
        return outcome.removed;
    }

    // Held as bytes, not as a QString, because tests append names that are not valid UTF-8.
    QByteArray m_base;
};

TEST_F(TrashTest, FilesAndFoldersLandInTheHomeTrashWithTheirExactPathRecorded)
{
    // The fixture's own path is made of characters that need no encoding.
    ASSERT_EQ(m_base.toPercentEncoding("/"), m_base);
    struct Case {
        QByteArray name;
        QByteArray recorded; // the name as Path= must spell it
        bool folder;
    };
    // The encoding works byte by byte: the two UTF-8 bytes of an accented e become %C3%A9, while
    // the single Latin-1 byte becomes %E9. A percent sign must become %25, or reading the record
    // back would take it for the start of a code. The byte order mark belongs to the name and must
    // survive both in files/ and in Path=.
    const Case cases[] = {
        {"plain.tmp", "plain.tmp", false},
        {"a b%c.tmp", "a%20b%25c.tmp", false},
        {"caf\xE9.tmp", "caf%E9.tmp", false}, // Latin-1: not valid UTF-8
        {"\xEF\xBB\xBFnotes.tmp", "%EF%BB%BFnotes.tmp", false},
        {"r\xC3\xA9sum\xC3\xA9 #1?.tmp", "r%C3%A9sum%C3%A9%20%231%3F.tmp", false},
        {"cache dir.tmp", "cache%20dir.tmp", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recorded.constData());
        // For a folder the entry moved is its top, and the file checked lies two levels down, as
        // in "cache dir.tmp/inner/deep.dat": the whole tree has to arrive.
        const QByteArray inside = test.folder ? "/inner/deep.dat" : "";
        makeFile(m_base + '/' + test.name + inside, "content of " + test.name);
        // The record holds whole seconds. A move at 12:00:05.9 is written as 12:00:05, earlier
        // than a clock read at 12:00:05.8, so the lower bound gets a second of slack.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        QString why;
        ASSERT_TRUE(trash(m_base, test.name, &why)) << why.toStdString();

        EXPECT_FALSE(exists(m_base + '/' + test.name));
        EXPECT_EQ(readFile(homeTrash() + "/files/" + test.name + inside),
                  QByteArray("content of " + test.name));
        const QByteArrayList info =
            readFile(homeTrash() + "/info/" + test.name + ".trashinfo").split('\n');
        // Three lines that each end in a newline split into four parts. The empty fourth one shows
        // that the date line is ended and that nothing follows it.
        ASSERT_EQ(info.size(), 4) << info.join('|').constData();
        EXPECT_EQ(info[0], "[Trash Info]");
        EXPECT_EQ(info[1], QByteArray("Path=" + m_base + '/' + test.recorded));
        const QRegularExpressionMatch date = deletionDate.match(QString::fromLatin1(info[2]));
        ASSERT_TRUE(date.hasMatch()) << info[2].constData();
        // A date without an offset is read as local time, so it can be compared with the current
        // time directly.
        const QDateTime deleted = QDateTime::fromString(date.captured(1), Qt::ISODate);
        EXPECT_LE(before, deleted);
        // No slack is needed on this side: dropping the fraction of a second can only make the
        // date earlier.
        EXPECT_LE(deleted, QDateTime::currentDateTime());
        EXPECT_EQ(info[3], "");
    }
}

TEST_F(TrashTest, DeletionDateIsTheLocalTime)
{
    // A zone far from UTC, so that a date written in UTC cannot pass for local time.
    const QByteArray zone = qgetenv("TZ");
    // In this notation the sign is reversed: -05:45 is a zone 5 hours 45 minutes ahead of UTC. The
    // call to tzset makes the C library take up the new value.
    qputenv("TZ", "XYZ-05:45");
    ::tzset();
    makeFile(m_base + "/dated.tmp");
    // The expected local time is worked out from UTC by hand, so it does not rest on the zone
    // conversion being tested. At 10:00:00 UTC the lower bound is 15:44:59, with one second off
    // for the dropped fraction.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 45 * 60 - 1);
    const bool trashed = trash(m_base, "dated.tmp");
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 45 * 60);
    // A null value means TZ was not set. It is then removed again, because an empty TZ would
    // select UTC instead of the system's zone.
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    ::tzset();

    ASSERT_TRUE(trashed);
    const QRegularExpressionMatch date = deletionDate.match(
        QString::fromLatin1(readFile(homeTrash() + "/info/dated.tmp.trashinfo").split('\n')[2]));
    ASSERT_TRUE(date.hasMatch());
    // Both written the same way, so that they compare as texts.
    const QString format = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
    // The fields are of fixed width and run from year to second, so the order of the texts is the
    // order of the times.
    EXPECT_LE(before.toString(format), date.captured(1));
    EXPECT_LE(date.captured(1), after.toString(format));
}

TEST_F(TrashTest, EntriesOfOneNameAreKeptUnderUniqueNames)
{
    // A file in the trash without its record holds a name too: it is never overwritten.
    makeFile(homeTrash() + "/files/dup.tmp.3", "orphan");
    // The first move takes dup.tmp and the second dup.tmp.2. The third finds dup.tmp.3 held by the
    // orphan and goes on to dup.tmp.4.
    for (const char* content : {"first", "second", "third"}) {
        makeFile(m_base + "/dup.tmp", content);
        ASSERT_TRUE(trash(m_base, "dup.tmp"));
    }

    EXPECT_EQ(readFile(homeTrash() + "/files/dup.tmp"), "first");
    EXPECT_EQ(readFile(homeTrash() + "/files/dup.tmp.2"), "second");
    EXPECT_EQ(readFile(homeTrash() + "/files/dup.tmp.3"), "orphan");
    EXPECT_EQ(readFile(homeTrash() + "/files/dup.tmp.4"), "third");
    for (const char* stored : {"dup.tmp", "dup.tmp.2", "dup.tmp.4"}) {
        // The newlines on both sides make this match a whole line: the number is added to the
        // stored name only, and each record still names the same original.
        EXPECT_TRUE(readFile(homeTrash() + "/info/" + stored + ".trashinfo")
                        .contains(QByteArray("\nPath=" + m_base + "/dup.tmp\n")))
            << stored;
    }
    // Three records for three moves: none may remain for dup.tmp.3, which was tried and given up.
    EXPECT_EQ(namesIn(homeTrash() + "/info").size(), 3)
        << namesIn(homeTrash() + "/info").join(' ').constData();
}

TEST_F(TrashTest, ALongestNameIsShortenedInTheTrashButRecordedWhole)
{
    // The longest name there is, mostly two-byte characters: no room for ".trashinfo".
    const QByteArray name = QByteArray("\xC3\xA9").repeated(125) + "x.tmp";
    // 125 characters of two bytes and five bytes of ending make 255. With the ten bytes of
    // ".trashinfo" only 245 are left for the stored name, an odd number, so a plain cut there
    // would split a two-byte character.
    ASSERT_EQ(name.size(), 255);
    makeFile(m_base + '/' + name);
    makeFile(m_base + "/again/" + name);

    ASSERT_TRUE(trash(m_base, name));
    // The second entry has the same long name, so its stored name must be shortened and also
    // differ from the first.
    ASSERT_TRUE(trash(m_base + "/again", name));

    // Looks the entry up by its original path, which works only if the record holds the full name
    // and not the shortened one.
    EXPECT_TRUE(isInTrash(m_base + '/' + name));
    EXPECT_TRUE(isInTrash(m_base + "/again/" + name));
    for (const QByteArray& stored : namesIn(homeTrash() + "/info")) {
        EXPECT_LE(stored.size(), 255);
        // Never cut inside a character.
        EXPECT_TRUE(QString::fromUtf8(stored).toUtf8() == stored) << stored.constData();
    }
}

TEST_F(TrashTest, AVanishedEntryIsNotTrashedAndLeavesNoRecord)
{
    // No file of this name is ever made, so the move fails at the entry itself. The record is
    // written before an entry is moved, so a failure has to remove it again.
    QString why;
    EXPECT_FALSE(trash(m_base, "gone.tmp", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(namesIn(homeTrash() + "/info").isEmpty());
    EXPECT_TRUE(namesIn(homeTrash() + "/files").isEmpty());
}

// Without a usable home there is no home trash: an entry stays where it is and the reason
// says why, and no trash is made in the folder the process runs in (a relative HOME) nor in
// the system's root (an unset one).
TEST_F(TrashTest, WithoutAUsableHomeAnEntryStaysAndSaysWhy)
{
    const QByteArray home = qgetenv("HOME"), dataHome = qgetenv("XDG_DATA_HOME");
    const QString current = QDir::currentPath();
    const QByteArray runsIn = m_base + "/runs-in";
    makeFolder(runsIn);
    makeFile(m_base + "/a.tmp");
    // An empty folder as the working folder shows up any stray trash: a relative HOME would be
    // resolved from here and leave something in it.
    ASSERT_TRUE(QDir::setCurrent(QFile::decodeName(runsIn)));
    qputenv("HOME", "home");
    // While this variable is set, the data folder does not depend on HOME, so it has to go for
    // HOME to matter.
    qunsetenv("XDG_DATA_HOME");
    QString why;
    const bool moved = trash(m_base, "a.tmp", &why);
    // All three settings are put back before the first check, because later code in this process,
    // the clean-up included, depends on them.
    QDir::setCurrent(current);
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", dataHome);

    EXPECT_FALSE(moved);
    EXPECT_EQ(why.toStdString(), "HOME \"home\" is not an absolute path: cannot find the data "
                                 "folder (set XDG_DATA_HOME or HOME)");
    EXPECT_TRUE(exists(m_base + "/a.tmp"));
    EXPECT_TRUE(namesIn(runsIn).isEmpty()) << lines(namesIn(runsIn));
}

TEST_F(TrashTest, TheHomeTrashMayLinkToAFolderOfTheUsersButIsOtherwiseTheUsersOwn)
{
    const QByteArray trashFolder = homeTrash();
    const QByteArray mine = m_base + "/my trash";
    const QByteArray shared = m_base + "/shared"; // where another user can make folders
    const QByteArray theirs = shared + "/their trash";
    makeFolderWithMode(shared, 01777);
    const OtherUser::Passage passage(m_base);
    // A case marked byOtherUser needs files owned by a second user and is passed over where that
    // cannot be had; the rest still run.
    struct Case {
        const char* what;
        bool byOtherUser;
        std::function<void()> prepare;
        std::string reason; // empty when the trash is used
    };
    const Case cases[] = {
        {"the trash a link to a folder of the user's", false,
         [&] {
             // Only the folder itself is made. The move has to add files/ and info/ where the link
             // leads.
             makeFolderWithMode(mine, 0700);
             ASSERT_TRUE(makeLink(mine, trashFolder));
         },
         ""},
        {"the trash a link to another user's folder", true,
         [&] {
             // The empty name comes first and makes the folder that the other two go into. The
             // result is a complete trash, so its owner is the only thing wrong with it.
             for (const char* folder : {"", "/files", "/info"})
                 ASSERT_TRUE(OtherUser::makeFolder(theirs + folder, 0700));
             ASSERT_TRUE(makeLink(theirs, trashFolder));
         },
         trashReason("owned by 65534")},
        {"files/ a link to a folder of the user's", false,
         [&] {
             // The same kind of link that is accepted for the trash folder is refused for files/
             // inside it.
             makeFolderWithMode(mine, 0700);
             makeFolderWithMode(trashFolder, 0700);
             ASSERT_TRUE(makeLink(mine, trashFolder + "/files"));
         },
         trashReason("a symbolic link")},
        {"info/ made by another user", true,
         [&] {
             // The trash is opened to all just long enough for the other user to make info/ in it.
             // Closed again, it passes its own check, so the reason must come from the owner of
             // info/.
             makeFolderWithMode(trashFolder, 0777);
             ASSERT_TRUE(OtherUser::makeFolder(trashFolder + "/info", 0700));
             ASSERT_EQ(::chmod(trashFolder.constData(), 0700), 0);
         },
         trashReason("owned by 65534")},
        {"files/ writable by others", false,
         [&] { makeFolderWithMode(trashFolder + "/files", 0777); },
         trashReason("writable by others")},
    };
    const bool otherUser = OtherUser::unavailableReason().isEmpty();
    for (const Case& test : cases) {
        // Skips one case, not the test, so that the cases with the user's own folders run on each
        // machine.
        if (test.byOtherUser && !otherUser)
            continue;
        SCOPED_TRACE(test.what);
        test.prepare();
        const QByteArray victim = makeFile(m_base + "/private/secret.tmp", "mine");
        // Nobody else can reach the file in this folder before the move, so it must not become
        // readable by being trashed, nor by a refusal.
        makeFolderWithMode(m_base + "/private", 0700);

        QString why;
        const bool trashed = trash(m_base + "/private", "secret.tmp", &why);

        const QByteArrayList found = entriesNamed(m_base, "secret.tmp");
        if (test.reason.empty()) {
            ASSERT_TRUE(trashed) << why.toStdString();
            // The paths go through the folder the link points to, because the search does not
            // enter links.
            EXPECT_EQ(lines(found),
                      lines({mine + "/files/secret.tmp", mine + "/info/secret.tmp.trashinfo"}));
            EXPECT_TRUE(isInTrash(victim));
        } else {
            EXPECT_FALSE(trashed);
            EXPECT_EQ(why.toStdString(), test.reason);
            // Exactly one match, the original: no copy of the entry and no record of it may lie
            // elsewhere below the fixture.
            EXPECT_EQ(lines(found), victim.toStdString());
            EXPECT_EQ(readFile(victim), "mine");
            EXPECT_TRUE(namesIn(trashFolder + "/files").isEmpty());
            EXPECT_TRUE(namesIn(trashFolder + "/info").isEmpty());
        }
        for (const QByteArray& path : found)
            EXPECT_FALSE(otherUser && OtherUser::canOpen(path)) << path.constData();
        // Each case builds its own trash at the same path, where a link or folder from the case
        // before would be in the way.
        emptyTrash();
        for (const QByteArray& folder : {mine, theirs, QByteArray(m_base + "/private")})
            removeTree(folder);
    }
}

TEST_F(TrashTest, ARamDiskIsRefusedAndTheFileStays)
{
    if (const QString reason = PrivateMount::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << "no tmpfs for this test: " << reason.toStdString();
    const QByteArray ram = m_base + "/ram";
    makeFolder(ram);
    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(ram)));
    makeFile(ram + "/swap.tmp", "kept");

    QString why;
    EXPECT_FALSE(trash(ram, "swap.tmp", &why));

    EXPECT_EQ(why, QStringLiteral("Trashing on system internal mounts is not supported"));
    EXPECT_EQ(readFile(ram + "/swap.tmp"), "kept");
    // Compares the full list, hidden names included, so a .Trash-UID folder made before the
    // refusal would show.
    EXPECT_EQ(namesIn(ram), QByteArrayList{"swap.tmp"}); // no trash folder made there
    EXPECT_TRUE(namesIn(homeTrash() + "/info").isEmpty());
    // Only EXPECT checks stand between the mount and this line, so it is reached even when one of
    // them fails. The mount has to be gone before TearDown removes the folder tree.
    PrivateMount::unmount(QFile::decodeName(ram));
}

// A small disk filesystem of its own (ext4 on a loop device), which the file manager counts
// as the user's: its entries go to the trash at its top.
class MountTopTrashTest : public TrashTest {
protected:
    // Skipping or failing here leaves out the test body, but TearDown still runs. The members must
    // therefore tell truly what is mounted at each point.
    void SetUp() override
    {
        TrashTest::SetUp();
        if (const QString reason = PrivateMount::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << "no disk to mount for this test: " << reason.toStdString();
        // The folders are given by name because they are often missing from an ordinary user's
        // PATH.
        const QString makeFs = QStandardPaths::findExecutable(
            QStringLiteral("mkfs.ext4"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (makeFs.isEmpty())
            GTEST_SKIP() << "mkfs.ext4 is missing (Debian package e2fsprogs)";
        // The image is 8 << 20 bytes, which is 8 MiB.
        const QString image = QFile::decodeName(makeFileOfSize(m_base + "/disk.img", 8 << 20));
        // Without -F, mkfs.ext4 would object to a plain file that is no block device.
        ASSERT_EQ(run(makeFs, {QStringLiteral("-q"), QStringLiteral("-F"), image}), 0);
        m_top = m_base + "/top";
        makeFolder(m_top);
        // Mounted from a child of this process, which shares its private mount namespace.
        if (run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image,
                                          QFile::decodeName(m_top)}) != 0) {
            // An empty path tells TearDown that there is nothing to unmount.
            m_top.clear();
            GTEST_SKIP() << "no loop device to mount a disk image on";
        }
    }
    void TearDown() override
    {
        // Both mounts go before the base TearDown, which would otherwise delete through a mounted
        // disk and then fail to remove its mount point.
        for (const QByteArray& mountPoint : {m_second, m_top}) {
            if (!mountPoint.isEmpty())
                PrivateMount::unmount(QFile::decodeName(mountPoint));
        }
        TrashTest::TearDown();
    }

    // Gives the exit code, or -1 when the program did not start, crashed or ran for more than 60
    // seconds. Exit codes are not negative, so a test for 0 covers each kind of failure.
    static int run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }

    // The disk mounted a second time at `m_second`, beside `m_top`.
    bool mountAgain()
    {
        QProcess source;
        // Asks for the device behind m_top, without a heading, as the image is already bound to a
        // loop device. Mounting that same device gives a second view of one filesystem, not a
        // second filesystem.
        source.start(QStringLiteral("findmnt"),
                     {QStringLiteral("-n"), QStringLiteral("-o"), QStringLiteral("SOURCE"),
                      QFile::decodeName(m_top)});
        source.waitForFinished(60000);
        const QString device = QString::fromLocal8Bit(source.readAllStandardOutput()).trimmed();
        m_second = m_base + "/second";
        makeFolder(m_second);
        // No mount is tried without a device name. On either failure the path is cleared, so that
        // TearDown leaves it alone and the caller gets false.
        if (device.isEmpty() ||
            run(QStringLiteral("mount"), {device, QFile::decodeName(m_second)}) != 0)
            m_second.clear();
        return !m_second.isEmpty();
    }

    QByteArray m_top;
    // Stays empty unless mountAgain succeeds.
    QByteArray m_second;
};

TEST_F(MountTopTrashTest, TheTrashOfTheMountIsChosenAsFileManagersChooseIt)
{
    const QByteArray uid = QByteArray::number(::getuid());
    struct Case {
        const char* what;
        std::function<void(const QByteArray& top)> prepare;
        QByteArray trash; // below the mount point
        mode_t umask = 022;
    };
    // The shared .Trash is used only when it is a real folder with the sticky bit: user 1000 then
    // gets .Trash/1000, and otherwise .Trash-1000. The chmod after mkdir is needed because a umask
    // of 022 turns 01777 into 01755. The linked folder has the right mode, so being a link is all
    // that rules it out.
    const Case cases[] = {
        {"no shared trash", [](const QByteArray&) {}, ".Trash-" + uid},
        {"a shared trash with the sticky bit",
         [](const QByteArray& top) {
             ::mkdir(QByteArray(top + "/.Trash").constData(), 01777);
             ::chmod(QByteArray(top + "/.Trash").constData(), 01777);
         },
         ".Trash/" + uid},
        {"a shared trash without the sticky bit",
         [](const QByteArray& top) { ::mkdir(QByteArray(top + "/.Trash").constData(), 0777); },
         ".Trash-" + uid},
        {"a shared trash that is a link",
         [](const QByteArray& top) {
             ::mkdir(QByteArray(top + "/elsewhere").constData(), 01777);
             ::chmod(QByteArray(top + "/elsewhere").constData(), 01777);
             ::symlink("elsewhere", QByteArray(top + "/.Trash").constData());
         },
         ".Trash-" + uid},
        {"no shared trash, made under a umask that withholds every bit", [](const QByteArray&) {},
         ".Trash-" + uid, 0777},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.prepare(m_top);
        makeFile(m_top + "/sub/file name.tmp", "mine");

        QString why;
        // The mask is changed around the move alone. The last case's 0777 would leave files made
        // by the test itself without any permission.
        const mode_t savedMask = ::umask(test.umask);
        const bool trashed = trash(m_top + "/sub", "file name.tmp", &why);
        ::umask(savedMask);

        // The entry lies on another filesystem than the home trash, so not even a record may be
        // written there.
        EXPECT_TRUE(namesIn(homeTrash() + "/info").isEmpty());
        ASSERT_TRUE(trashed) << why.toStdString();
        const QByteArray trashFolder = m_top + '/' + test.trash;
        EXPECT_EQ(readFile(trashFolder + "/files/file name.tmp"), "mine");
        // Recorded relative to the mount point, as GIO records it.
        EXPECT_TRUE(readFile(trashFolder + "/info/file name.tmp.trashinfo")
                        .startsWith("[Trash Info]\nPath=sub/file%20name.tmp\nDeletionDate="));
        for (const QByteArray& folder :
             QByteArrayList{trashFolder, trashFolder + "/files", trashFolder + "/info"}) {
            // lstat looks at the name itself, so a link in place of a folder would not pass for
            // one.
            struct stat status {};
            ASSERT_EQ(::lstat(folder.constData(), &status), 0);
            // Compares all mode bits exactly. Under the umask 0777 a plain mkdir would give mode
            // 0, so the move has to set the permissions itself.
            EXPECT_EQ(status.st_mode & 07777, 0700u) << folder.constData();
        }
        // Clears the disk for the next case, hidden trash folders included. The lost+found folder
        // belongs to ext4 and was there before the test.
        for (const QByteArray& name : namesIn(m_top)) {
            if (name != "lost+found")
                removeTree(m_top + '/' + name);
        }
    }
}

// The undo finds the trash of the mount by the path the move recorded, and the .trashinfo
// by its path relative to the mount point.
TEST_F(MountTopTrashTest, AnEntryInTheTrashOfTheMountGoesBack)
{
    const QByteArray uid = QByteArray::number(::getuid());
    // The round without .Trash comes first. Its .Trash-UID is not removed, so the second round
    // also shows that a usable shared trash is preferred to one that already exists.
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? ".Trash/UID" : ".Trash-UID");
        if (shared) {
            ::mkdir(QByteArray(m_top + "/.Trash").constData(), 01777);
            ::chmod(QByteArray(m_top + "/.Trash").constData(), 01777);
        }
        const QByteArray path = makeFile(m_top + "/sub/file name.tmp", "mine");
        const Folder folder(m_top + "/sub");
        const RemovalOutcome outcome = Trash::moveEntry(folder, "file name.tmp", path);
        ASSERT_TRUE(outcome.movedToTrash()) << outcome.reason.toStdString();
        const QByteArray trashFolder = m_top + (shared ? "/.Trash/" : "/.Trash-") + uid;
        // The outcome carries the full path of the trash, although the record inside it is
        // relative to the mount point.
        EXPECT_EQ(outcome.trashed.trashFolder, trashFolder);

        // This object has seen nothing of the move: what the outcome recorded must be enough to
        // find the entry.
        TrashRestore restore;
        const TrashRestore::Outcome back = restore.restore(outcome.trashed);
        EXPECT_TRUE(back.restored) << back.reason.toStdString();
        EXPECT_EQ(readFile(path), "mine");
        EXPECT_TRUE(namesIn(trashFolder + "/files").isEmpty());
        EXPECT_TRUE(namesIn(trashFolder + "/info").isEmpty());
    }
}

TEST_F(MountTopTrashTest, ATrashOfTheMountThatIsNotTheUsersOwnIsNotUsed)
{
    if (const QString reason = OtherUser::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    // Like the temporary folder: everybody may make entries at the top.
    ASSERT_EQ(::chmod(m_top.constData(), 01777), 0);
    const OtherUser::Passage passage(m_top);
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray own = m_top + "/.Trash-" + uid;
    const QByteArray shared = m_top + "/.Trash";
    const QByteArray theirs = m_top + "/theirs";
    // `make` run while the user's folder `folder` lets others in for a moment.
    const auto openedFor = [](const QByteArray& folder, const std::function<bool()>& make) {
        // Ends with the folder closed to others and still the user's, so the only fault left is
        // what `make` put inside.
        makeFolderWithMode(folder, 0777);
        ASSERT_TRUE(make());
        ASSERT_EQ(::chmod(folder.constData(), 0700), 0);
    };
    // The other user's files/ and info/ in `folder`, ready to read what arrives.
    const auto theirParts = [](const QByteArray& folder) {
        return OtherUser::makeFolder(folder + "/files", 0700) &&
               OtherUser::makeFolder(folder + "/info", 0700);
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string reason; // empty when used
        QByteArray trash;   // where the entry goes when used
    };
    const Case cases[] = {
        {".Trash-$uid a link to another user's folder",
         [&] {
             // The other user's trash is complete and open to all, so a move that looked only at
             // whether it can write would not be held back by the top folder.
             ASSERT_TRUE(OtherUser::makeFolder(theirs, 0777) && theirParts(theirs));
             ASSERT_TRUE(OtherUser::makeLink("theirs", own));
         },
         trashReason("owned by 65534"), ""},
        {".Trash-$uid made by another user",
         [&] { ASSERT_TRUE(OtherUser::makeFolder(own, 0777) && theirParts(own)); },
         trashReason("owned by 65534"), ""},
        {".Trash-$uid of the user's with mode 0777",
         [&] {
             // Both faults are present here, the open mode and the other user's files/ and info/.
             // The expected reason shows that the trash folder is judged before its parts.
             makeFolderWithMode(own, 0777);
             ASSERT_TRUE(theirParts(own));
         },
         trashReason("writable by others"), ""},
        {"files/ made by another user",
         [&] { openedFor(own, [&] { return OtherUser::makeFolder(own + "/files", 0700); }); },
         trashReason("owned by 65534"), ""},
        {"files/ a link to a folder of the user's",
         [&] {
             makeFolderWithMode(m_top + "/elsewhere", 0700);
             makeFolderWithMode(own, 0700);
             // The target is relative to the folder that holds the link, so it leads from
             // .Trash-UID back up to the top of the disk.
             ASSERT_TRUE(makeLink("../elsewhere", own + "/files"));
         },
         trashReason("a symbolic link"), ""},
        {"info/ writable by the group", [&] { makeFolderWithMode(own + "/info", 0770); },
         trashReason("writable by others"), ""},
        // A shared trash that is not safe gives way to the user's own, as GIO does.
        {".Trash/$uid made by another user",
         [&] {
             // The .Trash folder itself is in order, so .Trash/UID is tried first and it is the
             // owner of that folder that makes the move go on to .Trash-UID.
             makeFolderWithMode(shared, 01777);
             ASSERT_TRUE(OtherUser::makeFolder(shared + '/' + uid, 0777));
         },
         "", own},
        {"files/ of .Trash/$uid made by another user",
         [&] {
             makeFolderWithMode(shared, 01777);
             // A fault one level deeper, in files/, has to lead to the same second choice as a
             // fault in .Trash/UID.
             openedFor(shared + '/' + uid,
                       [&] { return OtherUser::makeFolder(shared + '/' + uid + "/files", 0700); });
         },
         "", own},
        {".Trash/$uid and .Trash-$uid made by another user",
         [&] {
             // With both places unusable there is no third choice, and the entry stays.
             makeFolderWithMode(shared, 01777);
             ASSERT_TRUE(OtherUser::makeFolder(shared + '/' + uid, 0700));
             ASSERT_TRUE(OtherUser::makeFolder(own, 0700));
         },
         trashReason("owned by 65534"), ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.prepare();
        const QByteArray victim = makeFile(m_top + "/private/secret.tmp", "mine");
        makeFolderWithMode(m_top + "/private", 0700);

        QString why;
        const bool trashed = trash(m_top + "/private", "secret.tmp", &why);

        // Wherever the entry and its record are now, the other user cannot read them.
        const QByteArrayList found = entriesNamed(m_top, "secret.tmp");
        if (test.reason.empty()) {
            ASSERT_TRUE(trashed) << why.toStdString();
            EXPECT_EQ(lines(found), lines({test.trash + "/files/secret.tmp",
                                           test.trash + "/info/secret.tmp.trashinfo"}));
        } else {
            EXPECT_FALSE(trashed);
            EXPECT_EQ(why.toStdString(), test.reason);
            // After a refusal the original is the only match on the disk, so no record was left in
            // the trash that was turned down.
            EXPECT_EQ(lines(found), victim.toStdString());
            EXPECT_EQ(readFile(victim), "mine");
        }
        for (const QByteArray& path : found)
            EXPECT_FALSE(OtherUser::canOpen(path)) << path.constData();
        // A refused trash on the mount must not send the entry, or a record of it, to the home
        // trash instead.
        EXPECT_TRUE(namesIn(homeTrash() + "/info").isEmpty());
        for (const QByteArray& name : namesIn(m_top)) {
            if (name != "lost+found")
                removeTree(m_top + '/' + name);
        }
    }
}

TEST_F(MountTopTrashTest, ARenameAcrossMountsOfTheHomeFilesystemFallsToTheTrashOfTheMount)
{
    ASSERT_TRUE(mountAgain()) << "could not mount the disk a second time";
    // The home trash on the disk's first mount, the entry on its second: one filesystem, so
    // the home trash is tried first, but a rename cannot cross the mounts.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Puts the home trash at data/Trash on the first mount. Rename refuses to cross from one mount
    // to another even when both show the same filesystem, so comparing filesystems alone does not
    // predict the failure.
    qputenv("XDG_DATA_HOME", m_top + "/data");
    makeFile(m_second + "/sub/twice.tmp", "mine");
    QString why;
    const bool trashed = trash(m_second + "/sub", "twice.tmp", &why);
    qputenv("XDG_DATA_HOME", dataHome);

    ASSERT_TRUE(trashed) << why.toStdString();
    const QByteArray uid = QByteArray::number(::getuid());
    EXPECT_EQ(readFile(m_second + "/.Trash-" + uid + "/files/twice.tmp"), "mine");
    // The path is relative to the second mount, through which the entry was named.
    EXPECT_TRUE(readFile(m_second + "/.Trash-" + uid + "/info/twice.tmp.trashinfo")
                    .startsWith("[Trash Info]\nPath=sub/twice.tmp\n"));
    // The home trash's record was taken back.
    EXPECT_TRUE(namesIn(m_top + "/data/Trash/info").isEmpty());
    // Both mounts show the same files, so whatever the first attempt left behind would be visible
    // here.
    EXPECT_TRUE(namesIn(m_top + "/data/Trash/files").isEmpty());
}

// GIO is what file managers restore through.
class GioRestoreTest : public TrashTest {
protected:
    void SetUp() override
    {
        TrashTest::SetUp();
        // Looked up in PATH, and the first tool missing skips the test with its name.
        for (const char* tool : {"gio", "dbus-run-session"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing (Debian packages libglib2.0-bin, dbus, gvfs)";
        }
    }

    // gio on a session bus of its own, with this process's HOME and XDG folders.
    QByteArray gio(const QStringList& arguments)
    {
        QProcess process;
        // The "--" ends the options of dbus-run-session, so what follows is the command to run. A
        // bus of its own keeps gio from talking to a trash service already running with other
        // folders.
        process.start(QStringLiteral("dbus-run-session"),
                      QStringList{QStringLiteral("--"), QStringLiteral("gio")} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // The exit code is the one gio ended with, and its error output is shown when that is not
        // 0.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return process.readAllStandardOutput();
    }
};

TEST_F(GioRestoreTest, ATrashedFileIsRestoredToItsPlace)
{
    // The blanks and percent signs have to survive two encodings, the one in Path= and the one in
    // the address that gio prints.
    const QByteArray folder = m_base + "/dir with blank%";
    const QByteArray original = makeFile(folder + "/notes 100%.tmp", "restore me");
    ASSERT_TRUE(trash(folder, "notes 100%.tmp"));
    ASSERT_FALSE(exists(original));

    // "trash:///NAME\tORIGINAL PATH" a line.
    const QByteArray listed = gio({QStringLiteral("trash"), QStringLiteral("--list")});
    QByteArray uri;
    for (const QByteArray& line : listed.split('\n')) {
        // The tab before the path makes the match cover the whole second column, so another path
        // that merely ends the same way is not taken. The address is what stands before the first
        // tab.
        if (line.endsWith(QByteArray('\t' + original)))
            uri = line.left(line.indexOf('\t'));
    }
    // If no line matched, the address is still empty, and the restore would be asked for nothing.
    ASSERT_FALSE(uri.isEmpty()) << "gio trash --list gave:\n" << listed.constData();

    gio({QStringLiteral("trash"), QStringLiteral("--restore"), QString::fromUtf8(uri)});

    EXPECT_EQ(readFile(original), "restore me");
    EXPECT_TRUE(namesIn(homeTrash() + "/files").isEmpty());
}

} // namespace

namespace {

// A journal that notes what it is told, and what the trash held at that moment.
class NotingJournal final : public TrashJournal {
public:
    QString add(const TrashedEntry& entry) override
    {
        // Looked up during the call, because the state at this moment is the point: after the move
        // the same questions have other answers.
        const bool infoWritten =
            exists(entry.trashFolder + "/info/" + entry.storedName + ".trashinfo");
        const bool stillInPlace = exists(entry.originalPath);
        // Gives a text such as "add a.tmp info in place". A record written too late or an entry
        // moved too early would lack its word and fail the comparison.
        events += "add " + entry.storedName + (infoWritten ? " info" : "") +
                  (stillInPlace ? " in place" : "");
        // An empty text lets the move go on; any other stops it and becomes the reason reported.
        return refusal;
    }
    // Names no entry, so it refers to the add just before it.
    void takeBack() override { events += "take back"; }

    QString refusal;
    QByteArrayList events;
};

} // namespace

// The journal hears of each move before it happens, with the .trashinfo written; a move that
// does not happen is taken back; an entry the journal refuses stays, leaving no .trashinfo.
TEST_F(TrashTest, TheJournalNamesEachMoveBeforeItHappens)
{
    const QByteArray folder = m_base + "/journal";
    const QByteArray path = makeFile(folder + "/a.tmp", "a");
    // A file in files/ without its .trashinfo keeps its name: the move takes the next one.
    makeFile(homeTrash() + "/files/a.tmp", "older");
    NotingJournal journal;
    const Folder open(folder);
    const RemovalOutcome moved = Trash::moveEntry(open, "a.tmp", path, &journal);
    ASSERT_TRUE(moved.movedToTrash()) << moved.reason.toStdString();
    // No record exists for a.tmp, so that name is tried first: its record is written and the
    // journal told. The move then finds files/a.tmp taken, the entry is taken back, and the same
    // steps succeed with a.tmp.2.
    EXPECT_EQ(journal.events, (QByteArrayList{"add a.tmp info in place", "take back",
                                              "add a.tmp.2 info in place"}));
    EXPECT_EQ(moved.trashed.storedName, "a.tmp.2");

    const QByteArray kept = makeFile(folder + "/b.tmp", "b");
    // Set only now, so the first move went through and the same journal and opened folder serve
    // for the refusal.
    journal.refusal = QStringLiteral("cannot record it for the undo: disk full");
    const RemovalOutcome stayed = Trash::moveEntry(open, "b.tmp", kept, &journal);
    EXPECT_FALSE(stayed.removed);
    EXPECT_EQ(stayed.reason, journal.refusal);
    EXPECT_EQ(readFile(kept), "b");
    // The journal is asked after the record is written, so a refusal has to remove that file
    // again.
    EXPECT_FALSE(exists(homeTrash() + "/info/b.tmp.trashinfo"));
}
