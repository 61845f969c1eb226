#include "engine/scan/FolderScan.h"
#include "engine/results/ScanReport.h"
#include "tests/engine/ScanFixture.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;

// The matches of a walk as the scan worker reports them, with their folder table.
std::function<void(const FoundEntry&)> collect(QList<ScanReport>& matches,
                                               const QStringList& patterns,
                                               const std::shared_ptr<FolderTable>& folders)
{
    return [&matches, patterns, folders](const FoundEntry& match) {
        matches += ScanReport{false, match, patterns[match.pattern], folders};
    };
}

class FolderScanTest : public ScanFixture {
protected:
    struct Walk {
        QStringList directories;
        QList<ScanReport> matches;
        std::shared_ptr<FolderTable> folders = std::make_shared<FolderTable>();

        QStringList paths() const
        {
            QStringList all;
            for (const ScanReport& match : matches)
                all += match.directory() + match.fileName();
            all.sort();
            return all;
        }
    };

    // Walks `root` with a walk of its own; `openBudget` 0 takes the default budget.
    static Walk walk(const QStringList& patterns, const QString& root, std::size_t openBudget = 0)
    {
        Walk seen;
        const FolderScan::Receivers receivers{
            [] { return true; },
            [&](const QByteArray& folder) { seen.directories += QFile::decodeName(folder); },
            collect(seen.matches, patterns, seen.folders)};
        if (openBudget == 0)
            FolderScan(patterns, *seen.folders, receivers).ScanRoot(root);
        else
            FolderScan(patterns, *seen.folders, receivers, openBudget).ScanRoot(root);
        return seen;
    }

    QByteArray root() const { return QFile::encodeName(m_root); }
};

EntryIdentity identityOf(const QByteArray& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.constData(), &info), 0) << path.constData();
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

// Mounts made in the test's private mount namespace, undone at the end of the test.
class Mounts {
public:
    ~Mounts()
    {
        for (const QString& point : std::as_const(m_points))
            PrivateMount::unmount(point);
    }
    bool tmpfs(const QString& point)
    {
        m_points += point;
        return PrivateMount::mountTmpfs(point);
    }
    bool bind(const QString& from, const QString& point)
    {
        m_points += point;
        return PrivateMount::bindMount(from, point);
    }

private:
    QStringList m_points;
};

// A folder that vanishes, or is swapped for a link, between the listing of its parent and
// its own turn is passed by: the walk neither stops nor follows the link.
TEST_F(FolderScanTest, AFolderThatVanishesOrTurnsIntoALinkMidwayIsPassedBy)
{
    const QByteArray outside =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("out")));
    makeFile(outside + "/outside.tmp");
    makeFile(root() + "first.tmp");
    for (const char* name : {"gone", "swapped", "kept"}) {
        makeFolder(root() + name);
        makeFile(root() + name + "/inner.tmp");
    }

    QStringList directories;
    QStringList matches;
    FolderTable folders;
    FolderScan scan({QStringLiteral("*.tmp")}, folders,
                    {[] { return true; },
                     [&](const QByteArray& folder) { directories += QFile::decodeName(folder); },
                     [&](const FoundEntry& match) {
                         matches += QFile::decodeName(folders.entryPath(match.folder, match.name));
                         if (match.name != "first.tmp")
                             return;
                         // The root has been listed; its subfolders have not been opened.
                         QDir(QFile::decodeName(root() + "gone")).removeRecursively();
                         QDir(QFile::decodeName(root() + "swapped")).removeRecursively();
                         ASSERT_TRUE(makeLink(outside, root() + "swapped"));
                     }});
    scan.ScanRoot(m_root);

    EXPECT_EQ(directories, (QStringList{m_root, m_root + QStringLiteral("kept/")}));
    EXPECT_EQ(matches, (QStringList{m_root + QStringLiteral("first.tmp"),
                                    m_root + QStringLiteral("kept/inner.tmp")}));
}

