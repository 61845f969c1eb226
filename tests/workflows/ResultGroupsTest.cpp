#include "tests/workflows/CleanRunsFixture.h"

#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/text/IniFile.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/ResultGroupModel.h"
#include "workflows/ResultPage.h"
#include "workflows/SelectionTotals.h"

#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

class ResultGroupsTest : public CleanRunsTest {
protected:
    void SetUp() override
    {
        CleanRunsTest::SetUp();
        writeDataFile(QStringLiteral("scandisk"),
                      "1&*.tmp&Temporary files&1\r\n1&*.log&Old logs&1\r\n");
    }

    ResultGroupModel& groups() const { return quick()->groups(); }

    // A group's row by its name, -1 when there is none.
    int groupRow(const QString& title) const
    {
        for (int row = 0; row < groups().rowCount(); ++row) {
            if (groups().index(row, 0).data().toString() == title)
                return row;
        }
        return -1;
    }

    QString cell(int group, int column) const
    {
        return groups().index(group, column).data().toString();
    }

    Qt::CheckState groupState(int group) const
    {
        return groups().index(group, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }

    // The names of a group's entries, as the tree shows them.
    QStringList entryNames(int group) const
    {
        QStringList names;
        const QModelIndex parent = groups().index(group, 0);
        for (int row = 0; row < groups().rowCount(parent); ++row)
            names += groups().index(row, 0, parent).data().toString();
        return names;
    }

    void scanTmpAndLogs()
    {
        quickScan(makeTree({{QStringLiteral("a.tmp"), 3000},
                            {QStringLiteral("b.tmp"), 5000},
                            {QStringLiteral("c.tmp"), 10},
                            {QStringLiteral("x.log"), 700}}));
        ASSERT_EQ(groups().rowCount(), 2);
    }
};

} // namespace

// Entries group by type, and those of the cache homes by application: the first folder below
// $XDG_CACHE_HOME, the Flatpak ID, the Snap name. Groups come largest first, each with its
// count and size.
TEST_F(ResultGroupsTest, EntriesGroupByTypeAndCacheHomesByApplication)
{
    const QByteArray home = QFile::encodeName(XdgFolders::home()) + '/';
    const QByteArray cache = QFile::encodeName(XdgFolders::cacheHome()) + '/';
    const struct {
        QByteArray path;
        qsizetype rootLength;
        const char* type;
        qint64 size;
    } entries[] = {
        {cache + "mesa_shader_cache/00", cache.size(), "[cache homes]", 4000},
        {cache + "mesa_shader_cache/01", cache.size(), "[cache homes]", 4000},
        {cache + "thumbnails", cache.size(), "[cache homes]", 9000},
        {home + ".var/app/org.example.Viewer/cache/fontconfig", home.size(), "[cache homes]", 1},
        {home + "snap/hello/common/.cache/x", home.size(), "[cache homes]", 2},
        {home + "work/a.tmp", home.size(), "*.tmp", 100},
        {home + "work/b.tmp", home.size(), "*.tmp", 200},
    };
    ResultListModel list({QStringLiteral("Name"), QStringLiteral("Scan type"),
                          QStringLiteral("File size"), QStringLiteral("Date modified"),
                          QStringLiteral("File path")});
    ResultGroupModel grouped(list);
    grouped.setTypes({ScanType(true, QStringLiteral("[cache homes]"), QStringLiteral("Caches")),
                      ScanType(true, QStringLiteral("*.tmp"), QStringLiteral("Temporary files"))});
    for (const auto& entry : entries) {
        FixtureEntries::makeFileOfSize(entry.path, entry.size);
        const FoundEntry found =
            FixtureEntries::foundEntryOf(entry.path, entry.rootLength, *list.folders());
        list.appendMatches({{false, found, QString::fromLatin1(entry.type), list.folders()}});
    }

    const struct {
        const char* title;
        int entries;
        qint64 bytes;
    } expected[] = {
        {"Caches: thumbnails", 1, 9000},
        {"Caches: mesa_shader_cache", 2, 8000},
        {"Temporary files", 2, 300},
        {"Caches: hello", 1, 2},
        {"Caches: org.example.Viewer", 1, 1},
    };
    ASSERT_EQ(grouped.rowCount(), int(std::size(expected)));
    for (int row = 0; row < grouped.rowCount(); ++row) {
        SCOPED_TRACE(row);
        const QModelIndex group = grouped.index(row, 0);
        EXPECT_EQ(group.data().toString(), QString::fromLatin1(expected[row].title));
        EXPECT_EQ(grouped.rowCount(group), expected[row].entries);
        EXPECT_EQ(grouped.index(row, ResultListModel::SizeColumn).data().toString(),
                  sizeText(expected[row].bytes));
        EXPECT_EQ(grouped.index(row, ResultListModel::SizeColumn).data(Qt::ToolTipRole),
                  QStringLiteral("%1 bytes").arg(QLocale().toString(expected[row].bytes)));
    }
    // Regrouped from scratch after rows leave, the same groups come back, less the emptied one.
    list.removeRowsAt({2});
    QCoreApplication::processEvents();
    ASSERT_EQ(grouped.rowCount(), int(std::size(expected)) - 1);
    EXPECT_EQ(grouped.index(0, 0).data().toString(), QStringLiteral("Caches: mesa_shader_cache"));
}

