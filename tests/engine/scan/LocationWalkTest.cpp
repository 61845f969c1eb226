#include "engine/scan/FolderScan.h"
#include "engine/scan/ScanPlan.h"
#include "tests/engine/ScanFixture.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"

#include "engine/scan/RuleFilters.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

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

    // Every path listed, each time it is listed, in order of path, by the walk of a scan's
    // plan, as the window and the command line walk it.
    static QList<QByteArray> listed(const QStringList& patterns,
                                    const QList<QByteArray>& roots = {},
                                    const QStringList& off = {}, const QList<QByteArray>& kept = {},
                                    FolderScan::Places which = FolderScan::Places::All)
    {
        ScanPlan plan;
        plan.roots = roots;
        plan.types = ScanTypesOf(patterns);
        plan.off = ScanTypesOf(off, false);
        plan.kept = kept;
        plan.places = which;
        FolderTable folders;
        QList<QByteArray> paths;
        plan.walk(folders, {[] { return true; }, [](const QByteArray&) {},
                            [&](const FoundEntry& match) {
                                paths += folders.entryPath(match.folder, match.name);
                            }});
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // What a scan of these types lists, by path, in order of path, as
    // "path <filter> size[ costly]", and "skipped <path>" for a place it could not walk; a
    // young entry is one written `youngDays` days ago or
    // less, when given.
    static QStringList rows(const QStringList& patterns, const QList<QByteArray>& roots = {},
                            std::optional<int> youngDays = {})
    {
        FolderTable folders;
        QStringList rows;
        FolderScan scan(patterns, folders,
                        {[] { return true; }, [](const QByteArray&) {},
                         [&](const FoundEntry& match) {
                             rows += QString::fromUtf8(
                                 folders.entryPath(match.folder, match.name) + ' ' +
                                 patterns[match.pattern].toUtf8() + ' ' +
                                 QByteArray::number(match.size) +
                                 (match.costlyToFetch ? " costly" : ""));
                         },
                         [&](const QByteArray& place, const QString&) {
                             rows += QStringLiteral("skipped ") + QString::fromUtf8(place);
                         }});
        if (youngDays)
            scan.setYoungSince(QDateTime::currentSecsSinceEpoch() - *youngDays * 86400);
        scan.setRoots(roots);
        scan.ScanLocations(FolderScan::Places::All);
        for (const QByteArray& root : roots)
            scan.ScanRoot(root);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Sets the last write of the entry at `path` (not following a link) `days` days back.
    static void age(const QByteArray& path, int days)
    {
        const timespec times[2] = {
            {0, UTIME_OMIT}, {QDateTime::currentSecsSinceEpoch() - days * 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << path.constData();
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

// Kept entries are never listed, nor anything below a kept folder, by names or by places;
// an entry of the same name in another folder is.
TEST_F(LocationWalkTest, KeptEntriesAndWhatAKeptFolderHoldsAreNeverListed)
{
    makeFile(m_home + "keep.tmp");
    makeFile(m_home + "other.tmp");
    makeFile(m_home + "elsewhere/keep.tmp");
    makeFile(m_home + "kept/in.tmp");
    makeFile(m_home + "kept.tmp/in");
    makeFile(m_cache + "thumbnails/normal/a.png");
    makeFile(m_cache + "thumbnails/large/b.png");

    EXPECT_EQ(listed({QStringLiteral("*.tmp"), QStringLiteral("~/.cache/thumbnails/*")}, {m_home},
                     {},
                     {m_home + "keep.tmp", m_home + "kept/", m_home + "kept.tmp",
                      m_cache + "thumbnails/large"}),
              (QList<QByteArray>{m_cache + "thumbnails/normal", m_home + "elsewhere/keep.tmp",
                                 m_home + "other.tmp"}));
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

using namespace Qt::StringLiterals;

const QString cacheHomes = QString::fromUtf16(RuleFilters::cacheHomes);
const QString tagged = QString::fromUtf16(RuleFilters::taggedCaches);
const QString chromium = QString::fromUtf16(RuleFilters::chromiumCaches);
const QString crashReports = QString::fromUtf16(RuleFilters::crashReports);

QString row(const QByteArray& path, const QString& filter, qint64 size, bool costly = false)
{
    return QString::fromUtf8(path) + u' ' + filter + u' ' + QString::number(size) +
           (costly ? u" costly"_s : QString());
}

QStringList sorted(QStringList rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Each entry of every cache home is one row; a more exact type that reaches into one lists
// its own entries, and the cache homes list what else is there, each byte once. A cache
// costly to fetch again is marked; the cleaner's own cache, and a login some application
// keeps in its cache folder, are left alone.
TEST_F(LocationWalkTest, CacheHomesListEachApplicationOnceBesideMoreExactTypes)
{
    const QString firefox = u"~/.cache/mozilla/firefox/*/cache2/*"_s;
    makeFile(m_cache + "go-build/ab/abcdef-d", "1234");
    makeFile(m_cache + "huggingface/hub/model.bin", "123456");
    makeFile(m_cache + "huggingface/token", "a login, no cache");
    makeFile(m_cache + "vantrel-brushwinder/state", "12");
    makeFile(m_cache + "mozilla/firefox/p.default/cache2/entries/E1", "12345");
    makeFile(m_cache + "mozilla/firefox/p.default/startupCache/s", "123");
    makeFile(m_cache + "stray.bin", "1");
    makeFile(m_home + ".var/app/com.spotify.Client/cache/spotify/Data/x", "1234567");
    makeFile(m_home + ".var/app/com.spotify.Client/data/kept", "kept");
    makeFile(m_home + "snap/firefox/common/.cache/mozilla/y", "12");
    makeFile(m_home + "snap/firefox/common/kept", "kept");
    // A link in the way of a Flatpak's cache home is not followed.
    makeFile(m_home + "Documents/thesis.tex", "kept");
    makeFolder(m_home + ".var/app/org.evil.App");
    ASSERT_TRUE(makeLink(m_home + "Documents", m_home + ".var/app/org.evil.App/cache"));

    EXPECT_EQ(rows({firefox, cacheHomes}),
              sorted(QStringList{
                  row(m_home + ".var/app/com.spotify.Client/cache/spotify", cacheHomes, 7),
                  row(m_home + "snap/firefox/common/.cache/mozilla", cacheHomes, 2),
                  row(m_cache + "go-build", cacheHomes, 4),
                  row(m_cache + "huggingface/hub", cacheHomes, 6, true),
                  row(m_cache + "mozilla/firefox/p.default/cache2/entries", firefox, 5),
                  row(m_cache + "mozilla/firefox/p.default/startupCache", cacheHomes, 3),
                  row(m_cache + "stray.bin", cacheHomes, 1),
                  u"skipped "_s + QString::fromUtf8(m_home) + u".var/app/org.evil.App/cache"_s,
              }));
}

// The folder a place lists may be a mount point of its own, as a cache home on a tmpfs; the
// way to a place further down never crosses a mount, and that place is said to be skipped.
TEST_F(LocationWalkTest, APlaceThatIsAMountPointIsWalkedWithinIt)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QByteArray cache = m_home + ".var/app/com.spotify.Client/cache";
    makeFolder(cache);
    ASSERT_TRUE(PrivateMount::mountTmpfs(QFile::decodeName(cache)));
    makeFile(cache + "/spotify/Data/x", "123");
    makeFile(cache + "/inner/deeper/y", "12");
    const QStringList found = rows({cacheHomes, u"~/.var/app/*/cache/inner/deeper/*"_s});
    PrivateMount::unmount(QFile::decodeName(cache));
    EXPECT_EQ(found, sorted({row(cache + "/inner", cacheHomes, 2),
                             row(cache + "/spotify", cacheHomes, 3),
                             u"skipped "_s + QString::fromUtf8(cache)}));
}

// Two location types of which one lies inside the other list each entry once, and no row
// counts one another row counts.
TEST_F(LocationWalkTest, NestedTypesListEachEntryOnce)
{
    makeFile(m_home + "a/b/inner", "123456789012");
    makeFile(m_home + "a/other", "12");
    for (const QStringList& types : {QStringList{u"~/a/*"_s, u"~/a/b/*"_s},
                                     QStringList{u"~/a/b/*"_s, u"~/a/*"_s}}) {
        EXPECT_EQ(rows(types),
                  (QStringList{row(m_home + "a/b/inner", u"~/a/b/*"_s, 12),
                               row(m_home + "a/other", u"~/a/*"_s, 2)}))
            << qPrintable(types.join(u", "));
    }
}

// Below the home a folder that holds a CACHEDIR.TAG with the signature is one row; a tag
// without it, or one that is a link, says nothing. Outside the home a tag is not looked at.
TEST_F(LocationWalkTest, AFolderTaggedAsACacheIsOneRow)
{
    const QByteArray signature = "Signature: 8a477f597d28d172789f06886806bc55\n# made by cargo";
    makeFile(m_home + "code/app/target/CACHEDIR.TAG", signature);
    makeFile(m_home + "code/app/target/debug/app", "1234567890");
    makeFile(m_home + "code/app/src/main.rs", "kept");
    makeFile(m_home + "code/other/build/CACHEDIR.TAG", "Signature: 0000 not the one");
    makeFile(m_home + "code/other/build/out", "kept");
    makeFile(m_home + "code/linked/CACHEDIR.TAG.real", signature);
    makeFolder(m_home + "code/linked/build");
    ASSERT_TRUE(makeLink(m_home + "code/linked/CACHEDIR.TAG.real",
                         m_home + "code/linked/build/CACHEDIR.TAG"));
    const QByteArray outside = QFile::encodeName(m_root) + "elsewhere/";
    makeFile(outside + "cache/CACHEDIR.TAG", signature);

    const qint64 target = 10 + signature.size();
    EXPECT_EQ(rows({tagged}, {m_home, outside}),
              QStringList{row(m_home + "code/app/target", tagged, target)});
}

// The Chromium engine's caches are known by their layout, in the configuration folder, a
// Flatpak's and a Snap's, at the depths browsers and Electron applications keep them; the
// profile beside them is never listed.
TEST_F(LocationWalkTest, ChromiumEngineCachesAreKnownByTheirIndex)
{
    const QByteArray code = m_home + ".config/Code/";
    makeFile(code + "Cache/Cache_Data/index", "1");
    makeFile(code + "Cache/Cache_Data/data_0", "12");
    makeFile(code + "Code Cache/js/index", "1");
    makeFile(code + "GPUCache/index", "1");
    makeFile(code + "Local Storage/leveldb/000003.log", "kept");
    makeFile(code + "User/settings.json", "kept");
    makeFile(code + "Cookies", "kept");
    const QByteArray brave = m_home + ".config/BraveSoftware/Brave-Browser/";
    makeFile(brave + "Default/GPUCache/index", "1");
    makeFile(brave + "Default/History", "kept");
    makeFile(brave + "Default/Login Data", "kept");
    makeFile(brave + "GrShaderCache/index", "123");
    makeFile(m_home + ".config/notchromium/Cache/entries.db", "kept");
    makeFile(brave + "component_crx_cache/0a1b", "1234");
    makeFile(m_home + ".var/app/com.slack.Slack/config/Slack/DawnCache/index", "12");
    makeFile(m_home + "snap/discord/42/.config/discord/Code Cache/wasm/index", "1");

    EXPECT_EQ(rows({chromium}),
              sorted(QStringList{
                  row(m_home + ".config/BraveSoftware/Brave-Browser/Default/GPUCache", chromium, 1),
                  row(m_home + ".config/BraveSoftware/Brave-Browser/GrShaderCache", chromium, 3),
                  row(brave + "component_crx_cache", chromium, 4),
                  row(code + "Cache", chromium, 3),
                  row(code + "Code Cache", chromium, 1),
                  row(code + "GPUCache", chromium, 1),
                  row(m_home + ".var/app/com.slack.Slack/config/Slack/DawnCache", chromium, 2),
                  row(m_home + "snap/discord/42/.config/discord/Code Cache", chromium, 1),
              }));
}

// A crash report is junk by its place: in a crash folder's reports, or a Firefox profile's
// minidumps; a report still being written, the crash folder's settings, a folder of another
// program that happens to be called "pending" and a dump anywhere else stay.
TEST_F(LocationWalkTest, ACrashReportIsJunkByItsCrashFolder)
{
    makeFile(m_home + ".config/Code/Crashpad/completed/a.dmp", "123");
    makeFile(m_home + ".config/Code/Crashpad/pending/b.dmp", "12");
    makeFile(m_home + ".config/Code/Crashpad/new/c.dmp", "kept");
    makeFile(m_home + ".config/Code/Crashpad/settings.dat", "kept");
    makeFile(m_home + ".config/mailer/pending/outbox.eml", "kept");
    makeFile(m_home + ".config/BraveSoftware/Brave-Browser/Crash Reports/pending/d.dmp", "1");
    makeFile(m_home + ".mozilla/firefox/p.default/minidumps/e.dmp", "1234");
    makeFile(m_home + "snap/thunderbird/common/.thunderbird/Crash Reports/pending/f.dmp", "12");
    makeFile(m_home + "Documents/export.dmp", "kept");

    EXPECT_EQ(rows({crashReports}, {m_home}),
              sorted({row(m_home + ".config/Code/Crashpad/completed/a.dmp", crashReports, 3),
                      row(m_home + ".config/Code/Crashpad/pending/b.dmp", crashReports, 2),
                      row(m_home + ".config/BraveSoftware/Brave-Browser/Crash Reports/pending/d.dmp",
                          crashReports, 1),
                      row(m_home + ".mozilla/firefox/p.default/minidumps/e.dmp", crashReports, 4),
                      row(m_home + "snap/thunderbird/common/.thunderbird/Crash Reports/pending/f.dmp",
                          crashReports, 2)}));
}

// With an age limit a folder is as old as the newest entry it holds: an old folder holding a
// fresh file is opened and only what in it is old is listed; a folder touched lately whose
// entries are all old is listed whole.
TEST_F(LocationWalkTest, AnAgeLimitJudgesAFolderByWhatItHolds)
{
    const QByteArray pip = m_cache + "pip/";
    makeFile(pip + "http/a/old", "1234");
    makeFile(pip + "http/b/fresh", "12");
    makeFile(pip + "wheels/w.whl", "123");
    const QByteArray touched = m_cache + "yarn/";
    makeFile(touched + "v6/pkg", "12345");
    for (const QByteArray& path :
         QByteArrayList{pip + "http/a/old", pip + "http/a", pip + "wheels/w.whl", pip + "wheels",
                        touched + "v6/pkg", touched + "v6"})
        age(path, 30);
    age(pip + "http/b", 30);
    age(pip + "http", 40);
    age(pip, 40);
    age(touched, 1);

    EXPECT_EQ(rows({cacheHomes}, {}, 7),
              sorted(QStringList{row(pip + "http/a", cacheHomes, 4),
                           row(pip + "wheels", cacheHomes, 3),
                           row(m_cache + "yarn", cacheHomes, 5)}));
}

} // namespace
