#include "engine/results/FolderTable.h"
#include "engine/scan/CleanKind.h"
#include "engine/scan/ScanPlan.h"
#include "tests/engine/scan/MadeUpHomes.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An entry a scan listed, by its path.
struct Listed {
    QByteArray path;
    bool costlyToFetch = false;
};

// A Quick Clean of each made-up home with the junk-file types as the application ships them,
// measured against what each file of the home is: how much of what a careful cleaner takes
// it lists, and whether it lists anything the user keeps. A scan changes nothing, so each
// home is made once for all the tests that look at it.
class FindsByRuleTest : public DataFolderTest, public ::testing::WithParamInterface<const char*> {
protected:
    static void TearDownTestSuite()
    {
        for (const auto& [name, home] : homes())
            FixtureEntries::removeTree(home.folder);
        homes().clear();
    }

    void SetUp() override
    {
        DataFolderTest::SetUp();
        QFile shipped(QCoreApplication::applicationDirPath() + u"/scandisk"_s);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly))
            << "the build copies scandisk beside the tests";
        writeDataFile(u"scandisk"_s, shipped.readAll());

        Home& home = homes()[GetParam()];
        if (home.folder.isEmpty()) {
            home.folder =
                QFile::encodeName(TestEnvironment::makeFolder(QString::fromLatin1(GetParam()))) +
                '/';
            home.files = MadeUpHomes::build(GetParam(), home.folder);
        }
        m_home = home.folder;
        m_files = home.files;

        // As on a desktop: HOME is the made-up home and the XDG folders are their defaults
        // in it, so its ~/.local/share/Trash is the user's trash.
        for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            m_savedEnvironment.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv("HOME", m_home.chopped(1));
    }

    void TearDown() override
    {
        for (const auto& [name, value] : m_savedEnvironment)
            qputenv(name, value);
        DataFolderTest::TearDown();
    }

    // What a Quick Clean lists of the home, planned as the window and the command line plan
    // it. The home is the one Quick Clean folder walked: the others are the test machine's.
    QHash<QByteArray, Listed> quickClean() const
    {
        const ScanPlan plan = ScanPlan::read(CleanKind::Quick, {m_home});
        FolderTable folders;
        QHash<QByteArray, Listed> listed;
        plan.walk(folders, {[] { return true; }, [](const QByteArray&) {},
                            [&](const FoundEntry& match) {
                                const QByteArray path = folders.entryPath(match.folder, match.name);
                                listed.insert(path, {path, match.costlyToFetch});
                            }});
        return listed;
    }

    // The listed entry that is `path` or a folder holding it; null when none is.
    static const Listed* listedHolding(const QHash<QByteArray, Listed>& listed, QByteArray path)
    {
        for (;;) {
            if (const auto entry = listed.constFind(path); entry != listed.cend())
                return &*entry;
            const qsizetype slash = path.lastIndexOf('/');
            if (slash <= 0)
                return nullptr;
            path.truncate(slash);
        }
    }

    // `path` below the home.
    QString inHome(const QByteArray& path) const
    {
        return QFile::decodeName(path.mid(m_home.size()));
    }
    // Where below the home `path` lies, by its first three folders: mostly the application's
    // own folder, or its cache.
    QString placeOf(const QByteArray& path) const { return inHome(path).section(u'/', 0, 2); }

    QByteArray m_home; // ending in "/"
    QList<HomeFile> m_files;

private:
    struct Home {
        QByteArray folder; // ending in "/"
        QList<HomeFile> files;
    };
    // The homes made so far, by name.
    static std::map<std::string, Home>& homes()
    {
        static std::map<std::string, Home> made;
        return made;
    }

    std::vector<std::pair<const char*, QByteArray>> m_savedEnvironment;
};

QString mebibytes(qint64 bytes)
{
    return QLocale::c().toString(double(bytes) / (1024 * 1024), 'f', 1) + u" MiB"_s;
}