// A group's box ticks all its entries; one entry unticked shows it partly ticked. Its row
// tells its count, its total and what of it is ticked, and the page's totals follow.
TEST_F(ResultGroupsTest, AGroupBoxTicksItsEntriesAndShowsWhatIsTicked)
{
    scanTmpAndLogs();
    const int tmp = groupRow(QStringLiteral("Temporary files"));
    ASSERT_EQ(tmp, 0); // the larger
    EXPECT_EQ(cell(tmp, ResultListModel::TypeColumn), QStringLiteral("3 entries"));
    EXPECT_EQ(cell(tmp, ResultListModel::SizeColumn), sizeText(8010));
    EXPECT_EQ(cell(tmp, ResultListModel::PathColumn), sizeText(8010) + QStringLiteral(" ticked"));
    EXPECT_EQ(groupState(tmp), Qt::Checked);
    CheckTreeView* view = quick()->listView();
    EXPECT_TRUE(view->isExpanded(groups().index(tmp, 0)));

    // Space on an entry unticks it alone.
    view->setFocus();
    const QModelIndex firstEntry = groups().index(0, 0, groups().index(tmp, 0));
    const int firstRow = groups().listRow(firstEntry);
    view->setCurrentIndex(firstEntry);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(quick()->list().isChecked(firstRow));
    EXPECT_EQ(groupState(tmp), Qt::PartiallyChecked);
    const qint64 ticked = 8010 - quick()->list().sizeOf(firstRow);
    EXPECT_EQ(cell(tmp, ResultListModel::PathColumn), sizeText(ticked) + QStringLiteral(" ticked"));

    // Space on the partly ticked group ticks it whole; again, unticks it whole.
    view->setCurrentIndex(groups().index(tmp, 0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(groupState(tmp), Qt::Checked);
    EXPECT_EQ(quick()->selection().checkedCount(), 4);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(groupState(tmp), Qt::Unchecked);
    EXPECT_EQ(quick()->list().checkedCount(), 1);
    EXPECT_EQ(quick()->selection().checkedCount(), 1);
    EXPECT_EQ(groupState(groupRow(QStringLiteral("Old logs"))), Qt::Checked);

    // The select-all box reaches every group.
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(groupState(0), Qt::Unchecked);
    EXPECT_EQ(groupState(1), Qt::Unchecked);
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(groupState(0), Qt::Checked);
    EXPECT_EQ(groupState(1), Qt::Checked);
}

// A click on a header sorts the entries within each group; the groups keep their order by
// size, and a group of many entries starts folded.
TEST_F(ResultGroupsTest, AHeaderClickSortsWithinGroups)
{
    scanTmpAndLogs();
    QHeaderView* header = quick()->listView()->header();
    const auto click = [header](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    };
    // The sort runs in the background: the rows move once it has ended.
    const QStringList ascending{QStringLiteral("c.tmp"), QStringLiteral("a.tmp"),
                                QStringLiteral("b.tmp")};
    click(ResultListModel::SizeColumn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entryNames(0) == ascending; }));
    const QStringList descending{QStringLiteral("b.tmp"), QStringLiteral("a.tmp"),
                                 QStringLiteral("c.tmp")};
    click(ResultListModel::SizeColumn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entryNames(0) == descending; }));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Temporary files"));
    EXPECT_EQ(entryNames(1), QStringList{QStringLiteral("x.log")});
    EXPECT_TRUE(quick()->listView()->isExpanded(groups().index(0, 0)));

    QList<std::pair<QString, qint64>> many;
    for (int i = 0; i <= ResultGroupModel::FoldedFrom; ++i)
        many.append({QStringLiteral("f%1.log").arg(i), 1});
    many.append({QStringLiteral("one.tmp"), 1});
    quickScan(makeTree(many));
    EXPECT_FALSE(quick()->listView()->isExpanded(groups().index(groupRow(QStringLiteral("Old logs")), 0)));
    EXPECT_TRUE(quick()->listView()->isExpanded(
        groups().index(groupRow(QStringLiteral("Temporary files")), 0)));
}

// Rows leaving one at a time, as a delete takes its handled rows off the list, regroup the
// tree once they are all gone, not once per row: the emptied group goes, the others stay as
// they were. A real delete of what is ticked then leaves the tree empty with its list.
TEST_F(ResultGroupsTest, RowsLeavingRegroupOnceAndTakeTheirGroupOut)
{
    scanTmpAndLogs();
    const int tmp = groupRow(QStringLiteral("Temporary files"));
    groups().setData(groups().index(tmp, 0), Qt::Unchecked, Qt::CheckStateRole);
    ResultListModel& list = quick()->list();
    ASSERT_EQ(list.checkedCount(), 1);
    ASSERT_EQ(groups().rowCount(groups().index(groupRow(QStringLiteral("Old logs")), 0)), 1);

    QSignalSpy resets(&groups(), &QAbstractItemModel::modelReset);
    for (int row = list.rowCount() - 1; row >= 0; --row) {
        if (list.isChecked(row) || list.caption(row) == u"c.tmp")
            list.removeRowAt(row);
    }
    ASSERT_EQ(list.rowCount(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(groups().rowCount(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Temporary files"));
    EXPECT_EQ(entryNames(0).size(), 2);
    EXPECT_EQ(cell(0, ResultListModel::TypeColumn), QStringLiteral("2 entries"));
    EXPECT_EQ(cell(0, ResultListModel::SizeColumn), sizeText(8000));
    EXPECT_EQ(groupState(0), Qt::Unchecked);

    IniFile(dataFile(QStringLiteral("config.ini")))
        .writeFlag(QStringLiteral("General"), QStringLiteral("delete"), false);
    groups().setData(groups().index(0, 0), Qt::Checked, Qt::CheckStateRole);
    ModalWindows modal([](QWidget* box) {
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("Delete")) {
                button->click();
                return;
            }
        }
        box->close();
    });
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    QCoreApplication::processEvents();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(groups().rowCount(), 0);
}