// A folder closed to keep within the budget of open folders is opened again by name only
// when it is still the folder first seen there: one swapped meanwhile is passed by.
TEST_F(FolderScanTest, AClosedFolderSwappedMeanwhileIsNotOpenedAgain)
{
    makeFolder(root() + "x");
    for (const char* sub : {"x/one", "x/two"}) {
        makeFolder(root() + sub);
        makeFile(root() + sub + "/inner.tmp");
    }
    QStringList matches;
    FolderTable folders;
    FolderScan scan({QStringLiteral("*.tmp")}, folders,
                    {[] { return true; }, [](const QByteArray&) {},
                     [&](const FoundEntry& match) {
                         matches += QFile::decodeName(match.name);
                         if (matches.size() > 1)
                             return;
                         ASSERT_EQ(::rename(QByteArray(root() + "x").constData(),
                                            QByteArray(root() + "moved").constData()),
                                   0);
                         for (const char* sub : {"x", "x/one", "x/two"})
                             makeFolder(root() + sub);
                         makeFile(root() + "x/one/victim.tmp");
                         makeFile(root() + "x/two/victim.tmp");
                     }},
                    2); // the root and the deepest folder only
    scan.ScanRoot(m_root);
    EXPECT_EQ(matches, QStringList{QStringLiteral("inner.tmp")});
}

TEST_F(FolderScanTest, ARootThatCannotBeOpenedIsAnnouncedWithNothingIn)
{
    const Walk seen = walk({QStringLiteral("*")}, m_root + QStringLiteral("missing/"));
    EXPECT_EQ(seen.directories, QStringList{m_root + QStringLiteral("missing/")});
    EXPECT_TRUE(seen.matches.isEmpty());
}

// What a delete needs to reach the same entry again: the root as given (here through a
// link, without its "/"), and the identities of the entry and its folder.
TEST_F(FolderScanTest, ReportsCarryTheRootAndTheIdentitiesOfEntryAndFolder)
{
    makeFolder(root() + "real");
    makeFile(root() + "real/a.tmp");
    makeFolder(root() + "real/sub");
    makeFile(root() + "real/sub/b.tmp");
    ASSERT_TRUE(makeLink("a.tmp", root() + "real/link.tmp"));
    ASSERT_TRUE(makeLink("real", root() + "via"));

    const Walk seen = walk({QStringLiteral("*.tmp")}, m_root + QStringLiteral("via"));

    const QByteArray rootPath = root() + "via/";
    ASSERT_EQ(seen.matches.size(), 3) << seen.paths().join(u'\n').toStdString();
    for (const ScanReport& match : seen.matches) {
        const QByteArray path = match.path();
        SCOPED_TRACE(path.toStdString());
        const ScannedEntry scanned =
            match.Folders->scannedEntry(match.Entry.folder, match.Entry.name, match.Entry.identity);
        EXPECT_EQ(scanned.path, path);
        EXPECT_EQ(scanned.rootLength, rootPath.size());
        EXPECT_TRUE(path.startsWith(rootPath));
        EXPECT_EQ(scanned.entry, identityOf(path));
        const QByteArray folder = path.left(path.lastIndexOf('/'));
        EXPECT_EQ(scanned.folder, identityOf(folder + "/."));
    }
    // Each folder once: the root, and sub for the file inside it.
    EXPECT_EQ(seen.folders->count(), 2);
}

// A match keeps its name and its folder's index: a folder holding many matches is stored
// once, with each folder above it once, however deep it lies.
TEST_F(FolderScanTest, MatchesOfOneDeepFolderShareItsOneEntryInTheFolderTable)
{
    QByteArray deep = root();
    for (int level = 0; level < 30; ++level)
        deep += "level" + QByteArray::number(level) + '/';
    for (int i = 0; i < 200; ++i)
        makeFile(deep + "f" + QByteArray::number(i) + ".tmp");
    makeFile(root() + "level0/near.tmp");

    const Walk seen = walk({QStringLiteral("*.tmp")}, m_root);

    ASSERT_EQ(seen.matches.size(), 201);
    EXPECT_EQ(seen.folders->count(), 31); // level0 holds a match of its own: 30 levels, root
    const FolderTable::Index shared = seen.matches.last().Entry.folder;
    EXPECT_EQ(seen.folders->path(shared), deep);
    int inDeep = 0;
    for (const ScanReport& match : seen.matches) {
        if (match.Entry.folder != shared)
            continue;
        ++inDeep;
        EXPECT_EQ(match.path(), deep + match.Entry.name);
    }
    EXPECT_EQ(inDeep, 200);
}

