#include "widgets/WindowColours.h"
#include "app/MainWindow.h"
#include "app/OverviewPage.h"
#include "tests/app/AppFixture.h"
#include "tests/support/PaintedContrast.h"
#include "workflows/CleanRuns.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>

namespace {

class WindowColoursTest : public AppTest {
protected:
    void TearDown() override
    {
        AppTest::TearDown();
        QApplication::setPalette(m_palette);
    }

    // Every text on every page of the main window reads against what lies under it.
    void expectEveryTextReads(const char* scheme)
    {
        MainWindow& window = mainWindow();
        window.resize(1100, 680); // every text in sight, none scrolled away
        window.show();
        const struct {
            int outer, inner;
            const char* name;
        } pages[] = {{0, 0, "overview"},
                     {1, 0, "Quick Clean results"},
                     {1, 1, "drive choice"},
                     {1, 2, "Deep Clean results"}};
        for (const auto& page : pages) {
            window.pages()->setCurrentIndex(page.outer);
            window.cleanRuns()->pages()->setCurrentIndex(page.inner);
            QCoreApplication::processEvents();
            const QList<PaintedContrast::ShownText> texts = PaintedContrast::shownTexts(&window);
            EXPECT_GE(texts.size(), 5) << page.name;
            for (const PaintedContrast::ShownText& shown : texts) {
                EXPECT_GE(PaintedContrast::of(&window, shown), 4.5)
                    << scheme << ", " << page.name << ": \"" << shown.text.toStdString() << '"';
            }
        }
    }

    const QPalette m_palette = QApplication::palette();
};

} // namespace

TEST_F(WindowColoursTest, EveryTextReadsWithALightAndADarkPalette)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    start();
    expectEveryTextReads("light");

    m_windows.reset();
    QApplication::setPalette(PaintedContrast::darkPalette());
    start();
    expectEveryTextReads("dark");
}

// The desktop switches to a dark scheme while the window is open.
TEST_F(WindowColoursTest, TheWindowFollowsAPaletteChange)
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    start();
    mainWindow().show();
    QApplication::setPalette(PaintedContrast::darkPalette());
    expectEveryTextReads("dark after light");
}

// The health word's colour matches the word: "Bad" in the warning shade, "Best" and "Good" in
// the green, and no verdict before the first clean in the plain text colour, whichever
// palette, also when the word changes while the window shows.
TEST_F(WindowColoursTest, TheHealthWordTakesTheColourOfItsMeaning)
{
    for (const QPalette& palette :
         {QApplication::style()->standardPalette(), PaintedContrast::darkPalette()}) {
        QApplication::setPalette(palette);
        start(); // no clean stored: no verdict
        mainWindow().show();
        const QLabel* word = mainWindow().overviewPage()->statusLabels().healthWord;
        ASSERT_EQ(word->text(), QStringLiteral("Not cleaned yet"));
        EXPECT_EQ(word->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));

        // A clean that only moved files to the trash freed nothing.
        writeDataFile(QStringLiteral("config.ini"),
                      "[Overview]\r\nfixLasttime=2024-03-10 12:00\r\nfreed=0\r\nmoved=3\r\n");
        ShowStoredStatus(mainWindow().overviewPage()->statusLabels());
        ASSERT_EQ(word->text(), QStringLiteral("Bad"));
        EXPECT_EQ(word->palette().color(QPalette::WindowText),
                  WindowColours::accent(WindowColours::Accent::Warning, palette));

        const QByteArray now =
            QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm").toLatin1();
        writeDataFile(QStringLiteral("config.ini"), "[Overview]\r\nfixLasttime=" + now + "\r\n");
        ShowStoredStatus(mainWindow().overviewPage()->statusLabels());
        ASSERT_EQ(word->text(), QStringLiteral("Best"));
        EXPECT_EQ(word->palette().color(QPalette::WindowText),
                  WindowColours::accent(WindowColours::Accent::Green, palette));
        QFile::remove(dataFile(QStringLiteral("config.ini")));
        m_windows.reset();
    }
}
