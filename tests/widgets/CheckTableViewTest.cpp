/*
 * Drives the list view with real key, mouse and tooltip events in an active window, and checks the
 * outcome in the model, the focus, the header and the accessibility tree. The fixture puts a
 * button behind the view so that there is somewhere for Tab to go. Tests of the select-all box
 * create it themselves over the view's header. They count its clicked signals to tell a user's
 * action from a change made by code.
 */
#include "widgets/CheckTableView.h"
#include "platform/models/CheckableListModel.h"
#include "tests/support/AccessibleTree.h"
#include "widgets/HeaderCheckBox.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The rows start ticked, are named f0, f1 and so on, and have "x" in the second column.
QList<CheckableListModel::Row> rows(int count)
{
    QList<CheckableListModel::Row> made;
    for (int i = 0; i < count; ++i)
        made.append({true, QStringLiteral("f%1").arg(i), {QStringLiteral("x")}});
    return made;
}

// A list in a window, with a button after it in the Tab order.
class CheckTableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The width of 120 for column 0 is the starting point of the header tests below.
        m_view->setList(&m_list, {120, 100});
        m_layout->addWidget(m_view);
        m_layout->addWidget(m_next);
        m_window.resize(300, 240);
        m_window.show();
        m_window.activateWindow();
        // Keyboard focus needs an active window; if it does not become active, the test body is
        // skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Declared before the window, so it is destroyed after it and outlives the view that shows it.
    CheckableListModel m_list{{QStringLiteral("   Name"), QStringLiteral("Type")}};
    QWidget m_window;
    // The layout, view and button belong to the window, which deletes them; they must be declared
    // after it, since their initialisers use it.
    QVBoxLayout* m_layout = new QVBoxLayout(&m_window);
    CheckTableView* m_view = new CheckTableView(&m_window);
    QPushButton* m_next = new QPushButton(QStringLiteral("Next"), &m_window);
};

TEST_F(CheckTableViewTest, RowCountFollowsTheList)
{
    m_list.appendRows(rows(50));
    EXPECT_EQ(m_view->verticalHeader()->count(), 50);

    // Rows taken off one at a time reach the view together, before it paints again.
    for (int row = 49; row >= 10; --row)
        m_list.removeRowAt(row);
    // The view takes removals over later, from the event loop, so this waits, while appending and
    // clearing are checked at once. Rows 49 down to 10 are gone, which leaves 10.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_view->verticalHeader()->count() == 10; }));
    // The row positions must agree with the new count, not just the count itself.
    EXPECT_EQ(m_view->rowAt(m_view->rowViewportPosition(9)), 9);

    m_list.clear();
    EXPECT_EQ(m_view->verticalHeader()->count(), 0);
}

TEST_F(CheckTableViewTest, SpaceTogglesTheCurrentRowsMark)
{
    m_list.appendRows(rows(3));
    m_view->setFocus();
    // The current cell is in column 1, without a check box, yet Space must toggle the mark of its
    // row.
    m_view->setCurrentIndex(m_list.index(1, 1));
    QTest::keyClick(m_view, Qt::Key_Space);
    EXPECT_FALSE(m_list.isChecked(1));
    QTest::keyClick(m_view, Qt::Key_Space);
    EXPECT_TRUE(m_list.isChecked(1));
    // The neighbouring row must be untouched.
    EXPECT_TRUE(m_list.isChecked(0));
}

// Tab and Shift+Tab leave the list from any cell; the arrow keys move between its cells.
TEST_F(CheckTableViewTest, TabLeavesTheListArrowsMoveInIt)
{
    m_list.appendRows(rows(3));
    m_view->setFocus();
    m_view->setCurrentIndex(m_list.index(0, 0));
    QTest::keyClick(m_view, Qt::Key_Right);
    QTest::keyClick(m_view, Qt::Key_Down);
    // Right leads from (0, 0) to (0, 1), and Down from there to (1, 1).
    EXPECT_EQ(m_view->currentIndex(), m_list.index(1, 1));

    QTest::keyClick(m_view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_next);
    // Leaving by Tab must not move the current cell, so the user returns to the same place.
    EXPECT_EQ(m_view->currentIndex(), m_list.index(1, 1));
    QTest::keyClick(m_next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_view);
    QTest::keyClick(m_view, Qt::Key_Backtab, Qt::ShiftModifier);
    // Where the focus goes backwards is left open; it must just not stay in the list.
    EXPECT_NE(QApplication::focusWidget(), m_view);
}