// A bind mount shares the device number of the folder it shows: only the mount ID tells
// that the walk would leave its mount. A root on a mount of its own is walked. A matching
// folder's size leaves out what is mounted in it, as its removal does.
TEST_F(FolderScanTest, TheWalkNeverEntersAnotherMountBindMountsIncluded)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString outside = TestEnvironment::makeFolder(QStringLiteral("bound"));
    makeFile(QFile::encodeName(outside) + "/inside.tmp", "outside");
    makeFolder(root() + "cache");
    makeFolder(root() + "cache/m");
    makeFile(root() + "cache/kept.tmp");
    makeFolder(root() + "junk.tmp");
    makeFolder(root() + "junk.tmp/m");
    makeFile(root() + "junk.tmp/own", "own");
    makeFolder(root() + "ram");
    Mounts mounts;
    ASSERT_TRUE(mounts.bind(outside, m_root + QStringLiteral("cache/m")));
    ASSERT_TRUE(mounts.bind(outside, m_root + QStringLiteral("junk.tmp/m")));
    ASSERT_TRUE(mounts.tmpfs(m_root + QStringLiteral("ram")));
    makeFile(root() + "ram/ram.tmp");

    const Walk seen = walk({QStringLiteral("*.tmp")}, m_root);
    EXPECT_EQ(seen.directories, (QStringList{m_root, m_root + QStringLiteral("cache/")}));
    QStringList paths = seen.paths();
    paths.sort();
    EXPECT_EQ(paths, (QStringList{m_root + QStringLiteral("cache/kept.tmp"),
                                  m_root + QStringLiteral("junk.tmp")}))
        << seen.paths().join(u' ').toStdString();
    for (const ScanReport& match : seen.matches) {
        if (match.Entry.name == "junk.tmp") {
            EXPECT_EQ(match.Entry.size, 3);
        }
    }

    const Walk onMount = walk({QStringLiteral("*.tmp")}, m_root + QStringLiteral("ram/"));
    EXPECT_EQ(onMount.paths(), QStringList{m_root + QStringLiteral("ram/ram.tmp")});
}

// The user's trash lies under the home folder a Quick Clean walks; it is neither walked nor
// listed, whatever the spelling of the root or the link that leads to it.
TEST_F(FolderScanTest, TheHomeTrashIsNeitherWalkedNorListed)
{
    const QByteArray home = root() + "home";
    const QByteArray data = home + "/.local/share";
    makeFile(data + "/Trash/files/old.tmp");
    makeFile(data + "/Trash/info/old.tmp.trashinfo");
    makeFile(home + "/keep.tmp");
    ASSERT_TRUE(makeLink(home, root() + "link"));
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data);
    const QStringList patterns{QStringLiteral("*.tmp"), QStringLiteral("Trash"),
                               QStringLiteral("*.trashinfo"), QStringLiteral("files")};

    const struct {
        const char* root;
        const char* found; // below the root
    } cases[] = {{"home/", "keep.tmp"},
                 {"link", "keep.tmp"},
                 {"home/.local/share/", nullptr},
                 {"home/.local/../.local/share/./Trash/", nullptr},
                 {"link/.local/share/Trash/files/", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        const QString start = m_root + QString::fromLatin1(c.root);
        const Walk seen = walk(patterns, start);
        QStringList names;
        for (const ScanReport& match : seen.matches)
            names += match.fileName();
        EXPECT_EQ(names, c.found ? QStringList{QString::fromLatin1(c.found)} : QStringList{});
        for (const QString& folder : seen.directories)
            EXPECT_FALSE(folder.contains(QStringLiteral("Trash/")) && folder != start)
                << folder.toStdString();
    }
    qputenv("XDG_DATA_HOME", savedDataHome);
}

