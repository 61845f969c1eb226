#include "engine/clean/DeleteWorker.h"
#include "engine/clean/CleanResult.h"
#include "engine/clean/TypeRemoval.h"
#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/OldTrashItems.h"
#include "platform/models/CheckableListModel.h"
#include "platform/trash/TrashFolder.h"
#include "tests/engine/EndWorker.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrashContents.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeLink;

QString pathText(const QByteArray& path)
{
    return QFile::decodeName(path);
}

class DeleteWorkerTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        m_folder = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("results")));
    }

    void TearDown() override
    {
        endWorker(m_worker);
        emptyTrash();
        FixtureEntries::removeTree(m_folder); // names Qt cannot remove
        DataFolderTest::TearDown();
    }

    // A file of the results folder and its result row.
    QByteArray addFileRow(const QByteArray& name, bool checked = true)
    {
        const QByteArray path = FixtureEntries::makeFile(m_folder + '/' + name, {});
        addRow(path, checked);
        return path;
    }

    // The row of an entry of the results folder as a scan of it reports it under `type`: the
    // results folder is the scan's root.
    void addRow(const QByteArray& path, bool checked = true,
                const QString& type = QStringLiteral("*.tmp"))
    {
        const std::shared_ptr<FolderTable> folders = m_list.folders();
        m_list.appendMatches(
            {{false, FixtureEntries::foundEntryOf(path, m_folder.size() + 1, *folders), type,
              folders}});
        m_list.setChecked(m_list.rowCount() - 1, checked);
    }

    void setDeleteToTrash(bool toTrash)
    {
        writeDataFile(QStringLiteral("config.ini"),
                      toTrash ? "[General]\r\ndelete=1\r\n" : "[General]\r\ndelete=0\r\n");
    }

    // `onDeleting` runs after each OnDeleting report; with `oneByOne` every report is
    // handed over at once, so it runs before the worker goes on to the next row.
    void startDelete(std::function<void()> onDeleting = {}, bool oneByOne = false)
    {
        m_worker = new DeleteWorker(
            m_list,
            [this, onDeleting](const QString& path) {
                m_deleting += path;
                if (onDeleting)
                    onDeleting();
            },
            [this](bool finished) {
                ++m_doneCount;
                m_doneFlag = finished;
            },
            [this](int row, const RemovalOutcome& outcome) {
                m_outcomes += std::make_pair(row, outcome.removed);
                if (outcome.movedToTrash())
                    m_movedRows += row;
                m_reasons += outcome.reason;
                m_result.count(outcome, m_list.sizeOf(row), m_list.entries().at(row));
            },
            oneByOne ? 0 : 50);
    }

    bool waitForEnd()
    {
        return QTest::qWaitFor([&] { return m_worker->isFinished(); }, 20000);
    }

    QStringList captions() const
    {
        QStringList texts;
        for (int row = 0; row < m_list.rowCount(); ++row)
            texts += m_list.caption(row);
        return texts;
    }

    ResultListModel m_list{{QStringLiteral("       Name"), QStringLiteral("Scan type"),
                            QStringLiteral("File size"), QStringLiteral("Date modified"),
                            QStringLiteral("File path")}};
    QByteArray m_folder;
    DeleteWorker* m_worker = nullptr;
    QStringList m_deleting;
    QList<std::pair<int, bool>> m_outcomes;
    QList<int> m_movedRows; // of those removed, the rows whose entry went into the trash
    QStringList m_reasons;
    // The outcomes counted as the window counts them.
    CleanResult m_result{CleanKind::Quick, m_list.folders(), pathText};
    int m_doneCount = 0;
    bool m_doneFlag = false;
};

