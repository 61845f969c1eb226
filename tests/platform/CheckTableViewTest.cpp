/*
 * Puts a small list model into a shown table view and checks that the two stay in step. Rows
 * changed in the model must reach the view's vertical header, and a key press in the view must
 * change the marks in the model. The last test lays a check box over the horizontal header and
 * tells a user's click from a change made by code.
 */
#include "platform/CheckTableView.h"
#include "platform/CheckableListModel.h"
#include "platform/HeaderCheckBox.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<CheckableListModel::Row> rows(int count)
{
    QList<CheckableListModel::Row> made;
    for (int i = 0; i < count; ++i)
        made.append({true, QStringLiteral("f%1").arg(i), {QStringLiteral("x")}});
    return made;
}

class CheckTableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.setList(&m_list, {120, 100});
        m_view.resize(300, 200);
        m_view.show();
    }

    CheckableListModel m_list{{QStringLiteral("   Name"), QStringLiteral("Type")}};
    CheckTableView m_view;
};

TEST_F(CheckTableViewTest, RowCountFollowsTheList)
{
    m_list.appendRows(rows(50));
    // Appended rows are counted at once, with no event loop run in between; the removals below are
    // waited for.
    EXPECT_EQ(m_view.verticalHeader()->count(), 50);

    // Rows taken off one at a time reach the view together, before it paints again.
    for (int row = 49; row >= 10; --row)
        m_list.removeRowAt(row);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_view.verticalHeader()->count() == 10; }));
    // Row 9 is the last of the ten left; its position must map back to it.
    EXPECT_EQ(m_view.rowAt(m_view.rowViewportPosition(9)), 9);

    m_list.clear();
    EXPECT_EQ(m_view.verticalHeader()->count(), 0);
}

TEST_F(CheckTableViewTest, SpaceTogglesTheCurrentRowsMark)
{
    m_list.appendRows(rows(3));
    m_view.setFocus();
    // The current cell is in column 1, so Space must work from a column other than the first.
    m_view.setCurrentIndex(m_list.index(1, 1));
    QTest::keyClick(&m_view, Qt::Key_Space);
    EXPECT_FALSE(m_list.isChecked(1));
    QTest::keyClick(&m_view, Qt::Key_Space);
    EXPECT_TRUE(m_list.isChecked(1));
    EXPECT_TRUE(m_list.isChecked(0));
}

TEST_F(CheckTableViewTest, SelectAllBoxSitsOnTheHeaderOverColumnZero)
{
    HeaderCheckBox box(&m_view, m_view.horizontalHeader());
    box.show();
    // Pending events run first, so that the box has its place before its geometry is read.
    QCoreApplication::processEvents();
    const QRect onHeader = box.geometry();
    EXPECT_GE(onHeader.left(), 0);
    EXPECT_LT(onHeader.right(), m_view.columnWidth(0));
    EXPECT_GE(onHeader.top(), 0);
    EXPECT_LE(onHeader.bottom(), m_view.horizontalHeader()->height());

    bool clicked = false;
    QObject::connect(&box, &QCheckBox::clicked, &box, [&] { clicked = true; });
    box.setChecked(true); // set by code: no click
    EXPECT_FALSE(clicked);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(box.isChecked());
}

} // namespace
