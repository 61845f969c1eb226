#include "tests/app/AppFixture.h"

#include "app/OverviewPage.h"
#include "app/StartButton.h"
#include "widgets/CheckTreeView.h"
#include "widgets/LinkButton.h"
#include "workflows/CleanRuns.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

class WindowSizeTest : public AppTest {
protected:
    QList<int> columnWidths(const ResultPage* page) const
    {
        QList<int> widths;
        for (int column = 0; column < 5; ++column)
            widths += page->listView()->columnWidth(column);
        return widths;
    }

    // Restarts the application over the same data folder, as the next start does.
    void restart()
    {
        m_windows.reset();
        start();
        mainWindow().showAtStart();
    }
};

} // namespace

// On a 1920×1080 screen at twice the scale (960×540 logical pixels, less a title bar) the
// whole window shows at once. On a 1280×800 screen at twice the scale (640×400) it scrolls,
// and on every page each button can be brought into sight whole.
TEST_F(WindowSizeTest, OnASmallScreenEveryButtonCanBeReachedWhole)
{
    start();
    MainWindow& window = mainWindow();
    window.showAtStart();
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("windowScroll"));
    ASSERT_TRUE(scroll);
    window.resize(900, 520);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    window.resize(640, 400);
    ASSERT_EQ(window.size(), QSize(640, 400));

    const CleanRuns& runs = *window.cleanRuns();
    const OverviewPage& overview = *window.overviewPage();
    const struct {
        int outer, inner;
        const char* name;
        QList<QPushButton*> buttons;
    } pages[] = {
        {0,
         0,
         "overview",
         {overview.quickStartButton(), overview.deepStartButton(), overview.historyLink(),
          window.exitButton()}},
        {1,
         0,
         "Quick Clean results",
         {runs.quickPage()->pauseButton(), runs.quickPage()->cancelButton(),
          runs.quickPage()->deleteButton()}},
        {1, 1, "drive choice", {runs.driveChoicePage()->nextButton()}},
        {1,
         2,
         "Deep Clean results",
         {runs.deepPage()->pauseButton(), runs.deepPage()->cancelButton(),
          runs.deepPage()->deleteButton()}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        window.pages()->setCurrentIndex(page.outer);
        runs.pages()->setCurrentIndex(page.inner);
        QApplication::processEvents();
        for (QPushButton* button : page.buttons) {
            SCOPED_TRACE(button->text().toStdString() + button->accessibleName().toStdString());
            scroll->ensureWidgetVisible(button, 0, 0);
            QApplication::processEvents();
            EXPECT_TRUE(button->isVisible());
            const QRect place(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(place));
            EXPECT_GE(button->width(), button->minimumSizeHint().width());
            EXPECT_GE(button->height(), button->minimumSizeHint().height());
        }
    }
}

// The size the user gave the window, whether it was maximised and the result lists' column
// widths come back at the next start, from config.ini's [Window] group.
TEST_F(WindowSizeTest, SizeStateAndColumnWidthsAreRemembered)
{
    writeDataFile(QStringLiteral("config.ini"), "[General]\r\nsaveN=7\r\n");
    start();
    mainWindow().showAtStart();
    mainWindow().resize(780, 560);
    const CleanRuns& runs = *mainWindow().cleanRuns();
    runs.quickPage()->listView()->setColumnWidth(4, 321);
    runs.deepPage()->listView()->setColumnWidth(1, 150);
    const QList<int> quickWidths = columnWidths(runs.quickPage());
    const QList<int> deepWidths = columnWidths(runs.deepPage());
    mainWindow().close(); // to the tray
    EXPECT_TRUE(readDataFile(QStringLiteral("config.ini")).startsWith("[General]\r\nsaveN=7\r\n"));

    restart();
    EXPECT_EQ(mainWindow().size(), QSize(780, 560));
    EXPECT_FALSE(mainWindow().isMaximized());
    EXPECT_EQ(columnWidths(mainWindow().cleanRuns()->quickPage()), quickWidths);
    EXPECT_EQ(columnWidths(mainWindow().cleanRuns()->deepPage()), deepWidths);

    // Maximised and ended: the next start is maximised, and keeps the normal size for later.
    mainWindow().showMaximized();
    mainWindow().exitClicked();
    restart();
    EXPECT_TRUE(mainWindow().isMaximized());
    mainWindow().showNormal();
    EXPECT_EQ(mainWindow().size(), QSize(780, 560));
}

// A remembered size larger than the screen (another monitor, another scale) gives a window
// within the screen; one below the minimum gives the minimum.
TEST_F(WindowSizeTest, ARememberedSizeIsKeptWithinTheScreenAndTheMinimum)
{
    writeDataFile(QStringLiteral("config.ini"), "[Window]\r\nsize=4000,3000\r\n");
    start();
    mainWindow().showAtStart();
    const QSize screen = mainWindow().screen()->availableGeometry().size();
    EXPECT_EQ(mainWindow().size(), screen.expandedTo(mainWindow().minimumSize()));

    writeDataFile(QStringLiteral("config.ini"), "[Window]\r\nsize=100,100\r\n");
    restart();
    EXPECT_EQ(mainWindow().size(), mainWindow().minimumSize());
}
