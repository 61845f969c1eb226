#include "platform/removal/EntryDeleter.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrashContents.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;
using FixtureEntries::readFile;

const QString changed = QStringLiteral("changed since the scan");

const char* modeName(bool toTrash)
{
    return toTrash ? "trash" : "permanent";
}

// A program that holds a file open (as its standard input) until the test ends.
class OpenHolder {
public:
    explicit OpenHolder(const QByteArray& path)
    {
        m_process.setStandardInputFile(QFile::decodeName(path));
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        EXPECT_TRUE(m_process.waitForStarted());
        m_id = m_process.processId();
    }
    ~OpenHolder() { end(); }

    void end()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QString inUse() const { return QStringLiteral("in use by %1 sleep").arg(m_id); }

private:
    QProcess m_process;
    qint64 m_id = 0;
};

// Deeper than any path can name (PATH_MAX), and than a removal by recursion could go before
// its stack overflows.
constexpr int deepLevels = 20000;

// Folders `levels` deep below `top`, each named "d" and made relative to the one above, with
// the file "bottom.tmp" in the deepest; returns that file, open for reading.
int makeDeepFolder(const QByteArray& top, int levels)
{
    int folder = ::open(makeFolder(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; folder >= 0 && level < levels; ++level) {
        const int below = ::mkdirat(folder, "d", 0755) == 0
                              ? ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                              : -1;
        ::close(folder);
        folder = below;
    }
    EXPECT_GE(folder, 0) << top.constData();
    const int file =
        folder < 0 ? -1 : ::openat(folder, "bottom.tmp", O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(file, 0) << top.constData();
    if (folder >= 0)
        ::close(folder);
    return file;
}

// What lies below `top`: how many folders named "d" nested, and whether the deepest holds
// "bottom.tmp".
struct DeepFolder {
    int levels = 0;
    bool bottomFile = false;
    friend bool operator==(const DeepFolder&, const DeepFolder&) = default;
};

DeepFolder deepFolderBelow(const QByteArray& top)
{
    DeepFolder found;
    int folder = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    for (int below = -1; folder >= 0; folder = below) {
        below = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0)
            found.bottomFile = ::faccessat(folder, "bottom.tmp", F_OK, AT_SYMLINK_NOFOLLOW) == 0;
        else
            ++found.levels;
        ::close(folder);
    }
    return found;
}

void PrintTo(const DeepFolder& folder, std::ostream* out)
{
    *out << folder.levels << " levels, " << (folder.bottomFile ? "with" : "without")
         << " bottom.tmp";
}

class EntryDeleterTest : public ::testing::Test {
public:
    QByteArray at(const QByteArray& below) const { return m_root + below; }

protected:
    void SetUp() override
    {
        m_base = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("deleter")));
        newRoot();
    }

    void TearDown() override
    {
        emptyTrash();
        FixtureEntries::removeTree(m_base);
    }

    // A fresh folder beside the scan roots; a new scan root, rows below it given relative
    // to it.
    QByteArray folder(const char* name)
    {
        return makeFolder(m_base + '/' + name + QByteArray::number(++m_folders));
    }
    void newRoot() { m_root = folder("root") + '/'; }

    // The entry as a scan of the root would report it now.
    ScannedEntry scanned(const QByteArray& below) const
    {
        return FixtureEntries::scannedEntryOf(at(below), m_root.size());
    }

    QByteArray m_base;
    QByteArray m_root;
    int m_folders = 0;
};

