// brushwinder restore --last: the last clean put back from the real trash, what cannot go
// back named on standard error, and the freed and moved split the clean recorded.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/TrashContents.h"

#include <QFile>

namespace {

using FixtureEntries::exists;
using FixtureEntries::readFile;

QStringList cleanToTrash(const QByteArray& tree)
{
    return {QStringLiteral("clean"), QStringLiteral("--yes"), QStringLiteral("--trash"),
            QStringLiteral("--deep"), QFile::decodeName(tree)};
}

const QStringList restoreLast{QStringLiteral("restore"), QStringLiteral("--last")};

} // namespace

TEST_F(CliTest, RestoreLastPutsTheCleanBackByteIdentical)
{
    const QByteArray notUtf8 = makeFile("caf\xe9/r\xe9sum\xe9.tmp", QByteArray("\0\xff data", 7));
    const QByteArray backup = makeFile("notes.txt~", "backup");
    const Run clean = run(cleanToTrash(m_tree));
    ASSERT_EQ(clean.exitCode, 0) << clean.err.constData();
    ASSERT_TRUE(isInTrash(notUtf8));
    ASSERT_TRUE(isInTrash(backup));
    // The history says where the files went.
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("scanhistoryfile")))
                    .endsWith("|[Deep Clean] 2 KB moved to the trash\r\n"));

    const Run restore = run(restoreLast);
    EXPECT_EQ(restore.exitCode, 0) << restore.err.constData();
    EXPECT_TRUE(restore.err.contains("Restored 2 of 2")) << restore.err.constData();
    EXPECT_EQ(readFile(notUtf8), QByteArray("\0\xff data", 7));
    EXPECT_EQ(readFile(backup), "backup");
    EXPECT_FALSE(isInTrash(notUtf8));
    EXPECT_FALSE(isInTrash(backup));

    // Again: nothing left to put back, each named.
    const Run again = run(restoreLast);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("notes.txt~: already restored")) << again.err.constData();
}

TEST_F(CliTest, RestoreLeavesATakenPlaceAloneAndSaysSo)
{
    const QByteArray taken = makeFile("taken.tmp", "old");
    const QByteArray free = makeFile("free.tmp", "free");
    ASSERT_EQ(run(cleanToTrash(m_tree)).exitCode, 0);
    FixtureEntries::makeFile(taken, "the user's new work");

    const Run restore = run(restoreLast);
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_TRUE(restore.err.contains("taken.tmp: the place is taken")) << restore.err.constData();
    EXPECT_EQ(readFile(taken), "the user's new work");
    EXPECT_TRUE(isInTrash(taken));
    EXPECT_EQ(readFile(free), "free");
}

TEST_F(CliTest, RestoreWithoutACleanOrWithoutLast)
{
    const Run nothing = run(restoreLast);
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_TRUE(nothing.err.contains("moved nothing to the trash")) << nothing.err.constData();
    const Run usage = run({QStringLiteral("restore")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.contains("restore needs --last")) << usage.err.constData();
    EXPECT_EQ(run({QStringLiteral("restore"), QStringLiteral("--last"), QStringLiteral("--yes")})
                  .exitCode,
              2);
}

// With the debug lines of the categories on, what was left alone is said with why: the kept
// entry the scan did not list, the stored history length ignored, the entry a restore could
// not put back.
TEST_F(CliTest, LogCategoriesSayWhatWasLeftAloneAndWhy)
{
    const QByteArray kept = makeFile("kept.tmp", "mine");
    const QByteArray taken = makeFile("taken.tmp", "old");
    ASSERT_EQ(run({QStringLiteral("keep"), QFile::decodeName(kept)}).exitCode, 0);
    FixtureEntries::makeFile(dataFile(QStringLiteral("config.ini")), "[General]\r\nsaveN=abc\r\n");
    m_environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                         QStringLiteral("brushwinder.*.debug=true"));

    const Run clean = run(cleanToTrash(m_tree));
    ASSERT_EQ(clean.exitCode, 0) << clean.err.constData();
    EXPECT_TRUE(clean.err.contains(QByteArray("brushwinder.scan: left alone: " + kept + ": kept")))
        << clean.err.constData();
    EXPECT_TRUE(clean.err.contains("brushwinder.data: history length \"abc\" is not a number"))
        << clean.err.constData();

    FixtureEntries::makeFile(taken, "the user's new work");
    const Run restore = run(restoreLast);
    EXPECT_TRUE(restore.err.contains(QByteArray("brushwinder.trash: not restored: " + taken +
                                                ": the place is taken")))
        << restore.err.constData();
}