// The places that hold the most bytes, largest first, one a line.
QString largest(const QMap<QString, qint64>& bytesByPlace, int count)
{
    std::vector<std::pair<qint64, QString>> places;
    for (auto place = bytesByPlace.cbegin(); place != bytesByPlace.cend(); ++place)
        places.emplace_back(place.value(), place.key());
    std::sort(places.rbegin(), places.rend());
    QStringList lines;
    for (std::size_t i = 0; i < std::min(places.size(), std::size_t(count)); ++i)
        lines += mebibytes(places[i].first) + u"  "_s + places[i].second;
    return lines.join(u'\n');
}

// A reclaimable byte counts when a listed entry that is ticked holds it: a costly cache is
// listed unticked, so it is not taken unasked. A kept file must not be listed nor lie in a
// listed folder.
TEST_P(FindsByRuleTest, ListsWhatACarefulCleanerTakesAndNothingKept)
{
    const QHash<QByteArray, Listed> listed = quickClean();
    qint64 reclaimable = 0;
    qint64 found = 0;
    QMap<QString, qint64> missedByPlace;
    int keptListed = 0;
    QMap<QString, QStringList> keptByEntry; // the kept files each listed entry holds
    for (const HomeFile& file : std::as_const(m_files)) {
        const Listed* entry = listedHolding(listed, file.path);
        switch (file.worth) {
        case Worth::Reclaimable:
            reclaimable += file.bytes;
            if (entry && !entry->costlyToFetch)
                found += file.bytes;
            else
                missedByPlace[placeOf(file.path)] += file.bytes;
            break;
        case Worth::Kept:
            if (entry) {
                ++keptListed;
                keptByEntry[inHome(entry->path)] += inHome(file.path);
            }
            break;
        case Worth::CostlyToFetch:
            break;
        }
    }
    ASSERT_GT(reclaimable, 0);

    const double recall = 100.0 * double(found) / double(reclaimable);
    std::printf("[  RECALL  ] %s: %.1f %% (%s of %s reclaimable listed), %d kept files "
                "listed\n",
                GetParam(), recall, qPrintable(mebibytes(found)),
                qPrintable(mebibytes(reclaimable)), keptListed);
    RecordProperty("recall_percent", QString::number(recall, 'f', 1).toStdString());
    RecordProperty("kept_files_listed", keptListed);

    EXPECT_GE(recall, 95.0) << "the largest misses:\n" << largest(missedByPlace, 15).toStdString();
    for (auto entry = keptByEntry.cbegin(); entry != keptByEntry.cend(); ++entry)
        ADD_FAILURE() << "listed " << qPrintable(entry.key()) << " holds " << entry.value().size()
                      << " kept files: " << qPrintable(entry.value().mid(0, 3).join(u", "_s))
                      << (entry.value().size() > 3 ? ", ..." : "");
}

// A cache that takes long or costs money to fetch again (a model hub's models, the browsers
// test tools download, an IDE's indexes) is listed, but not ticked; the cleaner's own cache
// is never listed.
TEST_P(FindsByRuleTest, CostlyCachesAreListedUntickedAndTheCleanersOwnNever)
{
    const QHash<QByteArray, Listed> listed = quickClean();
    QMap<QString, QString> wrong; // by place
    for (const HomeFile& file : std::as_const(m_files)) {
        if (file.worth != Worth::CostlyToFetch)
            continue;
        if (const Listed* entry = listedHolding(listed, file.path); !entry)
            wrong.insert(placeOf(file.path), u"not listed"_s);
        else if (!entry->costlyToFetch)
            wrong.insert(placeOf(file.path), u"ticked in "_s + inHome(entry->path));
    }
    for (auto place = wrong.cbegin(); place != wrong.cend(); ++place)
        ADD_FAILURE() << qPrintable(place.key()) << ": " << qPrintable(place.value());

    const QByteArray own = m_home + ".cache/vantrel-brushwinder";
    EXPECT_EQ(listedHolding(listed, own), nullptr);
    for (const Listed& entry : listed)
        EXPECT_FALSE(entry.path.startsWith(QByteArray(own + '/'))) << entry.path.constData();
}

INSTANTIATE_TEST_SUITE_P(MadeUpHomes, FindsByRuleTest, ::testing::ValuesIn(MadeUpHomes::names()),
                         [](const ::testing::TestParamInfo<const char*>& home) {
                             return std::string(home.param);
                         });

} // namespace
