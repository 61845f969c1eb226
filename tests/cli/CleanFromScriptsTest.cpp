// brushwinder clean as scripts, timers and configuration-management tools run it: it asks
// only on a terminal, reports in JSON, and runs beside other cleans without losing records.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/TerminalRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using FixtureEntries::exists;
using FixtureEntries::readFile;

QList<QJsonObject> jsonLines(const QByteArray& out)
{
    QList<QByteArray> lines = out.split('\n');
    EXPECT_EQ(lines.takeLast(), QByteArray()) << "a line end after the last object";
    QList<QJsonObject> objects;
    for (const QByteArray& line : lines) {
        QJsonParseError error;
        objects += QJsonDocument::fromJson(line, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
    }
    return objects;
}

} // namespace

// Only a terminal on standard input can answer: with standard output and error on one but
// input from /dev/null or from a pipe that says "y", clean refuses and removes nothing.
TEST_F(CliTest, CleanAsksOnlyWhenStandardInputIsATerminal)
{
    const QByteArray junk = makeFile("a.tmp");
    const QStringList clean{QStringLiteral("clean"), QStringLiteral("--permanent"),
                            QStringLiteral("--deep"), QFile::decodeName(m_tree)};
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    ASSERT_EQ(::write(pipe[1], "y\n", 2), 2);
    ::close(pipe[1]);
    for (const int input : {nothing, pipe[0]}) {
        const TerminalRun run = runOnTerminal(program(), clean, input);
        EXPECT_EQ(run.exitCode, 2) << run.terminal.constData();
        EXPECT_TRUE(run.terminal.contains("--yes")) << run.terminal.constData();
        EXPECT_TRUE(exists(junk));
    }
    ::close(nothing);
    ::close(pipe[0]);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));

    // On a terminal it asks, telling what a folder takes, and the answer typed there counts.
    const QByteArray folder = makeFile("cache.tmp/inner").chopped(int(sizeof "/inner" - 1));
    const TerminalRun asked = runOnTerminal(program(), clean, -1, "y\n");
    EXPECT_EQ(asked.exitCode, 0) << asked.terminal.constData();
    EXPECT_TRUE(asked.terminal.contains("Delete 1 folder and 1 file (") &&
                asked.terminal.contains("permanently?"))
        << asked.terminal.constData();
    EXPECT_FALSE(exists(junk));
    EXPECT_FALSE(exists(folder));
}

TEST_F(CliTest, CleanJsonTellsEveryEntryWithItsOutcomeAndSumsUpLast)
{
    const QByteArray held = makeFile("held.tmp", "in use");
    QProcess holder; // another program holds the file open for the whole run
    holder.setStandardInputFile(QFile::decodeName(held));
    holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(holder.waitForStarted());

    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "to the trash" : "permanently");
        const QByteArray free = makeFile("free.tmp", "12345");
        const Run clean =
            run({QStringLiteral("clean"), QStringLiteral("--yes"), QStringLiteral("--json"),
                 toTrash ? QStringLiteral("--trash") : QStringLiteral("--permanent"),
                 QStringLiteral("--deep"), QFile::decodeName(m_tree)});
        EXPECT_EQ(clean.exitCode, 1) << clean.err.constData();
        EXPECT_FALSE(exists(free));
        const QList<QJsonObject> objects = jsonLines(clean.out);
        ASSERT_EQ(objects.size(), 3) << clean.out.constData();
        for (const QJsonObject& entry : objects.first(2)) {
            const QByteArray path = entry[QStringLiteral("path")].toString().toUtf8();
            if (path == free) {
                EXPECT_EQ(entry[QStringLiteral("outcome")].toString(),
                          toTrash ? QStringLiteral("trashed") : QStringLiteral("removed"));
                EXPECT_EQ(entry[QStringLiteral("size")].toInteger(), 5);
                EXPECT_FALSE(entry.contains(QStringLiteral("reason")));
            } else {
                EXPECT_EQ(path, held);
                EXPECT_EQ(entry[QStringLiteral("outcome")].toString(), QStringLiteral("refused"));
                EXPECT_EQ(entry[QStringLiteral("size")].toInteger(), 6);
                EXPECT_EQ(entry[QStringLiteral("reason")].toString(),
                          QStringLiteral("in use by %1 sleep").arg(holder.processId()));
            }
        }
        const QJsonObject summary = objects.last();
        EXPECT_TRUE(summary[QStringLiteral("summary")].toBool());
        EXPECT_EQ(summary[QStringLiteral("removed")].toInteger(), 1);
        EXPECT_EQ(summary[QStringLiteral("refused")].toInteger(), 1);
        EXPECT_EQ(summary[QStringLiteral("bytes_freed")].toInteger(), toTrash ? 0 : 5);
        EXPECT_EQ(summary[QStringLiteral("bytes_trashed")].toInteger(), toTrash ? 5 : 0);
        EXPECT_EQ(summary[QStringLiteral("exit_code")].toInteger(), 1);
    }
    holder.kill();
    holder.waitForFinished();
}

// Two cleans at once, many times over (two timers, or a timer and a hand-started run): each
// reads the history, adds its row and writes it back under the data folder's lock, so no
// row is lost.
TEST_F(CliTest, TwoCleansRecordingAtOnceLoseNoHistoryRow)
{
    constexpr int Runs = 50;
    FixtureEntries::makeFile(dataFile(QStringLiteral("config.ini")), "[General]\r\nsaveN=1000\r\n");
    const QString loop = QStringLiteral(
        "i=0; while [ \"$i\" -lt \"$1\" ]; do i=$((i+1)); printf x > \"$3/j.tmp\" && "
        "\"$2\" clean --yes --permanent --deep \"$3\" >/dev/null 2>>\"$3/errors\" || exit 1; "
        "done");
    std::array<QProcess, 2> cleans;
    for (std::size_t k = 0; k < cleans.size(); ++k) {
        const QString folder = QFile::decodeName(
            FixtureEntries::makeFolder(m_tree + QByteArray::number(qulonglong(k))));
        cleans[k].setStandardInputFile(QProcess::nullDevice());
        cleans[k].start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), loop, QStringLiteral("sh"), QString::number(Runs),
                         program(), folder});
    }
    for (std::size_t k = 0; k < cleans.size(); ++k) {
        ASSERT_TRUE(cleans[k].waitForFinished(300000));
        EXPECT_EQ(cleans[k].exitCode(), 0)
            << readFile(m_tree + QByteArray::number(qulonglong(k)) + "/errors").constData();
    }
    QList<QByteArray> rows = readFile(dataFile(QStringLiteral("scanhistoryfile"))).split('\n');
    EXPECT_EQ(rows.takeLast(), QByteArray());
    EXPECT_EQ(rows.size(), 2 * Runs);
    for (const QByteArray& row : rows)
        EXPECT_TRUE(row.endsWith("|[Deep Clean] 1 KB freed\r")) << row.constData();
}
