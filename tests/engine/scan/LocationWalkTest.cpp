#include "engine/scan/FolderScan.h"
#include "tests/engine/ScanFixture.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"

#include <QFile>

namespace {

using FixtureEntries::makeFile;
using FixtureEntries::makeFolder;
using FixtureEntries::makeLink;

// The walk of location types, of the name types a user left off and of the keep-list, on
// a home and a cache folder of the test's own.
class LocationWalkTest : public ScanFixture {
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        m_savedHome = qgetenv("HOME");
        m_savedCache = qgetenv("XDG_CACHE_HOME");
        m_home = QFile::encodeName(m_root) + "home/";
        m_cache = QFile::encodeName(m_root) + "cache/";
        makeFolder(m_home);
        makeFolder(m_cache);
        qputenv("HOME", m_home);
        qputenv("XDG_CACHE_HOME", m_cache);
    }
    void TearDown() override
    {
        qputenv("HOME", m_savedHome);
        qputenv("XDG_CACHE_HOME", m_savedCache);
        ScanFixture::TearDown();
    }

    // Every path listed, each time it is listed, in order of path: the location types among
    // the patterns, then the roots.
    static QList<QByteArray> listed(const QStringList& patterns,
                                    const QList<QByteArray>& roots = {},
                                    const QStringList& off = {}, const QList<QByteArray>& kept = {},
                                    FolderScan::Places which = FolderScan::Places::All)
    {
        FolderTable folders;
        QList<QByteArray> paths;
        FolderScan scan(patterns, folders,
                        {[] { return true; }, [](const QByteArray&) {},
                         [&](const FoundEntry& match) {
                             paths += folders.entryPath(match.folder, match.name);
                         }});
        scan.setOffTypes(ScanTypesOf(off, false));
        scan.setKept(kept);
        scan.setRoots(roots);
        scan.ScanLocations(which);
        for (const QByteArray& root : roots)
            scan.ScanRoot(root);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    QByteArray m_home;
    QByteArray m_cache;

private:
    QByteArray m_savedHome;
    QByteArray m_savedCache;
};

// A location type is matched folder by folder below its place; what its last part matches
// is listed, a folder as one entry. "~/" is the home, "~/.cache/" the cache folder.
TEST_F(LocationWalkTest, ATypeListsWhatItsPlaceAndPartsName)
{
    const QByteArray outside = QFile::encodeName(m_root) + "outside/";
    makeFile(outside + "c/stolen");
    makeFile(m_cache + "thumbnails/normal/a.png");
    makeFile(m_cache + "thumbnails/large/b.png");
    makeFile(m_cache + "mozilla/firefox/p1.default/cache2/entries/E1");
    makeFile(m_cache + "mozilla/firefox/p1.default/startupCache/s");
    makeFile(m_cache + "mozilla/firefox/p2/cache2/index");
    makeFile(m_home + ".cache/thumbnails/normal/not-the-cache-folder.png");
    makeFile(m_home + "docs/export.dmp");
    makeFile(m_home + "docs/notes.txt");
    makeFile(m_home + "abs/one/x1");
    makeFile(m_home + "abs/one/y1");
    makeFile(m_home + "abs/two/x2");
    makeFile(m_home + "w/real/c/f");
    ASSERT_TRUE(makeLink(outside, m_home + "w/link"));
    ASSERT_TRUE(makeLink(outside, m_home + "linked"));

    const struct {
        const char* filter;
        QList<QByteArray> found;
    } cases[] = {
        {"~/.cache/thumbnails/*", {m_cache + "thumbnails/large", m_cache + "thumbnails/normal"}},
        {"~/.cache/mozilla/firefox/*/cache2/*",
         {m_cache + "mozilla/firefox/p1.default/cache2/entries",
          m_cache + "mozilla/firefox/p2/cache2/index"}},
        {"~/docs/*.dmp", {m_home + "docs/export.dmp"}},
        {"~/abs/*/x?", {m_home + "abs/one/x1", m_home + "abs/two/x2"}},
        // The same, by its absolute path.
        {nullptr, {m_home + "abs/one/x1", m_home + "abs/two/x2"}},
        // A link is never followed: not as a folder of the place, nor as a matched folder.
        {"~/linked/*", {}},
        {"~/w/*/c/*", {m_home + "w/real/c/f"}},
        {"~/nowhere/*", {}},
    };
    for (const auto& c : cases) {
        const QString filter = c.filter ? QString::fromUtf8(c.filter)
                                        : QFile::decodeName(m_home) + QStringLiteral("abs/*/x?");
        SCOPED_TRACE(filter.toStdString());
        EXPECT_EQ(listed({filter}), c.found);
    }
}

// A location type under a walked root lists each entry once, and the root's walk does not
// go into a folder it listed.
TEST_F(LocationWalkTest, AnEntryIsListedOnceWhenARootAlsoReachesIt)
{
    makeFile(m_home + "c/a.tmp");
    makeFile(m_home + "c/sub/b.tmp");
    makeFile(m_home + "other.tmp");

    EXPECT_EQ(listed({QStringLiteral("*.tmp"), QStringLiteral("~/c/*")}, {m_home}),
              (QList<QByteArray>{m_home + "c/a.tmp", m_home + "c/sub", m_home + "other.tmp"}));
}

// A type is never walked onto another mount on the way to its place; a Deep Clean takes
// the types whose place lies on a drive chosen.
TEST_F(LocationWalkTest, OtherMountsAndOtherDrivesAreLeftAlone)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    makeFolder(m_home + "mnt");
    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(m_home + "mnt")));
    makeFile(m_home + "mnt/cache/x");
    makeFile(m_home + "c/y");
    const QStringList types{QStringLiteral("~/mnt/cache/*"), QStringLiteral("~/c/*")};
    const QList<QByteArray> everywhere = listed(types);
    const QList<QByteArray> onTheMount =
        listed(types, {m_home + "mnt/"}, {}, {}, FolderScan::Places::OnTheRoots);
    const QList<QByteArray> onTheHome =
        listed(types, {m_home}, {}, {}, FolderScan::Places::OnTheRoots);
    PrivateMount::unmount(QFile::decodeName(m_home + "mnt"));
    EXPECT_EQ(everywhere, QList<QByteArray>{m_home + "c/y"});
    EXPECT_EQ(onTheMount, QList<QByteArray>{});
    EXPECT_EQ(onTheHome, QList<QByteArray>{m_home + "c/y"});
}

