#include "engine/scan/ScanWorker.h"
#include "engine/results/EntryTexts.h"
#include "engine/results/FileDate.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/error/PlatformError.h"
#include "platform/models/CheckableListModel.h"
#include "tests/engine/ScanFixture.h"
#include "tests/support/FixtureEntries.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;

class ScanWorkerTest : public ScanFixture {
protected:
    QByteArray root() const { return QFile::encodeName(m_root); }

    QStringList sorted(qsizetype from, qsizetype count) const
    {
        QStringList part = m_log.events.mid(from, count);
        part.sort();
        return part;
    }

    int directoryCount() const
    {
        return int(std::count_if(m_log.events.begin(), m_log.events.end(),
                                 [](const QString& e) { return e.startsWith(u"dir "); }));
    }

    // Thirty folders of one match each.
    void makeWideTree()
    {
        writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
        for (int i = 0; i < 30; ++i) {
            const QByteArray folder = root() + "d" + QByteArray::number(i);
            makeFolder(folder);
            makeFile(folder + "/a.tmp");
        }
    }
};

TEST_F(ScanWorkerTest, ARootWithoutMatchesGivesOneDirectoryReportThenTheFinalOne)
{
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    makeFile(root() + "notes.txt");

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_log.events,
              (QStringList{QStringLiteral("dir ") + m_root, QStringLiteral("final")}));
    EXPECT_EQ(m_log.finals, 1);
}

// An entry that matches several patterns is reported once, under the first one tried.
TEST_F(ScanWorkerTest, PatternsAreTriedFromTheLastEnabledToTheFirst)
{
    writeScanTypes({QStringLiteral("1&*.tmp&A&1"), QStringLiteral("0&*.txt&off&0"),
                    QStringLiteral("1&x*&B&1")});
    for (const char* name : {"x.tmp", "y.tmp", "z.tmp", "xz", "n.txt"})
        makeFile(root() + name);

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_worker->patterns(), (QStringList{QStringLiteral("*.tmp"), QStringLiteral("x*")}));
    ASSERT_EQ(m_log.events.size(), 6) << m_log.events.join(u'\n').toStdString();
    EXPECT_EQ(m_log.events.first(), QStringLiteral("dir ") + m_root);
    // Within one pattern the entries come in the file system's order.
    EXPECT_EQ(sorted(1, 2),
              (QStringList{QStringLiteral("match x.tmp x*"), QStringLiteral("match xz x*")}));
    EXPECT_EQ(sorted(3, 2), (QStringList{QStringLiteral("match y.tmp *.tmp"),
                                         QStringLiteral("match z.tmp *.tmp")}));
    EXPECT_EQ(m_log.events.last(), QStringLiteral("final"));
}

// The window's list unticks a filter that matches every name when it loads, but scandisk
// can be edited while the window runs: the worker reads the file as it is and leaves such a
// filter out, as the command line does.
TEST_F(ScanWorkerTest, AFilterThatMatchesEveryNameIsLeftOut)
{
    writeScanTypes({QStringLiteral("1&*&Everything&0"), QStringLiteral("1&*.tmp&Temporary&1"),
                    QStringLiteral("1&*.*&All files&0")});
    makeFile(root() + "a.tmp");
    makeFile(root() + "notes.txt");

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_worker->patterns(), QStringList{QStringLiteral("*.tmp")});
    EXPECT_EQ(m_log.events,
              (QStringList{QStringLiteral("dir ") + m_root, QStringLiteral("match a.tmp *.tmp"),
                           QStringLiteral("final")}));
}

// A matching folder is one row with all it holds: its size is the bytes of everything below
// it, its date the last write of the newest entry below it (not its own, which moves when an
// entry is added or taken out), and the walk does not list what is inside it again.
TEST_F(ScanWorkerTest, AMatchingFolderIsOneRowWithItsTotalAndTheDateOfItsNewestEntry)
{
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    makeFolder(root() + "cache.tmp");
    makeFile(root() + "cache.tmp/inner.tmp", "12345");
    makeFolder(root() + "cache.tmp/deeper");
    makeFile(root() + "cache.tmp/deeper/deep.tmp", "123");
    makeFile(root() + "cache.tmp/deeper/other", "1234567");
    ASSERT_TRUE(FixtureEntries::makeLink("/etc/passwd", root() + "cache.tmp/link"));
    makeFile(root() + "after.tmp", "12");
    const qint64 older = QDateTime(QDate(2023, 5, 1), QTime(10, 0)).toSecsSinceEpoch();
    const qint64 newest = QDateTime(QDate(2024, 3, 1), QTime(10, 0)).toSecsSinceEpoch();
    const auto setTime = [&](const char* path, qint64 seconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
        return ::utimensat(AT_FDCWD, QByteArray(root() + path).constData(), times,
                           AT_SYMLINK_NOFOLLOW) == 0;
    };
    for (const char* inner : {"cache.tmp/inner.tmp", "cache.tmp/deeper/other", "cache.tmp/link",
                              "cache.tmp/deeper"})
        ASSERT_TRUE(setTime(inner, older));
    ASSERT_TRUE(setTime("cache.tmp/deeper/deep.tmp", newest));

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    QStringList events = m_log.events;
    std::sort(events.begin() + 1, events.end() - 1);
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("dir ") + m_root, QStringLiteral("match after.tmp *.tmp"),
                           QStringLiteral("match cache.tmp *.tmp"), QStringLiteral("final")}));
    const auto folderRow =
        std::find_if(m_log.matches.begin(), m_log.matches.end(),
                     [](const ScanReport& r) { return r.Entry.name == "cache.tmp"; });
    ASSERT_NE(folderRow, m_log.matches.end());
    const FoundEntry& matchedFolder = folderRow->Entry;
    EXPECT_EQ(matchedFolder.kind, EntryKind::Folder);
    // The link counts as itself, never as what it points to.
    EXPECT_EQ(matchedFolder.size, 5 + 3 + 7 + qint64(std::strlen("/etc/passwd")));
    EXPECT_EQ(matchedFolder.modifiedSeconds, newest);
}

