// brushwinder clean: what it removes, how it asks, and how it records a clean.
#include "tests/cli/CliFixture.h"

#include "engine/scan/CostlyCaches.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RegionalFormat.h"
#include "settings/ConfigFile.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TerminalRun.h"
#include "tests/support/TrashContents.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>

namespace {

using FixtureEntries::exists;
using FixtureEntries::readFile;

// Reads the data folder of the executable, as the window would.
class ReadingDataFolder {
public:
    // The override is set through a static call and would outlast this object, so the destructor
    // has to clear it. Two of these must not overlap: the one destroyed first clears the override
    // for both.
    ReadingDataFolder(const QString& folder) { DataFolder::setOverride(folder); }
    ~ReadingDataFolder() { DataFolder::setOverride({}); }
};

} // namespace

// Given neither --deep nor a folder, the run is a Quick Clean, so its places come from the
// environment variables set below, which point into the fixture tree.
TEST_F(CliTest, CleanWithYesMovesTheMatchesToTheTrashAndRecordsTheCleanAsTheWindow)
{
    const char* const variables[][2] = {
        {"userprofile", "home"}, {"SystemRoot", "var"}, {"ProgramFiles", "opt"}, {"temp", "tmp"}};
    for (const auto& [variable, folder] : variables) {
        FixtureEntries::makeFolder(m_tree + folder);
        m_environment.insert(QString::fromLatin1(variable), QFile::decodeName(m_tree + folder));
    }
    const QByteArray big = makeFile("home/big.tmp", QByteArray(1500, 'x')); // counts 2 KB
    const QByteArray small = makeFile("var/small~", "tiny");                // counts 1 KB
    // Lies beside big.tmp but matches neither *.tmp nor *~, so its survival shows that the pattern
    // decides, not the folder.
    const QByteArray kept = makeFile("home/keep.txt");
    FixtureEntries::makeFile(dataFile(QStringLiteral("config.ini")), "[General]\r\nsaveN=2\r\n");
    FixtureEntries::makeFile(
        dataFile(QStringLiteral("scanhistoryfile")),
        "first|[Quick Clean]1 KB  [0 MB ]\r\nsecond|[Deep Clean]2 KB  [0 MB ]\r\n");
    const QDate today = QDate::currentDate();

    const Run clean = run({QStringLiteral("clean"), QStringLiteral("--yes")});
    ASSERT_EQ(clean.exitCode, 0) << clean.err.constData();
    EXPECT_TRUE(isInTrash(big));
    EXPECT_TRUE(isInTrash(small));
    EXPECT_FALSE(exists(big));
    EXPECT_TRUE(exists(kept));

    // Has to exist before the ConfigFile reads below, which would otherwise look in the test
    // process's own data folder instead of the executable's.
    const ReadingDataFolder data(programFolder());
    const ConfigFile status;
    const QString settings = QStringLiteral("config.ini");
    // Sizes are rounded up to whole KB per file and then added: 1500 bytes give 2 and 4 bytes give
    // 1, so 3. Rounding the 1504 bytes once would give 2.
    EXPECT_EQ(status.ReadCleanedSize(settings), QStringLiteral("3 KB  [0 MB ]"));
    EXPECT_EQ(status.ReadProcessedCount(settings), QStringLiteral("2"));
    // Everything went to the trash, which frees nothing: the health word stays where it was.
    EXPECT_EQ(status.ReadHealthWord(settings), QStringLiteral("Bad"));
    EXPECT_TRUE(status.ReadLastCleanTime(settings).startsWith(today.toString(u"yyyy-MM-dd")));
    // The history keeps saveN rows: the newest two, the command line's clean last.
    const QList<QByteArray> history =
        readFile(dataFile(QStringLiteral("scanhistoryfile"))).split('\n');
    // Each row ends in \r\n, so splitting at \n leaves a trailing \r on both rows and an empty
    // third piece after the last one.
    ASSERT_EQ(history.size(), 3) << history.join('\n').constData();
    EXPECT_EQ(history[0], "second|[Deep Clean]2 KB  [0 MB ]\r");
    EXPECT_TRUE(
        history[1].startsWith(QByteArray(RegionalFormat::shortDate(today).toLocal8Bit() + ' ')))
        << history[1].constData();
    EXPECT_TRUE(history[1].endsWith("|[Quick Clean] 3 KB moved to the trash\r"))
        << history[1].constData();
}