// What each kind of type asks of its entries' removal, whatever the delete mode says.
TEST(TypeRemovalTest, CachesAndOldTrashItemsGoForGoodAndTheRestAsTheModeSays)
{
    const struct {
        const char16_t* filter;
        TypeRemoval removal;
    } cases[] = {
        {u"*.tmp", TypeRemoval::AsTheModeSays},
        {u"cache.db", TypeRemoval::AsTheModeSays}, // a name, not a place inside a cache
        {u"~/Documents/*.tmp", TypeRemoval::AsTheModeSays},
        {u"/var/tmp/*", TypeRemoval::AsTheModeSays},
        {u"~/.cache/thumbnails/*", TypeRemoval::Cache},
        {u"~/.mozilla/firefox/*/cache2/*", TypeRemoval::Cache},
        {u"[cache homes]", TypeRemoval::Cache},
        {u"[folders tagged as caches]", TypeRemoval::Cache},
        {u"[Chromium engine caches]", TypeRemoval::Cache},
        {OldTrashItems::filterText, TypeRemoval::OldTrashItem},
    };
    for (const auto& c : cases) {
        const QString filter = QString::fromUtf16(c.filter);
        EXPECT_EQ(TypeRemovalOf(ScanType(true, filter)), c.removal) << filter.toStdString();
        // In a clean to the trash only what the mode decides goes there; for good, nothing does.
        EXPECT_EQ(MovesToTrash(c.removal, true), c.removal == TypeRemoval::AsTheModeSays);
        EXPECT_FALSE(MovesToTrash(c.removal, false));
    }
}

TEST_F(DeleteWorkerTest, CheckedRowsAreDeletedFromTheLastToTheFirst)
{
    const QByteArray a = addFileRow("a.tmp");
    const QByteArray b = addFileRow("b.tmp");
    const QByteArray d = addFileRow("d.tmp", false);
    const QByteArray c = addFileRow("c.tmp");

    startDelete();
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_deleting,
              (QStringList{QFile::decodeName(c), QFile::decodeName(b), QFile::decodeName(a)}));
    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{3, true}, {1, true}, {0, true}}));
    EXPECT_EQ(m_doneCount, 1);
    EXPECT_TRUE(m_doneFlag);
    EXPECT_TRUE(m_worker->Stopped);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("d.tmp")});
    // Without config.ini the files go to the trash.
    for (const QByteArray& path : {a, b, c}) {
        EXPECT_FALSE(exists(path));
        EXPECT_TRUE(isInTrash(path)) << path.constData();
    }
    EXPECT_TRUE(exists(d));
}

TEST_F(DeleteWorkerTest, WithNothingCheckedTheDeleteIsDoneAtOnce)
{
    const QByteArray kept = addFileRow("kept.tmp", false);
    startDelete();
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(m_deleting.isEmpty());
    EXPECT_EQ(m_doneCount, 1);
    EXPECT_TRUE(exists(kept));
    EXPECT_EQ(m_list.rowCount(), 1);

    delete std::exchange(m_worker, nullptr);
    m_list.clear();
    m_doneCount = 0;
    startDelete();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_doneCount, 1);
}

TEST_F(DeleteWorkerTest, TheSettingIsReadAnewForEveryFile)
{
    setDeleteToTrash(true);
    QList<QByteArray> paths;
    for (const char* name : {"r0.tmp", "r1.tmp", "r2.tmp", "r3.tmp"})
        paths += addFileRow(name);

    // Changed while the second file (r2) is reported: r2 was already decided.
    startDelete(
        [&] {
            if (m_deleting.size() == 2)
                setDeleteToTrash(false);
        },
        true);
    ASSERT_TRUE(waitForEnd());

    ASSERT_EQ(m_doneCount, 1);
    for (const QByteArray& path : paths)
        EXPECT_FALSE(exists(path)) << path.constData();
    EXPECT_TRUE(isInTrash(paths[3]));
    EXPECT_TRUE(isInTrash(paths[2]));
    EXPECT_FALSE(isInTrash(paths[1]));
    EXPECT_FALSE(isInTrash(paths[0]));
}

TEST_F(DeleteWorkerTest, AFolderRowRemovesTheFolderAndAnOddNameIsDeletedExactly)
{
    setDeleteToTrash(false);
    const QByteArray outside =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("out")));
    FixtureEntries::makeFile(outside + "/keep.txt", {});
    const QByteArray folder = m_folder + "/cache.tmp";
    FixtureEntries::makeFolder(folder + "/deeper");
    ASSERT_TRUE(makeLink(outside, folder + "/deeper/out"));
    addRow(folder);
    const QByteArray lookalike = addFileRow("odd\xef\xbf\xbd.tmp", false);
    const QByteArray odd = addFileRow("odd\xff.tmp");

    startDelete();
    ASSERT_TRUE(waitForEnd());

    EXPECT_FALSE(exists(folder));
    EXPECT_TRUE(exists(outside + "/keep.txt"));
    EXPECT_FALSE(exists(odd));
    EXPECT_TRUE(exists(lookalike));
    EXPECT_EQ(m_deleting.first(), QFile::decodeName(odd));
    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{2, true}, {0, true}}));
}

