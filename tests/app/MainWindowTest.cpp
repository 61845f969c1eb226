/*
 * Drives the running main window through its close button, tray menu, links, keys and exits, and
 * checks what each leaves behind: which page shows, whether the window is visible, the history
 * file, the addresses opened and how often the application asked to end. The fixture starts the
 * application and shows the window before each test, and the tests then change the tray state,
 * history rows or settings and trigger the same slots and menu items a user would. Ending is only
 * counted in m_terminations, so the window and the options stay usable after an exit and can be
 * inspected or exited again.
 */
#include "tests/app/AppFixture.h"

#include "platform/models/CheckableListModel.h"
#include "platform/text/TextLines.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/UrlRecorder.h"
#include "workflows/CleanRuns.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTreeWidget>

namespace {

// A submenu counts as one entry under its own title; its items are not descended into, so a
// submenu needs a call of its own.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts += action->isSeparator() ? QStringLiteral("-") : action->text();
    return texts;
}

// Searches depth first and returns the first action whose text matches exactly, so a mnemonic's
// ampersand must be given too ("&Open", not "Open"). A submenu's own title is compared before its
// items. The result is null when nothing matches, and the tests trigger it unchecked, so a renamed
// item crashes the test instead of failing an expectation.
QAction* menuItem(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = menuItem(action->menu(), text))
                return inner;
    }
    return nullptr;
}

} // namespace

class MainWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        mainWindow().show();
    }

    // Rows are appended, so the highest number is the newest. Row 1 is saved as "time 1|[Quick
    // Clean]1 KB": the caption, a bar, then the sub item.
    void addHistoryRows(int count)
    {
        for (int row = 1; row <= count; ++row)
            options().historyList()->appendRow(
                {false, QStringLiteral("time %1").arg(row), {QStringLiteral("[Quick Clean]1 KB")}});
    }

    // Reads the file and not the list, so it shows only what an exit really wrote.
    QStringList savedHistory() const
    {
        return TextLines::read(dataFile(QStringLiteral("scanhistoryfile")));
    }
};

TEST_F(MainWindowTest, CloseHidesToTheTrayAndTheTrayBringsItBack)
{
    MainWindow& window = mainWindow();
    // Leaves the first page so that coming back from the tray can be seen to keep the page.
    window.pages()->setCurrentIndex(1);
    EXPECT_FALSE(window.trayIcon()->isVisible());
    QSignalSpy balloons(&window, &MainWindow::balloonShown);

    // QWidget::close() returns false because the window refuses the close and hides itself
    // instead.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.trayIcon()->isVisible());
    EXPECT_EQ(m_terminations, 0);
    ASSERT_EQ(balloons.size(), 1) << "the first close says where the application went";
    EXPECT_EQ(balloons[0][1].toString(),
              QStringLiteral("Vantrel Brushwinder keeps running in the tray. Choose Exit in its "
                             "menu to end it."));

    // Emitting the icon's own signal stands in for a click on it, so no real tray is needed.
    emit window.trayIcon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pages()->currentIndex(), 1);
    EXPECT_TRUE(window.trayIcon()->isVisible());

    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(balloons.size(), 1) << "only the first close says it";
    menuItem(window.trayMenu(), QStringLiteral("&Open"))->trigger();
    EXPECT_TRUE(window.isVisible());
}

// Without a tray a hidden window could never come back: closing ends the application as
// Exit does, the history saved, without a word.
TEST_F(MainWindowTest, WithoutATrayCloseEndsAsExitDoes)
{
    m_trayAvailable = false;
    addHistoryRows(2);
    ModalWindows modal;
    // The close is refused here as well; that the application ends shows only in the termination
    // count.
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(modal.boxTexts().isEmpty()) << modal.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(m_terminations, 1);
    EXPECT_EQ(savedHistory(), (QStringList{QStringLiteral("time 1|[Quick Clean]1 KB"),
                                           QStringLiteral("time 2|[Quick Clean]1 KB")}));
    EXPECT_FALSE(mainWindow().trayIcon()->isVisible());
}

// The tray's host ends while the window is hidden there: the window comes back, and its
// next close ends the application.
TEST_F(MainWindowTest, ATrayThatGoesAwayGivesTheWindowBack)
{
    MainWindow& window = mainWindow();
    window.close();
    // While the tray is available the check must leave a hidden window hidden.
    window.checkTray();
    EXPECT_FALSE(window.isVisible()) << "the tray is still there";

    m_trayAvailable = false;
    window.checkTray();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_EQ(m_terminations, 1);
}