// Another user swaps a folder of the path for a link to a folder of the victim, who holds
// namesakes of the listed entries, between the scan and the delete.
TEST_F(EntryDeleterTest, AFolderSwappedForALinkAfterTheScanRedirectsNothing)
{
    const struct {
        QByteArray swapped; // the folder replaced by a link to the victim's
        QByteArray row;
        bool folderRow;
    } cases[] = {
        {"x", "x/a.tmp", false},
        {"x/y", "x/y/a.tmp", false},
        {"x", "x/sub.tmp", true},
        {"x/y", "x/y/sub.tmp", true},
    };
    for (const bool toTrash : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row.toStdString() + ' ' + modeName(toTrash));
            newRoot();
            const QByteArray victim = folder("victim");
            const QByteArray name = c.row.mid(c.swapped.size() + 1);
            const QByteArray victimFile = victim + '/' + name + (c.folderRow ? "/inner.txt" : "");
            makeFile(victimFile, "the victim's data");
            makeFile(at(c.row) + (c.folderRow ? "/inner.txt" : ""));
            const ScannedEntry entry = scanned(c.row);

            ASSERT_EQ(::rename(at(c.swapped).constData(), at(c.swapped + ".moved").constData()), 0);
            ASSERT_TRUE(makeLink(victim, at(c.swapped)));
            const RemovalOutcome outcome = EntryDeleter().remove(entry, toTrash);

            EXPECT_FALSE(outcome.removed);
            EXPECT_EQ(outcome.reason, changed);
            EXPECT_EQ(readFile(victimFile), "the victim's data");
            EXPECT_TRUE(exists(victim + '/' + name));
            EXPECT_FALSE(isInTrash(at(c.row)));
        }
    }
}

// Once its folder is verified and open, the deleter keeps it for the next rows: a swap made
// meanwhile cannot move them to another folder, and the files the scan saw still go.
TEST_F(EntryDeleterTest, AFolderSwappedBetweenTwoRowsKeepsTheRestInTheFolderTheScanSaw)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(modeName(toTrash));
        newRoot();
        const QByteArray victim = folder("victim");
        makeFile(victim + "/b.tmp", "the victim's data");
        makeFile(at("x/a.tmp"));
        makeFile(at("x/b.tmp"));
        const ScannedEntry first = scanned("x/a.tmp");
        const ScannedEntry second = scanned("x/b.tmp");

        EntryDeleter deleter;
        EXPECT_TRUE(deleter.remove(first, toTrash).removed);
        ASSERT_EQ(::rename(at("x").constData(), at("x.moved").constData()), 0);
        ASSERT_TRUE(makeLink(victim, at("x")));
        const RemovalOutcome outcome = deleter.remove(second, toTrash);

        EXPECT_TRUE(outcome.removed) << outcome.reason.toStdString();
        EXPECT_FALSE(exists(at("x.moved/b.tmp")));
        EXPECT_EQ(readFile(victim + "/b.tmp"), "the victim's data");
    }
}

TEST_F(EntryDeleterTest, AnEntryThatIsNotTheOneTheScanSawStays)
{
    const struct {
        const char* what;
        std::function<void(const EntryDeleterTest&)> change;
        QByteArray survivor; // what must still be there afterwards ("" for nothing)
    } cases[] = {
        {"the file replaced by another of its name",
         [](const EntryDeleterTest& t) {
             makeFile(t.at("x/other"), "new");
             ::rename(t.at("x/other").constData(), t.at("x/a.tmp").constData());
         },
         "x/a.tmp"},
        {"the file gone", [](const EntryDeleterTest& t) { ::unlink(t.at("x/a.tmp").constData()); },
         ""},
        {"the folder replaced by a real one holding a namesake",
         [](const EntryDeleterTest& t) {
             ::rename(t.at("x").constData(), t.at("x.old").constData());
             makeFile(t.at("x/a.tmp"), "new");
         },
         "x/a.tmp"},
        {"the folder replaced by a file",
         [](const EntryDeleterTest& t) {
             ::rename(t.at("x").constData(), t.at("x.old").constData());
             makeFile(t.at("x"), "new");
         },
         "x"},
        {"the folder gone",
         [](const EntryDeleterTest& t) { FixtureEntries::removeTree(t.at("x")); }, ""},
        // The link leads to the very folder the scan saw: only the refusal to step through a
        // link keeps the file.
        {"the folder moved away and a link to it put in its place",
         [](const EntryDeleterTest& t) {
             ::rename(t.at("x").constData(), t.at("x.moved").constData());
             EXPECT_TRUE(makeLink("x.moved", t.at("x")));
         },
         "x.moved/a.tmp"},
        // The file in the new folder is the one the scan saw: only the check of the folder's
        // identity keeps it.
        {"the folder replaced by another holding a hard link of the file",
         [](const EntryDeleterTest& t) {
             ::rename(t.at("x").constData(), t.at("x.old").constData());
             makeFolder(t.at("x"));
             EXPECT_EQ(::link(t.at("x.old/a.tmp").constData(), t.at("x/a.tmp").constData()), 0);
         },
         "x/a.tmp"},
    };
    for (const bool toTrash : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what + std::string(" ") + modeName(toTrash));
            newRoot();
            makeFile(at("x/a.tmp"));
            const ScannedEntry entry = scanned("x/a.tmp");
            c.change(*this);

            const RemovalOutcome outcome = EntryDeleter().remove(entry, toTrash);

            EXPECT_FALSE(outcome.removed);
            EXPECT_EQ(outcome.reason, changed);
            if (!c.survivor.isEmpty()) {
                EXPECT_TRUE(exists(at(c.survivor)));
            }
        }
    }
}

