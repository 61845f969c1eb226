/*
 * Drives the list model directly, with no view. A row is a check mark, a caption for column 0 and
 * sub-items for the columns after it, so the tests read the same row both through the named
 * getters and through the model's index and role calls. They also cover edits, removals and the
 * signals for check changes.
 */
#include "platform/models/CheckableListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(CheckableListModel, RowsKeepCaptionSubItemsAndCheckState)
{
    CheckableListModel list({QStringLiteral("File type"), QStringLiteral("remark"), {}});
    list.appendRow(
        {true, QStringLiteral("*.tmp"), {QStringLiteral("Temporary"), QStringLiteral("1")}});
    list.appendRow({false, QString(), {QString(), QStringLiteral("0")}});

    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.caption(0), QStringLiteral("*.tmp"));
    EXPECT_EQ(list.subItems(0), (QStringList{QStringLiteral("Temporary"), QStringLiteral("1")}));
    EXPECT_TRUE(list.isChecked(0));
    EXPECT_EQ(list.caption(1), QString());
    EXPECT_EQ(list.subItem(1, 0), QString());
    EXPECT_EQ(list.subItem(1, 1), QStringLiteral("0"));
    // Row 1 has two sub-items, so asking for number 5 gives an empty text.
    EXPECT_EQ(list.subItem(1, 5), QString());
    EXPECT_FALSE(list.isChecked(1));
    // Column 2 shows sub-item 1, as column 0 is taken by the caption.
    EXPECT_EQ(list.data(list.index(0, 2)).toString(), QStringLiteral("1"));
    EXPECT_EQ(list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("remark"));
}

TEST(CheckableListModel, EditsRemovalAndCheckSignals)
{
    CheckableListModel list({QStringLiteral("Name"), QStringLiteral("Path")});
    list.appendRows({{true, QStringLiteral("a"), {QStringLiteral("/a")}},
                     {true, QStringLiteral("b"), {QStringLiteral("/b")}},
                     {false, QStringLiteral("c"), {QStringLiteral("/c")}}});
    QSignalSpy single(&list, &CheckableListModel::checkStateChanged);
    QSignalSpy all(&list, &CheckableListModel::allCheckStatesChanged);

    // Row 2 was the one unchecked row, so this one signal brings the checked count from 2 to 3.
    list.setData(list.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(single.count(), 1);
    EXPECT_EQ(list.checkedCount(), 3);
    list.setAllChecked(false);
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(list.checkedCount(), 0);

    // The row has one sub-item, so writing number 2 fills number 1 with an empty text, even though
    // the header names just two columns.
    list.setSubItem(1, 2, QStringLiteral("x"));
    EXPECT_EQ(list.subItems(1),
              (QStringList{QStringLiteral("/b"), QString(), QStringLiteral("x")}));
    list.removeRowAt(0);
    EXPECT_EQ(list.caption(0), QStringLiteral("b"));
    list.removeRowAt(7); // out of range: nothing happens
    EXPECT_EQ(list.rowCount(), 2);
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(CheckableListModel, CaptionEditingIsOptIn)
{
    CheckableListModel list({QStringLiteral("Name")});
    list.appendRow({false, QStringLiteral("old"), {}});
    // The refusal shows in the return value; the same call succeeds once editing is turned on.
    EXPECT_FALSE(list.setData(list.index(0, 0), QStringLiteral("new"), Qt::EditRole));
    list.setCaptionsEditable(true);
    EXPECT_TRUE(list.setData(list.index(0, 0), QStringLiteral("new"), Qt::EditRole));
    EXPECT_EQ(list.caption(0), QStringLiteral("new"));
}
