// The window and the command line find the same files in the same tree.
#include "tests/cli/CliFixture.h"

#include "engine/scan/ScanWorker.h"
#include "platform/desktop/DataFolder.h"

#include <QFile>
#include <QTest>

TEST_F(CliTest, CommandLineFindsWhatTheWindowsScanWorkerFinds)
{
    // The junk-file types the application comes with, over a tree with a bit of everything:
    // hidden files, mixed case, a matching folder with matches inside, a link, names that
    // only look like junk and a name that is not UTF-8.
    QFile::remove(dataFile(QStringLiteral("scandisk")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRUSHWINDER_DEFAULT_SCANDISK),
                            dataFile(QStringLiteral("scandisk"))));
    for (const char* path :
         {"a.TMP", ".hidden.swp", "docs/report.txt", "docs/report.txt~", "docs/.~lock.report.odt#",
          "x.tmp/inside.part", "x.tmp/plain.txt", "deep/er/still/core.123.zst", "deep/Thumbs.db",
          "deep/er/hs_err_pid42.log", "deep/er/app.log", "notes.tmpl", "bad\xff.crdownload"})
        makeFile(path, path);
    QFile::link(QFile::decodeName(m_tree + "a.TMP"), QFile::decodeName(m_tree + "link.tmp"));

    // The window's scan worker over the tree as a Deep Clean root.
    DataFolder::setOverride(programFolder());
    QList<QByteArray> windowPaths;
    bool finished = false;
    auto* worker = new ScanWorker(
        {QFile::decodeName(m_tree)},
        [&](const ScanReport& report) {
            if (report.Finished)
                finished = true;
            else
                windowPaths += report.path();
        },
        [](const QString&) {}, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    worker->wait();
    delete worker;
    DataFolder::setOverride({});

    const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0"), QStringLiteral("--deep"),
                          QFile::decodeName(m_tree)});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    QList<QByteArray> commandLinePaths;
    QList<QByteArray> records = scan.out.split('\0');
    records.removeLast();
    for (const QByteArray& record : records)
        commandLinePaths += record.split('\t').value(4);

    EXPECT_GE(windowPaths.size(), 8);
    EXPECT_EQ(commandLinePaths, windowPaths); // the same files, in the same order
}
