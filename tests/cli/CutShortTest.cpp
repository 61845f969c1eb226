// A clean cut short keeps its undo: every entry it moved to the trash is in the undo record
// before it moves, whatever ends the process, and the record of the clean is written when a
// signal or a reader that went away ends it.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/TrashContents.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <dirent.h>
#include <random>
#include <signal.h>

namespace {

using FixtureEntries::readFile;

const QStringList restoreLast{QStringLiteral("restore"), QStringLiteral("--last")};

// How many entries the home trash's files/ holds.
int entriesInTrash()
{
    DIR* folder = ::opendir(QByteArray(qgetenv("XDG_DATA_HOME") + "/Trash/files").constData());
    if (!folder)
        return 0;
    int count = 0;
    while (const dirent* entry = ::readdir(folder))
        count += entry->d_name[0] != '.';
    ::closedir(folder);
    return count;
}

class CutShortTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        emptyTrash();
    }
    void TearDown() override
    {
        emptyTrash();
        CliTest::TearDown();
    }

    // `count` junk files in folders of 200, each holding its own name.
    QByteArrayList makeJunk(int count)
    {
        QByteArrayList paths;
        for (int at = 0; at < count; ++at) {
            const QByteArray name = "junk/" + QByteArray::number(at / 200) + '/' +
                                    QByteArray::number(at) + ".tmp";
            paths += makeFile(name, name);
        }
        return paths;
    }

    void start(QProcess& clean, const QStringList& extra = {})
    {
        clean.setProcessEnvironment(runEnvironment());
        clean.setStandardInputFile(QProcess::nullDevice());
        clean.start(program(), QStringList{QStringLiteral("clean"), QStringLiteral("--yes"),
                                           QStringLiteral("--trash"), QStringLiteral("--deep"),
                                           QFile::decodeName(m_tree + "junk")} +
                                   extra);
        ASSERT_TRUE(clean.waitForStarted());
    }

    // Every file is where it was, as it was; the trash holds none of them.
    void expectAllInPlace(const QByteArrayList& paths)
    {
        int missing = 0;
        for (const QByteArray& path : paths)
            missing += readFile(path) != path.mid(m_tree.size());
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(entriesInTrash(), 0);
    }
};

// kill -9 at moments spread over the clean: the undo brings back every file that had left.
TEST_F(CutShortTest, AKilledCleanIsUndoneWhole)
{
    const int files = 20000;
    const QByteArrayList paths = makeJunk(files);
    std::mt19937 random(20261218);
    for (int round = 0; round < 20; ++round) {
        // Killed once this many files are in the trash; 0 kills it while it still scans.
        const int movedBeforeKill = std::uniform_int_distribution<int>(0, files - 1)(random);
        SCOPED_TRACE(movedBeforeKill);
        QProcess clean;
        start(clean);
        while (entriesInTrash() < movedBeforeKill && clean.state() == QProcess::Running)
            QThread::msleep(2);
        ::kill(pid_t(clean.processId()), SIGKILL);
        clean.waitForFinished();

        const Run restore = run(restoreLast);
        EXPECT_NE(restore.exitCode, 2) << restore.err.constData();
        expectAllInPlace(paths);
        if (HasFailure())
            return;
    }
}

// A reader of the listing that goes away (`clean --json | head -1`) ends the clean, which
// records what it moved; SIGPIPE itself changes nothing.
TEST_F(CutShortTest, ACleanWhoseReaderWentAwayIsRecorded)
{
    const QByteArrayList paths = makeJunk(3000);
    QProcess pipeline;
    pipeline.setProcessEnvironment(runEnvironment());
    pipeline.start(QStringLiteral("/bin/bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("\"$0\" \"$@\" | head -1 >/dev/null; exit ${PIPESTATUS[0]}"),
                    program(), QStringLiteral("clean"), QStringLiteral("--yes"),
                    QStringLiteral("--trash"), QStringLiteral("--json"), QStringLiteral("--deep"),
                    QFile::decodeName(m_tree + "junk")});
    ASSERT_TRUE(pipeline.waitForFinished());
    const QByteArray err = pipeline.readAllStandardError();
    EXPECT_EQ(pipeline.exitCode(), 2) << err.constData();
    EXPECT_TRUE(err.contains("standard output: Broken pipe")) << err.constData();
    const int moved = entriesInTrash();
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 3000);
    EXPECT_TRUE(readFile(dataFile(QStringLiteral("scanhistoryfile"))).contains("moved to the trash"));
    const Run restore = run(restoreLast);
    EXPECT_EQ(restore.exitCode, 0) << restore.err.constData();
    expectAllInPlace(paths);

    QProcess piped;
    start(piped);
    while (entriesInTrash() == 0 && piped.state() == QProcess::Running)
        QThread::msleep(1);
    ::kill(pid_t(piped.processId()), SIGPIPE);
    ASSERT_TRUE(piped.waitForFinished());
    EXPECT_EQ(piped.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(piped.exitCode(), 0) << piped.readAllStandardError().constData();
    EXPECT_EQ(entriesInTrash(), 3000);
}

} // namespace
