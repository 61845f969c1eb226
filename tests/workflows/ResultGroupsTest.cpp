#include "tests/workflows/CleanRunsFixture.h"

#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/text/IniFile.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "widgets/BarChartView.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/GroupSizeChart.h"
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
        {"Cache of thumbnails", 1, 9000},
        {"Cache of mesa_shader_cache", 2, 8000},
        {"Temporary files", 2, 300},
        {"Cache of hello", 1, 2},
        {"Cache of org.example.Viewer", 1, 1},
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
    EXPECT_EQ(grouped.index(0, 0).data().toString(), QStringLiteral("Cache of mesa_shader_cache"));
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
    // The sort runs in the background: the rows move once it has ended, and the current row
    // and the selection go with their entry.
    QTreeView* view = quick()->listView();
    const QString current = QStringLiteral("b.tmp");
    view->setCurrentIndex(
        groups().index(int(entryNames(0).indexOf(current)), 0, groups().index(0, 0)));
    const QStringList ascending{QStringLiteral("c.tmp"), QStringLiteral("a.tmp"),
                                QStringLiteral("b.tmp")};
    click(ResultListModel::SizeColumn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entryNames(0) == ascending; }));
    EXPECT_EQ(view->currentIndex().data().toString(), current);
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).data().toString(), current);
    EXPECT_EQ(view->currentIndex().row(), 2);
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
    EXPECT_FALSE(
        quick()->listView()->isExpanded(groups().index(groupRow(QStringLiteral("Old logs")), 0)));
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

// Above the list, a chart of the four largest groups and "Other" follows the scan; a click or
// Enter on a bar unfolds its group in the list and brings it to the top, "Other" the largest
// of the rest. A screen reader reads the chart as a table of names and sizes.
TEST_F(ResultGroupsTest, TheChartShowsTheLargestGroupsAndLeadsToThem)
{
    QByteArray types;
    for (const char* type : {"a", "b", "c", "d", "e", "f"})
        types += QByteArray("1&*.") + type + "&Type " + type + "&1\r\n";
    writeDataFile(QStringLiteral("scandisk"), types);
    QList<std::pair<QString, qint64>> files = {
        {QStringLiteral("one.a"), 6000}, {QStringLiteral("one.b"), 5000},
        {QStringLiteral("one.c"), 4000}, {QStringLiteral("one.d"), 3000},
        {QStringLiteral("one.e"), 200},  {QStringLiteral("two.e"), 100},
        {QStringLiteral("one.f"), 50}};
    for (int i = 0; i <= ResultGroupModel::FoldedFrom; ++i)
        files.append({QStringLiteral("f%1.e").arg(i), 1});
    quickScan(makeTree(files));
    BarChartView* chart = quick()->chart();
    QTRY_COMPARE(chart->bars().size(), GroupSizeChart::LargestGroups + 1);

    const QList<ChartBar> expected = {
        {QStringLiteral("Type a"), 6000},
        {QStringLiteral("Type b"), 5000},
        {QStringLiteral("Type c"), 4000},
        {QStringLiteral("Type d"), 3000},
        {QStringLiteral("Other"), 351 + ResultGroupModel::FoldedFrom}};
    EXPECT_EQ(chart->bars(), expected);
    const QAbstractItemModel* table = chart->model();
    EXPECT_EQ(table->index(4, 0).data().toString(), QStringLiteral("Other"));
    EXPECT_EQ(table->index(4, 1).data().toString(), sizeText(351 + ResultGroupModel::FoldedFrom));

    quick()->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quick()->window()));
    CheckTreeView* view = quick()->listView();
    const QRect second = chart->visualRect(table->index(1, 0));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(view->currentIndex(), groups().index(1, 0));
    EXPECT_TRUE(view->hasFocus());

    // "Other" leads to the largest of the rest, folded for its many entries until now.
    const QModelIndex rest = groups().index(GroupSizeChart::LargestGroups, 0);
    ASSERT_EQ(rest.data().toString(), QStringLiteral("Type e"));
    ASSERT_FALSE(view->isExpanded(rest));
    chart->setFocus();
    chart->setCurrentIndex(table->index(4, 0));
    QTest::keyClick(chart, Qt::Key_Return);
    EXPECT_EQ(view->currentIndex(), rest);
    EXPECT_TRUE(view->isExpanded(rest));
    EXPECT_EQ(view->indexAt(QPoint(1, 1)), rest);
}
