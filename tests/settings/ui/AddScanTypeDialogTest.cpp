/*
 * Drives the dialog that adds a junk file type to a list model, through its text fields and
 * buttons as a user would. A press of Add either appends a row and closes the dialog, or changes
 * nothing and leaves it open, in most refusals with a message box. The tests therefore look at the
 * row count, the dialog's visibility and the recorded box texts together. The dialog is used again
 * after it closes, so tests with several cases show it anew and let the list grow.
 */
#include "settings/ui/AddScanTypeDialog.h"

#include <QLabel>

#include "platform/models/CheckableListModel.h"
#include "tests/support/ModalWindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AddScanTypeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One row is there from the start, so a count of 1 means that nothing was added and the
        // first new type lands at row 1. The second sub-item tells a default type, "1", from an
        // added one, "0".
        m_types.appendRow(
            {true, QStringLiteral("*.tmp"), {QStringLiteral("Temporary"), QStringLiteral("1")}});
        m_dialog.show();
    }

    void type(const QString& filter, const QString& description)
    {
        m_dialog.filterEdit()->setText(filter);
        m_dialog.descriptionEdit()->setText(description);
    }

    void pressAdd() { QTest::mouseClick(m_dialog.addButton(), Qt::LeftButton); }

    // Declared before the dialog, which appends to this very model: members are destroyed in
    // reverse order, so the model outlives the dialog.
    CheckableListModel m_types{{QStringLiteral("File type"), QStringLiteral("remark"), QString()}};
    AddScanTypeDialog m_dialog{m_types};
};

} // namespace

TEST_F(AddScanTypeDialogTest, AddsATrimmedEnabledNonDefaultTypeAndCloses)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Add a junk file type"));
    // As wide as it ever was, and as tall as its help needs.
    EXPECT_EQ(m_dialog.width(), 347);
    EXPECT_GE(m_dialog.height(), 211);
    type(QStringLiteral("  *.bck  "), QStringLiteral(" Backup files "));
    pressAdd();

    ASSERT_EQ(m_types.rowCount(), 2);
    const CheckableListModel::Row row = m_types.row(1);
    EXPECT_TRUE(row.checked);
    EXPECT_EQ(row.caption, QStringLiteral("*.bck"));
    EXPECT_EQ(row.subItems, (QStringList{QStringLiteral("Backup files"), QStringLiteral("0")}));
    EXPECT_FALSE(m_dialog.isVisible());
    // A successful Add empties both fields for the next use, while Cancel leaves them as typed.
    EXPECT_EQ(m_dialog.filterEdit()->text(), QString());
    EXPECT_EQ(m_dialog.descriptionEdit()->text(), QString());
}

TEST_F(AddScanTypeDialogTest, TheEmptinessTestLooksAtTheTextAsTyped)
{
    // The cases share one list, so rowsAfter runs on from case to case: 1, 2, 3, 4. A null caption
    // stands for a refused Add, after which the dialog is still open.
    const struct {
        const char* filter;
        const char* description;
        int rowsAfter;
        const char* caption;
    } cases[] = {
        {"", "Something", 1, nullptr},  // nothing happens, the dialog stays
        {"   ", "Blanks", 2, ""},       // blanks pass, the caption is empty
        {"*.dmp", "", 3, "*.dmp"},      // an empty description is fine
        {"*.dmp", "again", 4, "*.dmp"}, // duplicates are not checked
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.filter);
        // An accepted case has closed the dialog, and the visibility check below means something
        // only if it was open before the press.
        m_dialog.show();
        type(QString::fromLatin1(testCase.filter), QString::fromLatin1(testCase.description));
        pressAdd();
        EXPECT_EQ(m_types.rowCount(), testCase.rowsAfter);
        EXPECT_EQ(m_dialog.isVisible(), testCase.caption == nullptr);
        if (testCase.caption) {
            EXPECT_EQ(m_types.caption(testCase.rowsAfter - 1),
                      QString::fromLatin1(testCase.caption));
        }
    }
}