TEST_F(ScanWorkerTest, HiddenFilesAndLinksAreFoundButLinksAreNeverFollowed)
{
    m_oneByOne = true; // every folder entered is announced
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    const QByteArray outside =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("out")));
    makeFile(outside + "/outside.tmp");
    makeFile(root() + ".hidden.tmp");
    makeFolder(root() + "sub");
    ASSERT_TRUE(makeLink(outside, root() + "link.tmp"));
    ASSERT_TRUE(makeLink("..", root() + "sub/up"));
    ASSERT_TRUE(makeLink(".", root() + "loop"));

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(directoryCount(), 2) << m_log.events.join(u'\n').toStdString();
    EXPECT_TRUE(m_log.events.contains(QStringLiteral("dir ") + m_root + QStringLiteral("sub/")));
    EXPECT_EQ(sorted(1, 2), (QStringList{QStringLiteral("match .hidden.tmp *.tmp"),
                                         QStringLiteral("match link.tmp *.tmp")}));
    const auto link = std::find_if(m_log.matches.begin(), m_log.matches.end(),
                                   [](const ScanReport& r) { return r.Entry.name == "link.tmp"; });
    ASSERT_NE(link, m_log.matches.end());
    EXPECT_EQ(link->Entry.kind, EntryKind::File);
    EXPECT_EQ(link->Entry.size, outside.size()); // the link itself, not what it points to
}

TEST_F(ScanWorkerTest, EntriesAreReportedAsTheFileSystemHasThem)
{
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    FixtureEntries::makeFileOfSize(root() + "big.tmp", 5LL << 30);
    const QByteArray odd = makeFile(root() + "odd\xff.tmp");
    const QByteArray dated = makeFile(root() + "dated.tmp");
    const QDateTime written(QDate(2024, 3, 5), QTime(10, 15, 31));
    const timespec times[2] = {{written.toSecsSinceEpoch(), 0}, {written.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dated.constData(), times, 0), 0);

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    ASSERT_EQ(m_log.matches.size(), 3);
    for (const ScanReport& match : std::as_const(m_log.matches)) {
        const FoundEntry& entry = match.Entry;
        if (entry.name == "big.tmp") {
            EXPECT_EQ(entry.size, 5LL << 30);
        } else if (entry.name == "dated.tmp") {
            EXPECT_EQ(entry.modifiedSeconds, written.toSecsSinceEpoch());
            EXPECT_EQ(EntryTexts::dateText(entry.kind, entry.modifiedSeconds),
                      RegionalFormat::shortDate(written.date()) + u' ' +
                          RegionalFormat::longTime(QTime(10, 15, 30)));
        } else {
            EXPECT_EQ(match.fileName(), QFile::decodeName(QByteArray("odd\xff.tmp")));
            EXPECT_EQ(match.path(), odd);
        }
    }
}

TEST_F(ScanWorkerTest, AStopEndsTheWalkWithOnlyTheFinalReport)
{
    makeWideTree();
    startScan({m_root}, [this] {
        if (directoryCount() == 3 && !m_stopRequested) {
            m_stopRequested = true;
            m_worker->Stop();
        }
    });
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(directoryCount(), 3);
    EXPECT_FALSE(m_log.lateReportNotFinished);
    EXPECT_EQ(m_log.finals, 1);
    EXPECT_EQ(m_log.events.last(), QStringLiteral("final"));
}