TEST_F(EntryDeleterTest, ARowWithoutTheScansIdentitiesRemovesNothing)
{
    makeFile(at("x/a.tmp"));
    ScannedEntry noEntry = scanned("x/a.tmp");
    noEntry.entry = {};
    ScannedEntry noFolder = scanned("x/a.tmp");
    noFolder.folder = {};
    ScannedEntry noRoot = scanned("x/a.tmp");
    noRoot.rootLength = 0;
    ScannedEntry theRootItself = scanned("x/a.tmp");
    theRootItself.rootLength = theRootItself.path.size();
    ScannedEntry outOfTheRoot = FixtureEntries::scannedEntryOf(at("x/../x/a.tmp"), m_root.size());

    for (const ScannedEntry& entry : {noEntry, noFolder, noRoot, theRootItself, outOfTheRoot}) {
        const RemovalOutcome outcome = EntryDeleter().remove(entry, false);
        EXPECT_FALSE(outcome.removed) << entry.path.constData();
        EXPECT_EQ(outcome.reason, changed);
    }
    EXPECT_TRUE(exists(at("x/a.tmp")));
}

TEST_F(EntryDeleterTest, TheEntriesTheScanSawGoExactly)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(modeName(toTrash));
        newRoot();
        const QByteArray outside = folder("outside");
        makeFile(outside + "/keep.txt");
        // Rows as a scan lists them, folders mixed, one folder left and come back to.
        const QList<QByteArray> rows = {"x/y/c.tmp", "x/a.tmp", "x/b\xff.tmp", "z/sub.tmp",
                                        "x/d.tmp",   "e.tmp",   "x/y/f.tmp"};
        for (const QByteArray& row : rows) {
            if (row != "z/sub.tmp")
                makeFile(at(row));
        }
        makeFile(at("z/sub.tmp/deeper/inner.tmp"));
        makeFile(at("z/sub.tmp/name\xfe"));
        ASSERT_TRUE(makeLink(outside, at("z/sub.tmp/deeper/out")));
        makeFile(at("x/b\xef\xbf\xbd.tmp")); // the text the name not valid UTF-8 reads as
        QList<ScannedEntry> entries;
        for (const QByteArray& row : rows)
            entries += scanned(row);

        EntryDeleter deleter;
        for (const ScannedEntry& entry : entries) {
            const RemovalOutcome outcome = deleter.remove(entry, toTrash);
            EXPECT_TRUE(outcome.removed)
                << entry.path.constData() << ": " << outcome.reason.toStdString();
            EXPECT_TRUE(outcome.reason.isEmpty());
            EXPECT_FALSE(exists(entry.path)) << entry.path.constData();
            EXPECT_EQ(isInTrash(entry.path), toTrash) << entry.path.constData();
        }
        EXPECT_TRUE(exists(at("x/b\xef\xbf\xbd.tmp")));
        EXPECT_TRUE(exists(outside + "/keep.txt"));
    }
}