TEST_F(DeleteWorkerTest, AFileThatIsNotRemovedIsReportedSoAndItsRowGoesAllTheSame)
{
    const QByteArray twice = addFileRow("twice.tmp");
    addRow(twice);
    const QByteArray refused = addFileRow("refused.tmp");
    // The trash cannot be made where a file stands in its way.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    QDir().rename(trash, trash + QStringLiteral(".aside"));
    QFile(trash).open(QIODevice::WriteOnly);

    startDelete(
        [&] {
            // Once the refused file is done, the trash works again for the rest.
            if (m_deleting.size() == 2) {
                QFile::remove(trash);
                QDir().rename(trash + QStringLiteral(".aside"), trash);
            }
        },
        true);
    ASSERT_TRUE(waitForEnd());

    EXPECT_TRUE(exists(refused));
    EXPECT_FALSE(exists(twice));
    // The lower row of a path listed twice removes it; the upper finds nothing to remove.
    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{2, false}, {1, true}, {0, false}}));
    EXPECT_EQ(m_list.rowCount(), 0);
    EXPECT_EQ(m_doneCount, 1);
}

// Rows changed on the UI thread before the worker reaches them count as they are then: their
// check marks do; a caption edited in place does not, as a row's entry decides what goes.
TEST_F(DeleteWorkerTest, ARowChangedBeforeItsTurnCountsAsItIsThen)
{
    const QByteArray checkedLater = addFileRow("c0.tmp", false);
    const QByteArray uncheckedLater = addFileRow("c1.tmp");
    const QByteArray fileSwapped = addFileRow("c2.tmp");
    const QByteArray first = addFileRow("c3.tmp");
    const QByteArray otherPath = m_folder + "/other.tmp";
    FixtureEntries::makeFile(otherPath, "another file");

    startDelete(
        [&] {
            if (m_deleting.size() == 1) {
                m_list.setChecked(0, true);
                m_list.setChecked(1, false);
                m_list.setData(m_list.index(0, 0), QStringLiteral("c1.tmp"), Qt::EditRole);
                // Another file under the name of row 2.
                ASSERT_EQ(::rename(otherPath.constData(), fileSwapped.constData()), 0);
            }
        },
        true);
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_deleting, (QStringList{QFile::decodeName(first), QFile::decodeName(fileSwapped),
                                       QFile::decodeName(checkedLater)}));
    for (const QByteArray& path : {first, checkedLater})
        EXPECT_FALSE(exists(path)) << path.constData();
    EXPECT_TRUE(exists(uncheckedLater));
    // The name now holds another file than the scan saw: it stays.
    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{3, true}, {2, false}, {0, true}}));
    EXPECT_EQ(m_reasons[1], QStringLiteral("changed since the scan"));
    EXPECT_EQ(FixtureEntries::readFile(fileSwapped), "another file");
    EXPECT_EQ(captions(), QStringList{QStringLiteral("c1.tmp")});
}

