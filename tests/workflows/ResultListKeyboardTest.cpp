/*
 * Drives the results list by keyboard and through the accessibility interface, over a quick scan
 * of two files. The fixture brings the window to the front and runs the scan, so the tests start
 * with both rows ticked and the delete button enabled. They then check that the select-all box,
 * the ticks in the list and the selection totals change together, whichever way the change is
 * made.
 */
#include "engine/results/EntryTexts.h"
#include "tests/support/AccessibleTree.h"
#include "tests/workflows/CleanRunsFixture.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/ResultPage.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

class ResultListKeyboardTest : public CleanRunsTest {
protected:
    void SetUp() override
    {
        CleanRunsTest::SetUp();
        m_window.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the tests send their
        // keys to it. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        quickScan(makeTree(
            {{QStringLiteral("a.tmp"), 700 * 1024}, {QStringLiteral("b.tmp"), 500 * 1024}}));
        // Tab passes over disabled widgets, so a disabled button could not be reached below.
        ASSERT_TRUE(quick()->deleteButton()->isEnabled());
    }
};

} // namespace

// After a scan, Tab goes from the list to its select-all box and on to the run's buttons.
TEST_F(ResultListKeyboardTest, TabLeavesTheListForSelectAllAndDelete)
{
    CheckTreeView* view = quick()->listView();
    view->setFocus();
    view->setCurrentIndex(quick()->groups().indexOfListRow(0));
    ASSERT_EQ(QApplication::focusWidget(), view);

    QList<QWidget*> reached;
    // At most six Tabs, so a focus chain that misses the button ends in the assertion below, not
    // in an endless loop.
    while (reached.size() < 6 && QApplication::focusWidget() != quick()->deleteButton()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), quick()->deleteButton());
    EXPECT_EQ(reached.first(), quick()->selectAllBox());
    EXPECT_FALSE(reached.contains(view));
    // Tab must leave the list without moving its current row.
    EXPECT_EQ(view->currentIndex(), quick()->groups().indexOfListRow(0));
}

// Ctrl+A ticks every row and counts them, as ticking the select-all box does.
TEST_F(ResultListKeyboardTest, CtrlATicksAllRows)
{
    CheckTreeView* view = quick()->listView();
    // The scan leaves the rows ticked, so one click clears them and gives Ctrl+A something to
    // change.
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    ASSERT_EQ(quick()->list().checkedCount(), 0);
    ASSERT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));

    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(quick()->list().checkedCount(), 2);
    EXPECT_TRUE(quick()->selectAllBox()->isChecked());
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("2"));
    // 700 KiB and 500 KiB make 1200 KiB.
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(1200 * 1024));
}

// Assistive technology finds the select-all box on the results page, reads its state and
// toggles it: the rows and the selection totals follow.
TEST_F(ResultListKeyboardTest, SelectAllBoxToggledThroughAccessibility)
{
    QAccessibleInterface* box = findAccessible(QAccessible::queryAccessibleInterface(quick()),
                                               QAccessible::CheckBox, QStringLiteral("Select all"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->object(), quick()->selectAllBox());
    EXPECT_TRUE(box->state().checked);
    QAccessibleActionInterface* actions = box->actionInterface();
    ASSERT_NE(actions, nullptr);

    actions->doAction(QAccessibleActionInterface::toggleAction());
    // state() returns a copy, so it is asked for again after each toggle.
    EXPECT_FALSE(box->state().checked);
    EXPECT_EQ(quick()->list().checkedCount(), 0);
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(quick()->list().checkedCount(), 2);
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("2"));
}
