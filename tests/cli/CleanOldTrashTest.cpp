// brushwinder clean with the type "Trash items older than 30 days" enabled.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TerminalRun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFolder;
using FixtureEntries::readFile;

// Builds the text of a trash record whose deletion date lies the given number of days before now,
// in local time. The quotes around T in the format make it a literal letter between date and time.
QByteArray infoDated(int daysAgo)
{
    return "[Trash Info]\nPath=/somewhere/else\nDeletionDate=" +
           QDateTime::currentDateTime()
               .addDays(-daysAgo)
               .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
               .toLatin1() +
           '\n';
}

// Hidden entries are listed too, so an unexpected dot file would fail a comparison. Sorting by
// name lets callers compare with a fixed list.
QStringList namesIn(const QByteArray& folder)
{
    return QDir(QFile::decodeName(folder))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// The drive, with the home trash on it, is a private RAM disk of the test and the clean is
// told to search it alone: no trash folder of the machine is reached.
TEST_F(CliTest, CleanRemovesOldTrashItemsForGoodAndCountsThemFreedWhileTheRestGoesToTheTrash)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The trailing slash lets the paths below be built by plain appending.
    const QByteArray drive = makeFolder(m_tree + "drive") + '/';
    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(drive)));
    // One type matches the junk file and the other the aged trash item, so a single clean has to
    // handle both outcomes.
    writeScanTypes("1&*.tmp&Temporary files&1\r\n"
                    "1&[trash older than 30 days]&Trash items older than 30 days&0\r\n");
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), QFile::decodeName(drive + "data"));
    const QByteArray trash = drive + "data/Trash/";
    // The sizes, 1500 bytes here and 3 for the junk file, differ so that each total below can be
    // traced to one file.
    const QByteArray old = FixtureEntries::makeFile(trash + "files/old.txt", QByteArray(1500, 'o'));
    // 40 days is past the 30-day limit, while the 2 days of new.txt are within it, so only old.txt
    // may go.
    FixtureEntries::makeFile(trash + "info/old.txt.trashinfo", infoDated(40));
    FixtureEntries::makeFile(trash + "files/new.txt", "new");
    FixtureEntries::makeFile(trash + "info/new.txt.trashinfo", infoDated(2));
    // The empty name stands for the trash folder itself, which gets the same owner-only mode as
    // its two subfolders.
    for (const char* part : {"", "files", "info"})
        ASSERT_EQ(::chmod(QByteArray(trash + part).constData(), 0700), 0);
    const QByteArray junk = FixtureEntries::makeFile(drive + "docs/a.tmp", "tmp");

    // Asked on a terminal in trash mode, the question says what goes for good anyway.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // runOnTerminal takes no environment argument, so the variable is changed in the test's own
    // process and put back right after the call.
    qputenv("XDG_DATA_HOME", drive + "data");
    const TerminalRun asked = runOnTerminal(program(),
                                            {QStringLiteral("clean"), QStringLiteral("--trash"),
                                             QStringLiteral("--deep"), QFile::decodeName(drive)},
                                            -1, "n\n");
    qputenv("XDG_DATA_HOME", savedDataHome);
    EXPECT_TRUE(asked.terminal.contains("Move 1 file (3 bytes) to the trash and delete 1 file "
                                        "(1.5 KiB) for good? Caches and old trash items go for "
                                        "good: in the trash they would free nothing."))
        << asked.terminal.constData();
    // The answer "n" must leave everything in place, as the run below cleans the same files.
    EXPECT_TRUE(exists(old));

    const Run clean =
        run({QStringLiteral("clean"), QStringLiteral("--yes"), QStringLiteral("--trash"),
             QStringLiteral("--json"), QStringLiteral("--deep"), QFile::decodeName(drive)});
    EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
    EXPECT_FALSE(exists(old));
    EXPECT_FALSE(exists(junk));
    // The old item and its record are gone for good; the junk file went into the trash.
    EXPECT_EQ(namesIn(trash + "files"),
              (QStringList{QStringLiteral("a.tmp"), QStringLiteral("new.txt")}));
    EXPECT_EQ(namesIn(trash + "info"), (QStringList{QStringLiteral("a.tmp.trashinfo"),
                                                    QStringLiteral("new.txt.trashinfo")}));
    EXPECT_TRUE(clean.out.contains(
        QByteArray("{\"path\":\"" + old + "\",\"size\":1500,\"outcome\":\"removed\"}")))
        << clean.out.constData();
    EXPECT_TRUE(clean.out.contains("\"bytes_freed\":1500,\"bytes_trashed\":3,"))
        << clean.out.constData();
    // The history counts in whole KB, rounded up: 1500 bytes are about 1.46 KB and show as 2, and
    // 3 bytes show as 1.
    const QByteArray history = readFile(dataFile(QStringLiteral("scanhistoryfile")));
    EXPECT_TRUE(history.contains("2 KB freed")) << history.constData();
    EXPECT_TRUE(history.contains("1 KB moved to the trash")) << history.constData();

    PrivateMount::unmount(QFile::decodeName(drive));
}