TEST_F(AddScanTypeDialogTest, RefusesTheFieldSeparatorAndStaysOpen)
{
    // The "&" is refused in the filter and in the description alike, since both are stored as
    // fields of a line that "&" divides.
    for (const auto& [filter, description] :
         {std::pair{"*.a&b", "Fine"}, std::pair{"*.ab", "Tom & Jerry"}}) {
        type(QString::fromLatin1(filter), QString::fromLatin1(description));
        // Has to exist before the press, because the message box opens and is dealt with while the
        // click is still being handled.
        ModalWindows modal;
        pressAdd();
        ASSERT_EQ(modal.boxTexts().size(), 1);
        EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("\"&\"")));
        EXPECT_EQ(m_types.rowCount(), 1);
        EXPECT_TRUE(m_dialog.isVisible());
        EXPECT_EQ(m_dialog.filterEdit()->text(), QString::fromLatin1(filter));
    }
}

TEST_F(AddScanTypeDialogTest, RefusesFiltersThatMatchEveryName)
{
    const struct {
        const char* filter;
        bool refused;
    } cases[] = {
        {"*", true},      {" * ", true},         {"**", true},     {"*?", true},   {"?*", true},
        {"*.*", true},    {"?*?.*", true},       {"*.tmp", false}, {"?", false},   {".*", false},
        {"*.*.*", false}, {"*.", false},         {"~*.*", false},  {"*.?", false}, {"~/*", true},
        {"/*/*.*", true}, {"~/.cache/*", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.filter);
        // Accepted cases add rows to the shared list, so the count is compared with the one just
        // before the press.
        const int rowsBefore = m_types.rowCount();
        m_dialog.show();
        type(QString::fromLatin1(testCase.filter), QStringLiteral("Everything"));
        ModalWindows modal;
        pressAdd();
        if (testCase.refused) {
            ASSERT_EQ(modal.boxTexts().size(), 1);
            EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("matches every file name")));
            EXPECT_EQ(m_types.rowCount(), rowsBefore);
            EXPECT_TRUE(m_dialog.isVisible());
        } else {
            EXPECT_EQ(modal.boxTexts().size(), 0);
            EXPECT_EQ(m_types.rowCount(), rowsBefore + 1);
        }
    }
}

TEST_F(AddScanTypeDialogTest, CancelKeepsTheTextAndKeysPressNoButton)
{
    type(QStringLiteral("*.bck"), QStringLiteral("Backup"));
    // Return in one field and Escape in the other must neither add a row nor close the dialog;
    // just a press on a button does.
    QTest::keyClick(m_dialog.filterEdit(), Qt::Key_Return);
    QTest::keyClick(m_dialog.descriptionEdit(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_types.rowCount(), 1);

    QTest::mouseClick(m_dialog.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_types.rowCount(), 1);
    EXPECT_EQ(m_dialog.filterEdit()->text(), QStringLiteral("*.bck"));
    EXPECT_EQ(m_dialog.descriptionEdit()->text(), QStringLiteral("Backup"));
}

// A filter with "/" names a place: one that does not is refused with why, and the dialog
// says in one line what a filter will match as it is typed.
TEST_F(AddScanTypeDialogTest, APlaceFilterIsExplainedAndOneThatNamesNoPlaceRefused)
{
    m_dialog.show();
    type(QStringLiteral("~/.cache/thumbnails/*"), QStringLiteral("Thumbnails"));
    EXPECT_TRUE(
        m_dialog.explanationLabel()->text().contains(QStringLiteral("~/.cache/thumbnails/")))
        << m_dialog.explanationLabel()->text().toStdString();
    type(QStringLiteral("*.bck"), QStringLiteral("Backup"));
    EXPECT_TRUE(m_dialog.explanationLabel()->text().contains(QStringLiteral("\"*.bck\"")));

    // The first filter starts neither at "/" nor at "~/", the second ends in a folder without a
    // pattern for names, and the third climbs through "..".
    for (const char* filter : {"thumbnails/*", "~/.cache/", "/var/../etc/*"}) {
        SCOPED_TRACE(filter);
        type(QString::fromLatin1(filter), QStringLiteral("Somewhere"));
        ModalWindows modal;
        pressAdd();
        ASSERT_EQ(modal.boxTexts().size(), 1);
        EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("a filter with \"/\""),
                                                 Qt::CaseInsensitive))
            << modal.boxTexts()[0].toStdString();
        EXPECT_EQ(m_types.rowCount(), 1);
    }
    // The refusals left the dialog open and the list at one row, so a corrected filter can be
    // added at once.
    type(QStringLiteral("~/.cache/thumbnails/*"), QStringLiteral("Thumbnails"));
    pressAdd();
    EXPECT_EQ(m_types.rowCount(), 2);
}