// A sorted list is gone through from its new last row up, each row taking its own entry
// with it. A folder that comes before a file deeper inside it goes first: the file went with
// it, for good or into the trash as the folder went.
TEST_F(DeleteWorkerTest, ASortedListDeletesEachRowsOwnEntry)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "trash" : "permanent");
        setDeleteToTrash(toTrash);
        const QByteArray folder = FixtureEntries::makeFolder(m_folder + "/cache.tmp");
        addRow(folder);
        const QByteArray inside = FixtureEntries::makeFile(folder + "/sub/inside.tmp", "12345");
        addRow(inside);
        const QByteArray big = FixtureEntries::makeFile(m_folder + "/big.tmp", "0123456789");
        addRow(big, false);
        const QByteArray small = FixtureEntries::makeFile(m_folder + "/small.tmp", "1");
        addRow(small);

        m_list.sort(ResultListModel::SizeColumn, Qt::DescendingOrder);
        ASSERT_EQ(captions(),
                  (QStringList{QStringLiteral("big.tmp"), QStringLiteral("inside.tmp"),
                               QStringLiteral("small.tmp"), QStringLiteral("cache.tmp")}));
        startDelete();
        ASSERT_TRUE(waitForEnd());

        EXPECT_EQ(m_deleting, (QStringList{QFile::decodeName(folder), QFile::decodeName(small),
                                           QFile::decodeName(inside)}));
        EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{3, true}, {2, true}, {1, true}}));
        EXPECT_EQ(m_movedRows, toTrash ? (QList<int>{3, 2, 1}) : QList<int>());
        for (const QByteArray& path : {folder, small})
            EXPECT_FALSE(exists(path)) << path.constData();
        EXPECT_EQ(isInTrash(folder), toTrash);
        EXPECT_TRUE(exists(big));
        EXPECT_EQ(captions(), QStringList{QStringLiteral("big.tmp")});

        delete std::exchange(m_worker, nullptr);
        m_list.clear();
        ::unlink(big.constData());
        m_deleting.clear();
        m_outcomes.clear();
        m_movedRows.clear();
    }
}

// A name beginning with a byte-order mark reads as its twin without one: only the ticked
// row's own file goes.
TEST_F(DeleteWorkerTest, TheByteOrderMarkTwinOfAnUntickedFileIsNotItsStandIn)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "trash" : "permanent");
        setDeleteToTrash(toTrash);
        const QByteArray junk = addFileRow("\xEF\xBB\xBFnotes.tmp");
        const QByteArray notes = addFileRow("notes.tmp", false);
        QFile(QFile::decodeName(notes)).open(QIODevice::WriteOnly | QIODevice::Append);
        ASSERT_EQ(m_list.caption(0), QChar(0xFEFF) + m_list.caption(1));

        startDelete();
        ASSERT_TRUE(waitForEnd());

        EXPECT_FALSE(exists(junk));
        EXPECT_TRUE(exists(notes));
        EXPECT_EQ(isInTrash(junk), toTrash);
        EXPECT_FALSE(isInTrash(notes));
        EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{0, true}}));
        delete std::exchange(m_worker, nullptr);
        m_list.clear();
        m_outcomes.clear();
        ::unlink(notes.constData());
    }
}

// What kept a file reaches the owner with its outcome: a folder swapped for a link to
// another user's folder since the scan, a file a running program holds open.
TEST_F(DeleteWorkerTest, AFileLeftAloneIsReportedWithWhy)
{
    const QByteArray victim =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("victim")));
    QFile victimFile(QFile::decodeName(victim + "/a.tmp"));
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("the victim's data");
    victimFile.close();
    const QByteArray redirected = addFileRow("x/a.tmp");
    const QByteArray held = addFileRow("movie.part");
    ASSERT_EQ(::rename(QByteArray(m_folder + "/x").constData(),
                       QByteArray(m_folder + "/x.moved").constData()),
              0);
    ASSERT_TRUE(makeLink(victim, m_folder + "/x"));
    QProcess holder;
    holder.setStandardInputFile(QFile::decodeName(held));
    holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(holder.waitForStarted());
    const qint64 holderId = holder.processId();

    startDelete();
    const bool ended = waitForEnd();
    holder.kill();
    holder.waitForFinished();
    ASSERT_TRUE(ended);

    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{1, false}, {0, false}}));
    EXPECT_EQ(m_reasons, (QStringList{QStringLiteral("in use by %1 sleep").arg(holderId),
                                      QStringLiteral("changed since the scan")}));
    EXPECT_TRUE(exists(held));
    EXPECT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), "the victim's data");
    EXPECT_EQ(m_list.rowCount(), 0);
    FixtureEntries::removeTree(victim);
}

TEST_F(DeleteWorkerTest, AStopAfterTheSecondOfFiveFilesKeepsTheRest)
{
    QList<QByteArray> paths;
    for (const char* name : {"f0.tmp", "f1.tmp", "f2.tmp", "f3.tmp", "f4.tmp"})
        paths += addFileRow(name);

    startDelete(
        [&] {
            if (m_deleting.size() == 2)
                m_worker->Stop();
        },
        true);
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_deleting.size(), 2);
    EXPECT_EQ(m_doneCount, 0);
    EXPECT_FALSE(exists(paths[4]));
    EXPECT_FALSE(exists(paths[3])); // the file at hand when the stop came
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(exists(paths[i]));
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("f0.tmp"), QStringLiteral("f1.tmp"),
                                       QStringLiteral("f2.tmp")}));
}