// Enter and Return press the focused button of the main window, as Space does.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton)
{
    MainWindow& window = mainWindow();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Set again for each key; otherwise the second key would find the overview already showing
        // and pass without doing anything.
        window.pages()->setCurrentIndex(1);
        window.overviewButton()->setFocus();
        QTest::keyClick(window.overviewButton(), key);
        EXPECT_EQ(window.pages()->currentIndex(), 0) << key;
    }
    window.exitButton()->setFocus();
    QTest::keyClick(window.exitButton(), Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(m_terminations, 1);
}

TEST_F(MainWindowTest, TrayMenuItemsInOrder)
{
    const QMenu* menu = mainWindow().trayMenu();
    EXPECT_EQ(menu, mainWindow().trayIcon()->contextMenu());
    EXPECT_EQ(menuTexts(menu),
              (QStringList{QStringLiteral("&Open"), QStringLiteral("-"), QStringLiteral("Start"),
                           QStringLiteral("Options"), QStringLiteral("-"), QStringLiteral("About"),
                           QStringLiteral("Tell a friend"), QStringLiteral("-"),
                           QStringLiteral("Exit")}));
    // Separators are actions too, so index 2 is "Start", after "&Open" and the first separator.
    EXPECT_EQ(menuTexts(menu->actions()[2]->menu()),
              (QStringList{QStringLiteral("Quick Clean"), QStringLiteral("Deep Clean")}));
}

TEST_F(MainWindowTest, TrayStartItemsBringTheWindowBackOnTheirPage)
{
    options().scanRoots()->setAllChecked(false); // the start goes no further than its page
    mainWindow().close();
    menuItem(mainWindow().trayMenu(), QStringLiteral("Quick Clean"))->trigger();
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().pages()->currentIndex(), 1);
    EXPECT_EQ(mainWindow().cleanRuns()->pages()->currentIndex(), 0);
    mainWindow().cleanRuns()->cancelRunClicked(); // Cancel

    mainWindow().close();
    menuItem(mainWindow().trayMenu(), QStringLiteral("Deep Clean"))->trigger();
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().pages()->currentIndex(), 1);
    EXPECT_EQ(mainWindow().cleanRuns()->pages()->currentIndex(), 1);
    // With no root checked the page is shown but no scan has been started.
    EXPECT_EQ(mainWindow().cleanRuns()->scanWorker(), nullptr);

    // click() does nothing on a disabled button, so reaching page 0 also proves that navigation
    // was left enabled.
    mainWindow().overviewButton()->click();
    EXPECT_EQ(mainWindow().pages()->currentIndex(), 0);
}

TEST_F(MainWindowTest, LinksOpenTheOptionsAtTheirPageAndSettingsAsItWasLeft)
{
    QList<std::pair<int, int>> shown; // page, tree node
    ModalWindows modal([&](QWidget* dialog) {
        ASSERT_EQ(dialog, &options());
        QTreeWidget* tree = options().tree();
        // Counts the tree's items in display order, parents before children, up to the current
        // one; with no current item it would end at the total.
        int node = 0;
        for (QTreeWidgetItemIterator it(tree); *it && *it != tree->currentItem(); ++it)
            ++node;
        shown += {options().pages()->currentIndex(), node};
        // Cancels after recording, so that the next link opens the dialog anew.
        options().cancelClicked();
    });
    // The history link comes last on purpose: Settings and the tray's Options must then both open
    // at page 3, which could not be mistaken for a default first page as 0 could.
    const QList<std::pair<void (MainWindow::*)(), int>> links{
        {&MainWindow::scanTypeSettingsClicked, 2},
        {&MainWindow::historyReportClicked, 3},
        {&MainWindow::generalSettingsClicked, 0},
        {&MainWindow::historyReportClicked, 3}};
    for (const auto& [link, page] : links)
        (mainWindow().*link)();
    mainWindow().settingsButton()->click();
    menuItem(mainWindow().trayMenu(), QStringLiteral("Options"))->trigger();

    EXPECT_EQ(shown, (QList<std::pair<int, int>>{{2, 2}, {3, 3}, {0, 0}, {3, 3}, {3, 3}, {3, 3}}));
}

// The tray menu's Exit and the window's own.
TEST_F(MainWindowTest, ExitSavesTheNewestRowsThenEnds)
{
    const std::function<void()> exits[] = {
        [this] { menuItem(mainWindow().trayMenu(), QStringLiteral("Exit"))->trigger(); },
        [this] { mainWindow().exitButton()->click(); },
    };
    int terminations = 0;
    for (const auto& exit : exits) {
        // File and list are both emptied so that the second exit cannot pass on rows left by the
        // first.
        QFile::remove(dataFile(QStringLiteral("scanhistoryfile")));
        options().historyList()->clear();
        addHistoryRows(45);
        exit();

        const QStringList lines = savedHistory();
        ASSERT_EQ(lines.size(), 30);
        // Of 45 rows the newest 30 stay: 45 - 30 = 15 are dropped, so the first one kept is number
        // 16.
        EXPECT_EQ(lines.first(), QStringLiteral("time 16|[Quick Clean]1 KB"));
        EXPECT_EQ(lines.last(), QStringLiteral("time 45|[Quick Clean]1 KB"));
        EXPECT_EQ(m_terminations, ++terminations);
    }
}