TEST_F(CheckTableViewTest, CutCellShowsItsWholeTextAsTooltip)
{
    const QString path = QStringLiteral("/home/user/Documents/reports/2026/quarterly-summary.tmp");
    m_list.appendRow({true, QStringLiteral("quarterly-summary.tmp"), {QStringLiteral("x")}});
    m_list.appendRow({true, QStringLiteral("a"), {path}});
    // At 60 pixels the long name does not fit beside its check box but "a" does; at 100 pixels the
    // path does not fit.
    m_view->setColumnWidth(0, 60);
    m_view->setColumnWidth(1, 100);
    QCoreApplication::processEvents();

    const auto tooltipAt = [this](int row, int column) {
        // A tip still showing from the previous call would be taken for the new one, so it must be
        // gone first.
        QToolTip::hideText(); // after a short delay
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect cell = m_view->visualRect(m_list.index(row, column));
        QHelpEvent event(QEvent::ToolTip, cell.center(),
                         m_view->viewport()->mapToGlobal(cell.center()));
        // sendEvent returns after the view has handled the event, so the tip can be read straight
        // away.
        QApplication::sendEvent(m_view->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(0, 0), QStringLiteral("quarterly-summary.tmp")); // beside its check box
    EXPECT_EQ(tooltipAt(1, 1), path);
    EXPECT_EQ(tooltipAt(1, 0), QString()); // "a" is not cut
    // The 40 extra pixels leave room for the cell's margins, so the path is no longer cut.
    m_view->setColumnWidth(1, m_view->fontMetrics().horizontalAdvance(path) + 40);
    EXPECT_EQ(tooltipAt(1, 1), QString());
    // The tip is shared by the whole application and would otherwise stay up into the next test.
    QToolTip::hideText();
}

TEST_F(CheckTableViewTest, ColumnWidensByDraggingItsHeaderEdge)
{
    QHeaderView* header = m_view->horizontalHeader();
    // The last pixel of section 0, at 0 + 120 - 1 = 119, lies within the header's grip for
    // resizing. Dragging it 60 pixels makes the width 120 + 60 = 180.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int middle = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
    QTest::mouseMove(header->viewport(), QPoint(edge + 60, middle));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 60, middle));
    EXPECT_EQ(m_view->columnWidth(0), 180);
}

TEST_F(CheckTableViewTest, SelectAllBoxSitsOnTheHeaderOverColumnZero)
{
    HeaderCheckBox box(m_view, m_view->horizontalHeader());
    box.show();
    QCoreApplication::processEvents();
    const QHeaderView* header = m_view->horizontalHeader();
    // The box's position is taken in window coordinates and mapped into the header, so it can be
    // compared with the column's width.
    const QRect onHeader(header->mapFrom(&m_window, box.pos()), box.size());
    EXPECT_GE(onHeader.left(), 0);
    EXPECT_LT(onHeader.right(), m_view->columnWidth(0));
    EXPECT_GE(onHeader.top(), 0);
    EXPECT_LE(onHeader.bottom(), header->height());

    QSignalSpy clicked(&box, &QCheckBox::clicked);
    box.setChecked(true); // set by code: no click
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The box was ticked by code just before, so one click unticks it.
    EXPECT_FALSE(box.isChecked());

    // Scrolled sideways, the box goes with column 0, and out of sight with it.
    m_view->setColumnWidth(1, 1000);
    QCoreApplication::processEvents();
    m_view->horizontalScrollBar()->setValue(10);
    // The scroll bar clamps its value; this makes sure that there was room to scroll and that the
    // shift expected next is real.
    ASSERT_EQ(m_view->horizontalScrollBar()->value(), 10);
    EXPECT_EQ(header->mapFrom(&m_window, box.pos()).x(), onHeader.left() - 10);
    EXPECT_TRUE(box.isVisible());
    // 200 is more than the 120 of column 0, which is then wholly out of view.
    m_view->horizontalScrollBar()->setValue(200);
    EXPECT_FALSE(box.isVisible());
    m_view->horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(box.isVisible());
}

// Assistive technology finds the box among the window's controls, reads its state and
// toggles it as a user's click would.
TEST_F(CheckTableViewTest, SelectAllBoxIsACheckBoxToAssistiveTechnology)
{
    HeaderCheckBox box(m_view, m_view->horizontalHeader());
    box.setChecked(true);
    box.show();
    QSignalSpy clicked(&box, &QCheckBox::clicked);

    QAccessibleInterface* found =
        findAccessible(QAccessible::queryAccessibleInterface(&m_window), QAccessible::CheckBox,
                       QStringLiteral("Select all"));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->state().checkable);
    EXPECT_TRUE(found->state().checked);
    EXPECT_TRUE(found->state().focusable);
    QAccessibleActionInterface* actions = found->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The action must behave as a click does: the state flips and clicked is emitted once with the
    // new value, so code listening for clicks hears of it.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(found->state().checked);
    EXPECT_FALSE(box.isChecked());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toBool(), false);
}

TEST_F(CheckTableViewTest, CtrlAInTheListTicksTheSelectAllBox)
{
    HeaderCheckBox box(m_view, m_view->horizontalHeader());
    // Set before the spy exists and before Ctrl+A, so that the key press has a change to make.
    box.setChecked(false);
    QSignalSpy clicked(&box, &QCheckBox::clicked);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(box.isChecked());
    ASSERT_EQ(clicked.count(), 1);
    // The box reports the shortcut as a click with its new state, not just as a silent change of
    // its mark.
    EXPECT_EQ(clicked.at(0).at(0).toBool(), true);
}

} // namespace
