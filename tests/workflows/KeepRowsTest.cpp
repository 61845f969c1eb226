// "Keep: never list again" on the results pages.
#include "engine/results/EntryTexts.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "tests/workflows/CleanRunsFixture.h"
#include "widgets/CheckTreeView.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

class KeepRowsTest : public CleanRunsTest {
protected:
    // The tree goes by its bytes: a name that is not UTF-8 is not text to QDir.
    void TearDown() override
    {
        CleanRunsTest::TearDown();
        if (!m_tree.isEmpty())
            FixtureEntries::removeTree(m_tree);
    }

    // A tree with two files, a folder and a name that is not UTF-8 matching "*.tmp", its
    // rows sorted by name: a.tmp, b.tmp, c.tmp (the folder), caf\xe9.tmp.
    QByteArray makeKeepTree()
    {
        const QString root = makeTree({{QStringLiteral("a.tmp"), 700 * 1024},
                                       {QStringLiteral("b.tmp"), 500 * 1024},
                                       {QStringLiteral("c.tmp/inside.txt"), 1}});
        m_tree = QFile::encodeName(root);
        FixtureEntries::makeFileOfSize(m_tree + "caf\xe9.tmp", 2048);
        return m_tree;
    }

    void selectRows(ResultPage* page, const QList<int>& rows)
    {
        CheckTreeView* view = page->listView();
        view->setFocus();
        for (const int row : rows) {
            const QModelIndex index = page->groups().indexOfListRow(row).siblingAtColumn(2);
            view->scrollTo(index);
            const QPoint cell = view->visualRect(index).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell);
        }
    }

    QByteArray m_tree;
};

} // namespace

// Ctrl+K keeps the selected rows, a folder among them, by their exact path bytes: they
// leave the list and every total, a row unticked before included.
TEST_F(KeepRowsTest, KeepPutsTheSelectedRowsOnTheKeepListAndTakesThemOut)
{
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    const QByteArray root = makeKeepTree();
    quickScan(QFile::decodeName(root));
    ResultListModel& list = quick()->list();
    QSignalSpy sorted(&list, &QAbstractItemModel::layoutChanged);
    quick()->groups().sort(ResultListModel::NameColumn);
    ASSERT_TRUE(sorted.wait());
    ASSERT_EQ(list.rowCount(), 4);
    ASSERT_EQ(list.entries().kind(2), EntryKind::Folder);
    list.setChecked(0, false);

    QAction* keep = quick()->keepAction();
    EXPECT_EQ(keep->text(), QStringLiteral("Keep: never list again"));
    EXPECT_EQ(keep->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_TRUE(quick()->listView()->actions().contains(keep));
    EXPECT_EQ(quick()->listView()->contextMenuPolicy(), Qt::ActionsContextMenu);

    selectRows(quick(), {0, 2, 3});
    QTest::keyClick(quick()->listView(), Qt::Key_K, Qt::ControlModifier);

    EXPECT_EQ(readDataFile(QStringLiteral("keeplist")),
              root + "a.tmp" + '\0' + root + "c.tmp" + '\0' + root + "caf\xe9.tmp" + '\0');
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.caption(0), QStringLiteral("b.tmp"));
    EXPECT_EQ(quick()->totalFiles()->text(), QStringLiteral("1"));
    EXPECT_EQ(quick()->totalSize()->text(), EntryTexts::sizeText(500 * 1024));
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("1"));
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(500 * 1024));
}

// On the Deep Clean page too; a keep-list that cannot be written leaves every row.
TEST_F(KeepRowsTest, KeepThatCannotWriteTheListShowsTheErrorAndKeepsTheRows)
{
    const QByteArray root = makeKeepTree();
    chooseDrives({QFile::decodeName(root)});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    ASSERT_TRUE(waitForScanEnd(deep()));
    ASSERT_EQ(deep()->list().rowCount(), 4);
    const QString totalSize = deep()->totalSize()->text();
    ASSERT_TRUE(QDir().mkpath(dataFile(QStringLiteral("keeplist"))));

    selectRows(deep(), {1});
    ModalWindows modal;
    deep()->keepAction()->trigger();
    ASSERT_EQ(modal.boxTexts().size(), 1);
    EXPECT_TRUE(modal.boxTexts()[0].contains(dataFile(QStringLiteral("keeplist"))))
        << modal.boxTexts()[0].toStdString();
    EXPECT_EQ(deep()->list().rowCount(), 4);
    EXPECT_EQ(deep()->totalFiles()->text(), QStringLiteral("4"));
    EXPECT_EQ(deep()->totalSize()->text(), totalSize);
}
