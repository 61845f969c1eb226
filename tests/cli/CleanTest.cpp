// brushwinder clean: what it removes, how it asks, and how it records a clean.
#include "tests/cli/CliFixture.h"

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RegionalFormat.h"
#include "settings/ConfigFile.h"
#include "tests/support/FixtureEntries.h"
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
    ReadingDataFolder(const QString& folder) { DataFolder::setOverride(folder); }
    ~ReadingDataFolder() { DataFolder::setOverride({}); }
};

} // namespace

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

    const ReadingDataFolder data(programFolder());
    const ConfigFile status;
    const QString settings = QStringLiteral("config.ini");
    EXPECT_EQ(status.ReadCleanedSize(settings), QStringLiteral("3 KB  [0 MB ]"));
    EXPECT_EQ(status.ReadProcessedCount(settings), QStringLiteral("2"));
    EXPECT_EQ(status.ReadHealthWord(settings), QStringLiteral("Best"));
    EXPECT_TRUE(status.ReadLastCleanTime(settings).startsWith(today.toString(u"yyyy-MM-dd")));
    // The history keeps saveN rows: the newest two, the command line's clean last.
    const QList<QByteArray> history =
        readFile(dataFile(QStringLiteral("scanhistoryfile"))).split('\n');
    ASSERT_EQ(history.size(), 3) << history.join('\n').constData();
    EXPECT_EQ(history[0], "second|[Deep Clean]2 KB  [0 MB ]\r");
    EXPECT_TRUE(
        history[1].startsWith(QByteArray(RegionalFormat::shortDate(today).toLocal8Bit() + ' ')))
        << history[1].constData();
    EXPECT_TRUE(history[1].endsWith("|[Quick Clean] 3 KB moved to the trash\r"))
        << history[1].constData();
}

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
    const Run clean =
        run({QStringLiteral("clean"), QStringLiteral("--dry-run"), QStringLiteral("-0"),
             QStringLiteral("--permanent"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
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
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-8),
                                 QFileDevice::FileModificationTime));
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
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("scanhistoryfile")))
                    .endsWith("|[Deep Clean] 1 KB freed\r\n"));
    holder.kill();
    holder.waitForFinished();
}