TEST_F(EntryDeleterTest, ARootGivenThroughALinkIsFollowedAsTheScanDid)
{
    makeFile(at("real/x/a.tmp"));
    const QByteArray link = m_root + "link";
    ASSERT_TRUE(makeLink(at("real"), link));
    const ScannedEntry entry = FixtureEntries::scannedEntryOf(link + "/x/a.tmp", link.size() + 1);

    EXPECT_TRUE(EntryDeleter().remove(entry, false).removed);
    EXPECT_FALSE(exists(at("real/x/a.tmp")));
}

// Past the open-file limit the folders above the way down are let go and opened again when
// a later row needs them.
TEST_F(EntryDeleterTest, ADeepPathPastTheOpenFileLimitIsStillReached)
{
    QByteArray deep;
    QByteArray middle;
    for (int level = 0; level < 150; ++level) {
        deep += "d/";
        if (level == 75)
            middle = deep;
    }
    makeFile(at(deep + "a.tmp"));
    makeFile(at(deep + "b.tmp"));
    makeFile(at(middle + "c.tmp"));
    makeFile(at(deep + "e.tmp"));
    const QList<ScannedEntry> entries = {scanned(deep + "a.tmp"), scanned(middle + "c.tmp"),
                                         scanned(deep + "b.tmp"), scanned(deep + "e.tmp")};
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlim_t open = rlim_t(QDir(QStringLiteral("/proc/self/fd")).count());
    rlimit lowered = limit;
    lowered.rlim_cur = open + 40;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);

    QList<RemovalOutcome> outcomes;
    {
        EntryDeleter deleter;
        for (const ScannedEntry& entry : entries)
            outcomes += deleter.remove(entry, false);
    }
    ::setrlimit(RLIMIT_NOFILE, &limit);

    for (const RemovalOutcome& outcome : outcomes)
        EXPECT_TRUE(outcome.removed) << outcome.reason.toStdString();
    for (const ScannedEntry& entry : entries)
        EXPECT_FALSE(exists(entry.path));
}

// A junk folder of any depth is looked through to the bottom, where a file a program holds
// open keeps the folder untouched; once the program lets go, the folder is removed or trashed
// whole. The rows around it are handled as usual meanwhile.
TEST_F(EntryDeleterTest, AFolderTwentyThousandLevelsDeepIsLookedThroughAndGoesWhole)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(modeName(toTrash));
        newRoot();
        makeFile(at("before.tmp"));
        const int bottom = makeDeepFolder(at("deep.tmp"), deepLevels);
        makeFile(at("after.tmp"));
        // Opened through this process's descriptor: no path reaches that deep.
        OpenHolder holder("/proc/self/fd/" + QByteArray::number(bottom));
        ::close(bottom);
        const ScannedEntry before = scanned("before.tmp");
        const ScannedEntry deep = scanned("deep.tmp");
        const ScannedEntry after = scanned("after.tmp");

        EntryDeleter deleter;
        const RemovalOutcome beforeOutcome = deleter.remove(before, toTrash);
        const RemovalOutcome kept = deleter.remove(deep, toTrash);
        const RemovalOutcome afterOutcome = deleter.remove(after, toTrash);

        EXPECT_TRUE(beforeOutcome.removed) << beforeOutcome.reason.toStdString();
        EXPECT_TRUE(afterOutcome.removed) << afterOutcome.reason.toStdString();
        EXPECT_FALSE(kept.removed);
        EXPECT_EQ(kept.reason, holder.inUse());
        EXPECT_EQ(deepFolderBelow(deep.path), (DeepFolder{deepLevels, true}));
        EXPECT_FALSE(isInTrash(deep.path));

        holder.end();
        RemovalOutcome gone;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return (gone = deleter.remove(deep, toTrash)).removed; }, 10000))
            << gone.reason.toStdString();
        EXPECT_TRUE(gone.reason.isEmpty());
        EXPECT_FALSE(exists(deep.path));
        EXPECT_EQ(isInTrash(deep.path), toTrash);
        if (toTrash) {
            EXPECT_EQ(deepFolderBelow(qgetenv("XDG_DATA_HOME") + "/Trash/files/deep.tmp"),
                      (DeepFolder{deepLevels, true}));
        }
    }
}