// A length that is not a number, stored before Ok checked it, must never keep the
// application from ending: Exit keeps the default 30 rows.
TEST_F(MainWindowTest, ExitWithAStoredWordForTheHistoryLengthKeepsThirtyRowsAndEnds)
{
    // The windows made in SetUp are dropped before the file is written, so that the new start
    // reads the stored word.
    m_windows.reset();
    writeDataFile(QStringLiteral("config.ini"), "[General]\r\nsaveN=abc\r\n");
    start();
    // Makes sure the word really reached the box; otherwise the test would only exercise the
    // default.
    ASSERT_EQ(options().historyLengthBox()->currentText(), QStringLiteral("abc"));
    // One row more than 30, so that exactly "time 1" must fall away.
    addHistoryRows(31);
    ModalWindows modal;
    mainWindow().exitClicked();

    EXPECT_TRUE(modal.boxTexts().isEmpty()) << modal.boxTexts().join(u'|').toStdString();
    const QStringList lines = savedHistory();
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines.first(), QStringLiteral("time 2|[Quick Clean]1 KB"));
    EXPECT_EQ(m_terminations, 1);
}

TEST_F(MainWindowTest, AHistoryLengthEditedAndCancelledDoesNotCountAtExit)
{
    // Eight rows exceed the 5 typed below: had the cancelled edit counted, only "time 4" to "time
    // 8" would be saved.
    addHistoryRows(8);
    ModalWindows modal([this](QWidget*) {
        options().historyLengthBox()->setEditText(QStringLiteral("5"));
        options().cancelClicked();
    });
    mainWindow().settingsClicked();
    mainWindow().exitClicked();

    const QStringList lines = savedHistory();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.first(), QStringLiteral("time 1|[Quick Clean]1 KB"));
    EXPECT_FALSE(readDataFile(QStringLiteral("config.ini")).contains("saveN"));
}

TEST_F(MainWindowTest, TheEndOfTheSessionEndsWithoutSaving)
{
    // Known contents beforehand make any write visible, since the two rows added next are never in
    // the file.
    writeDataFile(QStringLiteral("scanhistoryfile"), "old|[Deep Clean]2 KB\r\n");
    addHistoryRows(2);
    mainWindow().close();
    mainWindow().endSession();
    EXPECT_EQ(m_terminations, 1);
    EXPECT_EQ(readDataFile(QStringLiteral("scanhistoryfile")), "old|[Deep Clean]2 KB\r\n");
}

TEST_F(MainWindowTest, WebLinksAndTheRecommendationMail)
{
    // Must exist before the first link is triggered, as it collects the addresses in the order
    // they are opened.
    UrlRecorder recorder;
    mainWindow().aboutClicked();
    mainWindow().helpClicked();
    menuItem(mainWindow().trayMenu(), QStringLiteral("About"))->trigger();
    mainWindow().tellAFriendClicked();
    menuItem(mainWindow().trayMenu(), QStringLiteral("Tell a friend"))->trigger();

    ASSERT_EQ(recorder.urls.size(), 5);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://vantrel.example")));
    // Differs from the first address by its trailing slash, which QUrl counts as a different
    // address.
    EXPECT_EQ(recorder.urls[1], QUrl(QStringLiteral("https://vantrel.example/")));
    EXPECT_EQ(recorder.urls[2], recorder.urls[0]);

    const QString mail = QStringLiteral(
        "mailto:?Subject=Freeware Recommended:Vantrel Brushwinder&body=HI, I found this great "
        "free tool -- Vantrel Brushwinder --at https://vantrel.example  It heals and clean my PC "
        "in just 1 click, I really like it and best of all, it is completely free.Vantrel "
        "Brushwinder has received very positive reviews from publications such as Forbes, CNET "
        "and PC Magazine.It will keep your PC cleanly and running smoother than ever.You can "
        "download it for free at  https://vantrel.example/download.html");
    EXPECT_EQ(MainWindow::recommendationMail(), mail);
    EXPECT_EQ(recorder.urls[3], QUrl(mail));
    // mid(8) skips "mailto:?", so the decoded query must equal the whole rest of the text, with
    // nothing cut off or altered by the parsing.
    EXPECT_EQ(recorder.urls[3].query(QUrl::FullyDecoded), mail.mid(8));
    EXPECT_EQ(recorder.urls[4], recorder.urls[3]);
}