// Root's clean of the homes must not take what other users trashed: every user's home
// trash is passed by, whoever owns it and whatever XDG_DATA_HOME says, by any spelling.
TEST_F(FolderScanTest, EveryUsersHomeTrashIsNeitherWalkedNorListed)
{
    const QByteArray homes = root() + "homes/";
    for (const char* user : {"ann", "bob"}) {
        makeFile(homes + user + "/.local/share/Trash/files/trashed.tmp");
        makeFile(homes + user + "/.local/share/Trash/files/Trash/inner.tmp");
        makeFile(homes + user + "/own.tmp");
    }
    ASSERT_TRUE(makeLink(homes + "bob/.local/share", root() + "share"));
    ASSERT_TRUE(makeLink(homes + "bob/.local/share/Trash", root() + "trash"));
    const QStringList patterns{QStringLiteral("*.tmp"), QStringLiteral("Trash")};

    const struct {
        const char* root;
        QStringList found;
    } cases[] = {{"homes/",
                  {m_root + QStringLiteral("homes/ann/own.tmp"),
                   m_root + QStringLiteral("homes/bob/own.tmp")}},
                 {"share/", {}},
                 {"trash/files/", {}},
                 {"homes/bob/.local/share/Trash/files/Trash/", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        const QString start = m_root + QString::fromLatin1(c.root);
        const Walk seen = walk(patterns, start);
        EXPECT_EQ(seen.paths(), c.found);
        for (const QString& folder : seen.directories)
            EXPECT_FALSE(folder.contains(QStringLiteral("/Trash/")) && folder != start)
                << folder.toStdString();
    }
}

// Overlapping places to look (the temporary folder inside the home, a folder given twice or
// through a link) list each entry once: a folder that is another root is left to its walk.
TEST_F(FolderScanTest, OverlappingRootsListEachEntryOnce)
{
    makeFile(root() + "home/top.tmp");
    makeFile(root() + "home/tmp/inner.tmp");
    makeFile(root() + "home/tmp/deeper/deep.tmp");
    ASSERT_TRUE(makeLink(root() + "home/tmp", root() + "tmp-link"));
    const QStringList roots{m_root + QStringLiteral("home/"), m_root + QStringLiteral("home/tmp/"),
                            m_root + QStringLiteral("home/"), m_root + QStringLiteral("tmp-link/")};

    QStringList paths;
    FolderTable folders;
    FolderScan scan({QStringLiteral("*.tmp")}, folders,
                    {[] { return true; }, [](const QByteArray&) {},
                     [&](const FoundEntry& match) {
                         paths += QFile::decodeName(folders.entryPath(match.folder, match.name));
                     }});
    scan.setRoots(roots);
    for (const QString& start : roots)
        scan.ScanRoot(start);
    paths.sort();
    EXPECT_EQ(paths, (QStringList{m_root + QStringLiteral("home/tmp/deeper/deep.tmp"),
                                  m_root + QStringLiteral("home/tmp/inner.tmp"),
                                  m_root + QStringLiteral("home/top.tmp")}));
}

// On a mount, $topdir/.Trash and $topdir/.Trash-$uid hold trashed files, this user's and
// every other user's.
TEST_F(FolderScanTest, TheTrashFoldersAtTheTopOfAMountAreNeitherWalkedNorListed)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    makeFolder(root() + "stick");
    Mounts mounts;
    ASSERT_TRUE(mounts.tmpfs(m_root + QStringLiteral("stick")));
    const QByteArray top = root() + "stick/";
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray otherUid = QByteArray::number(::getuid() + 1);
    for (const QByteArray& trash : QByteArrayList{top + ".Trash-" + uid, top + ".Trash-" + otherUid,
                                                  top + ".Trash", top + ".Trash/" + uid}) {
        makeFolder(trash);
        makeFolder(trash + "/files");
        makeFile(trash + "/files/gone.tmp");
    }
    makeFile(top + "keep.tmp");

    const Walk seen = walk({QStringLiteral("*.tmp"), QStringLiteral(".Trash*")},
                           m_root + QStringLiteral("stick/"));
    EXPECT_EQ(seen.directories, QStringList{m_root + QStringLiteral("stick/")});
    EXPECT_EQ(seen.paths(), QStringList{m_root + QStringLiteral("stick/keep.tmp")});
}