TEST_F(ScanWorkerTest, APauseHoldsTheWorkerUntilItIsResumed)
{
    makeWideTree();
    m_oneByOne = true; // the pause comes while the walk is still at the second folder
    bool paused = false;
    startScan({m_root}, [&] {
        if (directoryCount() == 2 && !paused) {
            paused = true;
            m_worker->Pause();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return directoryCount() >= 2; }, 10000));
    ASSERT_TRUE(waitUntilHeld());
    // Held at the next check point, before the third folder.
    EXPECT_EQ(directoryCount(), 2) << m_log.events.join(u'\n').toStdString();
    EXPECT_EQ(m_log.finals, 0);
    EXPECT_TRUE(m_worker->IsPaused());

    m_worker->Resume();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(directoryCount(), 31);
    EXPECT_EQ(m_log.matches.size(), 30);
}

TEST_F(ScanWorkerTest, AWorkerStoppedWhilePausedEndsWithoutAnotherReport)
{
    makeWideTree();
    m_oneByOne = true;
    startScan({m_root}, [this] {
        if (directoryCount() == 2)
            m_worker->Pause();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return directoryCount() >= 2; }, 10000));
    ASSERT_TRUE(waitUntilHeld());
    const qsizetype heldAt = m_log.events.size();

    m_worker->Stop();
    // Each hand-over holds the worker until it has run: once its thread has ended, whatever
    // it reported has been received.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_worker->isFinished(); }, 10000));
    EXPECT_EQ(m_log.events.size(), heldAt);
    EXPECT_EQ(m_log.finals, 0);
}

TEST_F(ScanWorkerTest, RootsAreTheCheckedRowsWalkedInOrder)
{
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    makeFolder(root() + "inner");
    makeFile(root() + "inner/x.tmp");
    CheckableListModel list({QStringLiteral("Root")});
    list.appendRows({{true, m_root, {}},
                     {false, QStringLiteral("/"), {}},
                     {true, m_root + QStringLiteral("inner/"), {}}});
    const QStringList expected{m_root, m_root + QStringLiteral("inner/")};

    startScan(list.checkedCaptions());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_worker->roots(), expected);
    // A folder that is a root of its own is walked, and its matches reported, once: by
    // its own root, after the walk of the first root passed it by.
    EXPECT_EQ(m_log.events,
              (QStringList{QStringLiteral("dir ") + m_root, QStringLiteral("dir ") + expected[1],
                           QStringLiteral("match x.tmp *.tmp"), QStringLiteral("final")}));
}

TEST_F(ScanWorkerTest, WithoutScanTypesEveryFolderIsStillAnnounced)
{
    m_oneByOne = true; // in batches, only the folders that would be shown are handed over
    makeFolder(root() + "sub");
    makeFile(root() + "sub/x.tmp");

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_log.events, (QStringList{QStringLiteral("dir ") + m_root,
                                         QStringLiteral("dir ") + m_root + QStringLiteral("sub/"),
                                         QStringLiteral("final")}));
}

// Of the folders entered between two hand-overs only the last would be shown: in batches,
// a root and the folder of each match are announced, and few of the rest.
TEST_F(ScanWorkerTest, InBatchesOnlyFoldersThatWouldBeShownAreAnnounced)
{
    writeScanTypes({QStringLiteral("1&*.tmp&Temporary files&1")});
    QByteArray folder = root();
    for (int level = 0; level < 200; ++level) {
        folder += "level/";
        makeFolder(folder);
    }
    makeFile(folder + "bottom.tmp");

    startScan({m_root});
    ASSERT_TRUE(waitForEnd());

    ASSERT_GE(m_log.events.size(), 4);
    EXPECT_EQ(m_log.events.first(), QStringLiteral("dir ") + m_root);
    EXPECT_EQ(m_log.events.mid(m_log.events.size() - 3),
              (QStringList{QStringLiteral("dir ") + QFile::decodeName(folder),
                           QStringLiteral("match bottom.tmp *.tmp"), QStringLiteral("final")}));
    EXPECT_LT(directoryCount(), 100);
}

TEST_F(ScanWorkerTest, AnErrorInAReceiverEndsTheWorkerSilently)
{
    makeWideTree();
    startScan({m_root}, [] { throw PlatformError(QStringLiteral("receiver failed")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_worker->isFinished(); }, 10000));
    EXPECT_EQ(m_log.events.size(), 1);
    EXPECT_EQ(m_log.finals, 0);
}

TEST_F(ScanWorkerTest, AnUnreadableScanTypeListLeavesTheConstruction)
{
    makeFolder(QFile::encodeName(dataFile(QStringLiteral("scandisk")))); // exists, cannot be read
    EXPECT_THROW(ScanWorker(QStringList{m_root}, {}, {}), PlatformError);
}

TEST_F(ScanWorkerTest, ADroppedWorkerDeletesItselfOnceItsThreadHasEnded)
{
    makeWideTree();
    startScan({m_root});
    QPointer<ScanWorker> dropped = m_worker;
    m_worker = nullptr;
    dropped->Drop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dropped.isNull(); }, 10000));
}

} // namespace