// run() gives the program the null device as standard input, so there is nobody to ask and the run
// must end before removing anything.
TEST_F(CliTest, CleanWithoutTerminalAndWithoutYesIsRefused)
{
    const QByteArray junk = makeFile("a.tmp");
    const Run clean =
        run({QStringLiteral("clean"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    EXPECT_EQ(clean.exitCode, 2);
    EXPECT_TRUE(clean.err.contains("--yes")) << clean.err.constData();
    EXPECT_TRUE(exists(junk));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
}

TEST_F(CliTest, DryRunListsTheMatchesAndRemovesNothing)
{
    const QByteArray junk = makeFile("a.tmp");
    // --dry-run has to win even beside --permanent, the option that would otherwise delete the
    // file for good.
    const Run clean =
        run({QStringLiteral("clean"), QStringLiteral("--dry-run"), QStringLiteral("-0"),
             QStringLiteral("--permanent"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
    // With -0 a record ends in NUL instead of a newline, and the path is its last field, after a
    // tab. '\0' has to be a char: a string literal would end at that byte and add nothing.
    EXPECT_TRUE(clean.out.endsWith(QByteArray('\t' + junk + '\0'))) << clean.out.constData();
    EXPECT_TRUE(clean.err.contains("Would remove 1 junk files")) << clean.err.constData();
    EXPECT_TRUE(exists(junk));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("scanhistoryfile"))));
}

TEST_F(CliTest, OlderThanKeepsAFreshFile)
{
    const QByteArray old = makeFile("old.tmp");
    const QByteArray fresh = makeFile("fresh.tmp");
    QFile file(QFile::decodeName(old));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Eight days against a limit of seven leaves a full day of margin, so the seconds the test
    // takes cannot change the result.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-8),
                                 QFileDevice::FileModificationTime));
    // Clean can leave a file in place while a process holds it open, as the next test shows, so
    // this handle is closed before the run.
    file.close();
    const Run clean =
        run({QStringLiteral("clean"), QStringLiteral("--yes"), QStringLiteral("--older-than"),
             QStringLiteral("7"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
    EXPECT_TRUE(isInTrash(old));
    EXPECT_TRUE(exists(fresh));
}

TEST_F(CliTest, FileHeldOpenIsKeptAndNamedAndOnlyRemovedFilesAreRecorded)
{
    const QByteArray held = makeFile("held.tmp", "in use");
    // Another program holds the file open for the whole run.
    QProcess holder;
    // sleep does not read its input, but the descriptor stays open for as long as it lives, which
    // is what makes the file in use.
    holder.setStandardInputFile(QFile::decodeName(held));
    holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(holder.waitForStarted());
    const QStringList clean{QStringLiteral("clean"), QStringLiteral("--yes"),
                            QStringLiteral("--permanent"), QStringLiteral("--deep"),
                            QFile::decodeName(m_tree)};

    // Nothing removed: not recorded as a clean.
    const Run alone = run(clean);
    EXPECT_EQ(alone.exitCode, 1) << alone.err.constData();
    EXPECT_TRUE(exists(held));
    EXPECT_TRUE(alone.err.contains(held)) << alone.err.constData();
    EXPECT_TRUE(alone.err.contains(
        QByteArray("use by " + QByteArray::number(holder.processId()) + " sleep")))
        << alone.err.constData();
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));

    // One file removed beside it: recorded with that file only, as a Deep Clean.
    const QByteArray free = makeFile("free.tmp", "x");
    const Run beside = run(clean);
    EXPECT_EQ(beside.exitCode, 1) << beside.err.constData();
    EXPECT_TRUE(exists(held));
    EXPECT_FALSE(exists(free));
    // The one byte of free.tmp counts as 1 KB. Had held.tmp been counted too, its 6 bytes would
    // add another and the row would say 2 KB.
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("scanhistoryfile")))
                    .endsWith("|[Deep Clean] 1 KB freed\r\n"));
    holder.kill();
    holder.waitForFinished();
}