// Another user can make a tree far deeper than any path the system takes: every level is
// walked, with one path for the whole walk and a bounded number of open folders, also when
// the process may hold only a few descriptors. Some levels hold a second folder, which
// the walk may reach only after coming back from the bottom.
TEST_F(FolderScanTest, AVeryDeepTreeIsWalkedToTheBottom)
{
    constexpr int depth = 5000;
    constexpr int sideEvery = 500;
    const QByteArray name(255, 'd');
    const QByteArray tree = root() + "deep";
    makeFolder(tree);
    // Removing thousands of folders from a disk takes long: a RAM disk goes at once.
    Mounts mounts;
    const bool onRamDisk =
        PrivateMount::unavailableReason().isEmpty() && mounts.tmpfs(QFile::decodeName(tree));
    int fd = ::open(tree.constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int level = 1; level <= depth; ++level) {
        ASSERT_EQ(::mkdirat(fd, name.constData(), 0755), 0) << level;
        if (level % sideEvery == 0) {
            ASSERT_EQ(::mkdirat(fd, "side", 0755), 0);
            const QByteArray junk = "side/" + QByteArray::number(level) + ".tmp";
            ::close(::openat(fd, junk.constData(), O_WRONLY | O_CREAT, 0644));
        }
        const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(fd = child, 0);
    }
    ::close(::openat(fd, "bottom.tmp", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    const auto countDescriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };

    const struct {
        const char* what;
        std::size_t budget;
        bool fewDescriptors;
    } cases[] = {{"default budget", 0, false},
                 {"eight open folders", 8, false},
                 {"open-file limit of 64", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        if (c.fewDescriptors) {
            // Only root may raise a hard limit again; others lower the soft one.
            rlimit few{64, ::geteuid() == 0 ? 64 : saved.rlim_max};
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
        }
        const auto descriptors = countDescriptors();
        int directories = 0;
        QList<ScanReport> matches;
        const QStringList patterns{QStringLiteral("*.tmp")};
        const auto folders = std::make_shared<FolderTable>();
        const FolderScan::Receivers receivers{[] { return true; },
                                              [&](const QByteArray&) { ++directories; },
                                              collect(matches, patterns, folders)};
        if (c.budget == 0)
            FolderScan(patterns, *folders, receivers).ScanRoot(QFile::decodeName(tree));
        else
            FolderScan(patterns, *folders, receivers, c.budget).ScanRoot(QFile::decodeName(tree));
        EXPECT_EQ(countDescriptors(), descriptors);
        ::setrlimit(RLIMIT_NOFILE, &saved);

        EXPECT_EQ(directories, 1 + depth + depth / sideEvery);
        ASSERT_EQ(matches.size(), 1 + depth / sideEvery);
        const auto bottom = std::find_if(matches.begin(), matches.end(), [](const ScanReport& r) {
            return r.Entry.name == "bottom.tmp";
        });
        ASSERT_NE(bottom, matches.end());
        EXPECT_EQ(bottom->path().size(), tree.size() + depth * (name.size() + 1) + 11);
        EXPECT_EQ(folders->rootLength(bottom->Entry.folder), tree.size() + 1);
        // Every folder down to the bottom once, and the side folders of the matches: the
        // matches keep their names and a folder index, not their paths.
        EXPECT_EQ(folders->count(), 1 + depth + depth / sideEvery);
    }
    if (!onRamDisk) {
        // Past what paths can name: removed the way GNU rm walks, relative to open folders.
        EXPECT_EQ(QProcess::execute(QStringLiteral("rm"),
                                    {QStringLiteral("-rf"), QFile::decodeName(tree)}),
                  0);
    }
}

} // namespace