TEST_F(DeleteWorkerTest, AListEmptiedUnderTheWorkerEndsItSilently)
{
    QList<QByteArray> paths;
    for (const char* name : {"e0.tmp", "e1.tmp", "e2.tmp"})
        paths += addFileRow(name);

    startDelete([&] { m_list.clear(); }, true);
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_deleting.size(), 1);
    EXPECT_EQ(m_doneCount, 0);
    EXPECT_TRUE(m_outcomes.isEmpty());
    EXPECT_TRUE(exists(paths[0]));
    EXPECT_TRUE(exists(paths[1]));
}

TEST_F(DeleteWorkerTest, AnOldTrashItemGoesForGoodWithItsInfoWhileTheDeleteModeIsTrash)
{
    // Listed as the scan lists it: the home trash's files/ is the row's folder.
    const QByteArray trash = TrashFolder::homePath() + '/';
    const QByteArray item = FixtureEntries::makeFile(trash + "files/old.txt", "old");
    const QByteArray info = FixtureEntries::makeFile(
        trash + "info/old.txt.trashinfo", "[Trash Info]\nPath=/x/old.txt\nDeletionDate=" +
                                              QDateTime::currentDateTime()
                                                  .addDays(-40)
                                                  .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                                                  .toLatin1() +
                                              '\n');
    for (const char* part : {"", "files", "info"})
        ASSERT_EQ(::chmod(QByteArray(trash + part).constData(), 0700), 0);
    const std::shared_ptr<FolderTable> folders = m_list.folders();
    m_list.appendMatches({{false, FixtureEntries::foundEntryOf(item, trash.size() + 6, *folders),
                           QString::fromUtf16(OldTrashItems::filterText), folders}});
    const QByteArray junk = addFileRow("a.tmp");

    startDelete();
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_outcomes, (QList<std::pair<int, bool>>{{1, true}, {0, true}}));
    EXPECT_FALSE(exists(item));
    EXPECT_FALSE(exists(info));
    EXPECT_TRUE(isInTrash(junk));
    // Nothing but the junk file went into the trash.
    EXPECT_EQ(QDir(QFile::decodeName(trash + "files"))
                  .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("a.tmp")});
}

// A cache in the trash frees nothing and is never restored: in either delete mode a row
// listed under a cache type is deleted for good, while the row beside it goes as the mode
// says; the clean counts each as it went.
TEST_F(DeleteWorkerTest, ACacheIsDeletedForGoodInEitherModeAndCountedFreed)
{
    for (const bool toTrash : {true, false}) {
        SCOPED_TRACE(toTrash ? "to the trash" : "for good");
        setDeleteToTrash(toTrash);
        const QByteArray cache =
            FixtureEntries::makeFile(m_folder + "/a.png", QByteArray(3000, 'p'));
        addRow(cache, true, QStringLiteral("~/.cache/thumbnails/*"));
        const QByteArray junk =
            FixtureEntries::makeFile(m_folder + "/b.tmp", QByteArray(1025, 'b'));
        addRow(junk);
        m_result = CleanResult(CleanKind::Quick, m_list.folders(), pathText);

        startDelete();
        ASSERT_TRUE(waitForEnd());

        EXPECT_FALSE(exists(cache));
        EXPECT_FALSE(isInTrash(cache));
        EXPECT_FALSE(exists(junk));
        EXPECT_EQ(isInTrash(junk), toTrash);
        EXPECT_EQ(m_result.tally().count, 2);
        EXPECT_EQ(m_result.freedBytes(), toTrash ? 3000 : 3000 + 1025);
        EXPECT_EQ(m_result.movedBytes(), toTrash ? 1025 : 0);
        EXPECT_EQ(m_result.tally().freedKiB, toTrash ? 3 : 3 + 2);
        EXPECT_EQ(m_result.tally().movedKiB, toTrash ? 2 : 0);
        delete std::exchange(m_worker, nullptr);
        emptyTrash();
    }
}

} // namespace