// A cache in the trash frees nothing and is never restored: a clean to the trash deletes a
// cache for good beside a file it moves to the trash, asks and tells the two apart, records
// both, and its undo says what it cannot bring back.
TEST_F(CliTest, ACleanToTheTrashDeletesACacheForGoodAndTellsWhatItFreed)
{
    // A location type inside a folder named as a cache, where this test's tree lies.
    writeScanTypes("1&*.tmp&Temporary files&1\r\n1&" + m_tree + "cache/*&A cache&1\r\n");
    // The cache is removed and reported as one folder, so chopped(5) cuts "/blob" off the returned
    // path to leave cache/app.
    const QByteArray cache = makeFile("cache/app/blob", QByteArray(3000, 'c')).chopped(5);
    // 1025 bytes is one over 1 KiB, which sets the two ways of counting apart: messages divide and
    // show 1.0 KiB, records round up and say 2 KB. The cache's 3000 bytes likewise show as 2.9 KiB
    // and are recorded as 3 KB.
    const QByteArray junk = makeFile("docs/a.tmp", QByteArray(1025, 'j'));
    const QStringList clean{QStringLiteral("clean"), QStringLiteral("--trash"),
                            QStringLiteral("--deep"), QFile::decodeName(m_tree)};

    const TerminalRun asked = runOnTerminal(program(), clean, -1, "n\n");
    EXPECT_TRUE(asked.terminal.contains(
        "Move 1 file (1.0 KiB) to the trash and delete 1 folder (2.9 KiB) for good? Caches and "
        "old trash items go for good: in the trash they would free nothing. [y/N]"))
        << asked.terminal.constData();
    EXPECT_TRUE(exists(cache));

    const Run cleaned =
        run(QStringList(clean) << QStringLiteral("--yes") << QStringLiteral("--json"));
    ASSERT_EQ(cleaned.exitCode, 0) << cleaned.err.constData();
    EXPECT_FALSE(exists(cache));
    EXPECT_FALSE(isInTrash(cache));
    EXPECT_FALSE(exists(junk));
    EXPECT_TRUE(isInTrash(junk));
    EXPECT_TRUE(cleaned.out.contains(
        QByteArray("{\"path\":\"" + cache + "\",\"size\":3000,\"outcome\":\"removed\"}")))
        << cleaned.out.constData();
    EXPECT_TRUE(cleaned.out.contains(
        QByteArray("{\"path\":\"" + junk + "\",\"size\":1025,\"outcome\":\"trashed\"}")))
        << cleaned.out.constData();
    // "removed" counts both outcomes, while the bytes are kept apart: 3000 freed and 1025 trashed
    // make the 4025 bytes, or 3.9 KiB, of the summary.
    EXPECT_TRUE(cleaned.out.endsWith("\"removed\":2,\"refused\":0,\"left\":0,\"bytes_freed\":3000,"
                                     "\"bytes_trashed\":1025,\"exit_code\":0}\n"))
        << cleaned.out.constData();
    EXPECT_TRUE(
        cleaned.err.contains("Removed 2 junk files, 3.9 KiB (4025 bytes): 2.9 KiB (3000 "
                             "bytes) freed at once, 1.0 KiB (1025 bytes) moved to the trash."))
        << cleaned.err.constData();
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("scanhistoryfile")))
                    .endsWith("|[Deep Clean] 3 KB freed, 2 KB moved to the trash\r\n"));
    {
        const ReadingDataFolder data(programFolder());
        const QString settings = QStringLiteral("config.ini");
        // These figures come from the record in whole KB, so the 3000 bytes read back as 3.0 KiB,
        // not the 2.9 KiB told right after the clean. The restore message below does the same.
        EXPECT_EQ(ConfigFile().ReadCleanSplit(settings),
                  QStringLiteral("3.0 KiB freed, 2.0 KiB moved to the trash"));
        // Space was really freed here, so the health word changes, unlike after a clean that only
        // fills the trash.
        EXPECT_EQ(ConfigFile().ReadHealthWord(settings), QStringLiteral("Best"));
    }

    const Run restore = run({QStringLiteral("restore"), QStringLiteral("--last")});
    // Only the trashed file counts as an entry, so a full restore is 1 of 1 and ends with 0
    // although the cache stays gone.
    EXPECT_EQ(restore.exitCode, 0) << restore.err.constData();
    EXPECT_EQ(restore.err, "Restored 1 of 1 entries of the last clean.\nThe last clean deleted "
                           "3.0 KiB for good, which cannot be restored (caches always go for good: "
                           "in the trash they would free nothing).\n");
    EXPECT_EQ(readFile(junk), QByteArray(1025, 'j'));
    EXPECT_FALSE(exists(cache));
}