// A name that a type the user left off names more exactly than every enabled type that
// matches it is that type's: Vim's undo file is no "*~" backup while undo histories are off.
TEST_F(LocationWalkTest, ANameALeftOffTypeNamesMoreExactlyIsNotListed)
{
    makeFile(m_home + "notes.txt~");
    makeFile(m_home + ".thesis.tex.un~");
    makeFile(m_home + "a.tmp");
    makeFile(m_home + "b.log");

    const struct {
        const char* what;
        QStringList on;
        QStringList off;
        QList<QByteArray> found;
    } cases[] = {
        {"nothing left off",
         {QStringLiteral("*~")},
         {},
         {m_home + ".thesis.tex.un~", m_home + "notes.txt~"}},
        {"undo histories off",
         {QStringLiteral("*~")},
         {QStringLiteral(".*.un~")},
         {m_home + "notes.txt~"}},
        {"as exact as the enabled one",
         {QStringLiteral("*.tmp")},
         {QStringLiteral("a.*")},
         {m_home + "a.tmp"}},
        {"broader than the enabled one",
         {QStringLiteral("*.tmp")},
         {QStringLiteral("*")},
         {m_home + "a.tmp"}},
        {"left off alone",
         {QStringLiteral("*.tmp")},
         {QStringLiteral("*.log")},
         {m_home + "a.tmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.on, {m_home}, c.off), c.found);
    }
}

// Kept entries are never listed, nor anything below a kept folder, by names or by places.
TEST_F(LocationWalkTest, KeptEntriesAndWhatAKeptFolderHoldsAreNeverListed)
{
    makeFile(m_home + "keep.tmp");
    makeFile(m_home + "other.tmp");
    makeFile(m_home + "kept/in.tmp");
    makeFile(m_home + "kept.tmp/in");
    makeFile(m_cache + "thumbnails/normal/a.png");
    makeFile(m_cache + "thumbnails/large/b.png");

    EXPECT_EQ(listed({QStringLiteral("*.tmp"), QStringLiteral("~/.cache/thumbnails/*")}, {m_home},
                     {},
                     {m_home + "keep.tmp", m_home + "kept/", m_home + "kept.tmp",
                      m_cache + "thumbnails/large"}),
              (QList<QByteArray>{m_cache + "thumbnails/normal", m_home + "other.tmp"}));
}

// A matching folder that holds a kept entry is no row, as removing it would take the kept
// entry with it: a root's walk goes into it and lists the junk beside the kept entry.
TEST_F(LocationWalkTest, AFolderHoldingAKeptEntryIsNoRow)
{
    makeFile(m_home + "build.tmp/keep/notes.txt");
    makeFile(m_home + "build.tmp/old.tmp");
    makeFile(m_cache + "thumbnails/normal/kept.png");
    makeFile(m_cache + "thumbnails/large/b.png");

    EXPECT_EQ(listed({QStringLiteral("*.tmp"), QStringLiteral("~/.cache/thumbnails/*")}, {m_home},
                     {},
                     {m_home + "build.tmp/keep/notes.txt", m_cache + "thumbnails/normal/kept.png"}),
              (QList<QByteArray>{m_cache + "thumbnails/large", m_home + "build.tmp/old.tmp"}));
}

} // namespace