// A file a running program holds open (a download in progress, an editor's swap file) is
// left to it, as is a folder holding one; once the program lets go, the next delete takes it.
TEST_F(EntryDeleterTest, AFileARunningProgramHoldsOpenStays)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(modeName(toTrash));
        newRoot();
        makeFile(at("dl/movie.mkv.part"));
        makeFile(at("cache.tmp/inner/.notes.swp"));
        makeFile(at("cache.tmp/other.tmp"));
        const ScannedEntry file = scanned("dl/movie.mkv.part");
        const ScannedEntry folder = scanned("cache.tmp");
        OpenHolder fileHolder(at("dl/movie.mkv.part"));
        OpenHolder folderHolder(at("cache.tmp/inner/.notes.swp"));

        EntryDeleter deleter;
        const RemovalOutcome fileOutcome = deleter.remove(file, toTrash);
        const RemovalOutcome folderOutcome = deleter.remove(folder, toTrash);

        EXPECT_FALSE(fileOutcome.removed);
        EXPECT_EQ(fileOutcome.reason, fileHolder.inUse());
        EXPECT_FALSE(folderOutcome.removed);
        EXPECT_EQ(folderOutcome.reason, folderHolder.inUse());
        EXPECT_TRUE(exists(at("dl/movie.mkv.part")));
        EXPECT_TRUE(exists(at("cache.tmp/inner/.notes.swp")));
        EXPECT_TRUE(exists(at("cache.tmp/other.tmp"))); // nothing of the folder was touched

        // The same deleter reads the open files again after a while.
        fileHolder.end();
        folderHolder.end();
        EXPECT_TRUE(QTest::qWaitFor([&] { return deleter.remove(file, toTrash).removed; }, 10000));
        EXPECT_TRUE(deleter.remove(folder, toTrash).removed);
        EXPECT_FALSE(exists(at("cache.tmp")));
    }
}

TEST_F(EntryDeleterTest, FilesThisProcessHoldsOpenDoNotCount)
{
    makeFile(at("x/mine.tmp"));
    QFile own(QFile::decodeName(at("x/mine.tmp")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(EntryDeleter().remove(scanned("x/mine.tmp"), false).removed);
}

// A folder row with a filesystem mounted anywhere beneath it, a bind mount of a folder of
// the same filesystem included, is neither removed nor trashed, and nothing of it is touched.
TEST_F(EntryDeleterTest, AFolderHoldingAMountPointStaysWhole)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << "needs a private mount namespace: " << why.toStdString();
    const struct {
        const char* what;
        QByteArray mountPoint; // below the folder row cache.tmp
        bool bind;
    } cases[] = {
        {"a bind mount", "m", true},
        {"a tmpfs two levels down", "deep/t", false},
        {"the folder itself a mount point", "", false},
    };
    for (const bool toTrash : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what + std::string(" ") + modeName(toTrash));
            newRoot();
            const QByteArray point =
                c.mountPoint.isEmpty() ? at("cache.tmp") : at("cache.tmp/" + c.mountPoint);
            makeFolder(point);
            if (c.mountPoint.isEmpty()) {
                ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(point)));
            } else {
                makeFile(at("cache.tmp/own.tmp"));
                if (c.bind) {
                    const QByteArray elsewhere = folder("elsewhere");
                    ASSERT_TRUE(PrivateMount::bindMount(QFile::decodeName(elsewhere),
                                                        QFile::decodeName(point)));
                } else {
                    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(point)));
                }
            }
            makeFile(point + "/mounted.txt", "on the mount");
            const ScannedEntry entry = scanned("cache.tmp");

            const RemovalOutcome outcome = EntryDeleter().remove(entry, toTrash);

            EXPECT_FALSE(outcome.removed);
            EXPECT_EQ(outcome.reason, QStringLiteral("holds a mount point"));
            EXPECT_EQ(readFile(point + "/mounted.txt"), "on the mount");
            if (!c.mountPoint.isEmpty()) {
                EXPECT_TRUE(exists(at("cache.tmp/own.tmp")));
            }
            EXPECT_FALSE(isInTrash(at("cache.tmp")));
            PrivateMount::unmount(QFile::decodeName(point));
        }
    }
}

} // namespace