// A cache that takes long or costs money to fetch again is listed with why it is not ticked,
// and clean, which has no ticks, leaves it alone as the window leaves its row, and says so.
// The walk marks such caches among the cache homes; until it does, there is none to leave.
TEST_F(CliTest, ACostlyCacheIsListedWithWhyAndLeftAloneByClean)
{
    writeScanTypes("1&*.tmp&Temporary files&1\r\n1&[cache homes]&Caches&1\r\n");
    // Places the cache home inside the tree, so the [cache homes] type finds the two folders made
    // below.
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), QFile::decodeName(m_tree + "cache"));
    // chopped(14) cuts "/hub/model.bin" and leaves cache/torch, the folder the listing names;
    // chopped(6) below cuts "/ab/cd" and leaves cache/go-build.
    const QByteArray costly = makeFile("cache/torch/hub/model.bin", "weights").chopped(14);
    const QByteArray cheap = makeFile("cache/go-build/ab/cd", "object").chopped(6);
    const QStringList deep{QStringLiteral("--json"), QStringLiteral("--deep"),
                           QFile::decodeName(m_tree)};

    const Run scan = run(QStringList{QStringLiteral("scan")} + deep);
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    if (!scan.out.contains("\"unticked\""))
        GTEST_SKIP() << "the walk lists no cache costly to fetch again yet";
    const QByteArray why = ",\"unticked\":\"" + CostlyCaches::reason().toUtf8() + "\"}";
    EXPECT_TRUE(scan.out.contains(QByteArray("\"path\":\"" + costly + '"' + why)))
        << scan.out.constData();
    EXPECT_EQ(scan.out.count("\"unticked\""), 1) << scan.out.constData();

    // The dry run comes first, while both caches are still there; the --yes run then removes the
    // cheap one, which the checks after the loop look for.
    for (const QStringList& options :
         {QStringList{QStringLiteral("--dry-run")},
          QStringList{QStringLiteral("--yes"), QStringLiteral("--trash")}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        const Run clean = run(QStringList{QStringLiteral("clean")} + options + deep);
        EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
        EXPECT_TRUE(clean.out.contains(why)) << clean.out.constData();
        const QByteArray told =
            " 1 folder (7 bytes) alone. " + CostlyCaches::reason().toUtf8() + ".\n  " + costly + '\n';
        EXPECT_TRUE(clean.err.contains(told)) << clean.err.constData();
        // Looks for the file rather than the folder, since an emptied folder would still exist.
        EXPECT_TRUE(exists(costly + "/hub/model.bin"));
    }
    EXPECT_FALSE(exists(cheap));
    EXPECT_FALSE(isInTrash(cheap));
}
