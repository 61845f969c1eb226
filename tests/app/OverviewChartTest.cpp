#include "tests/app/AppFixture.h"

#include "app/OverviewPage.h"
#include "platform/desktop/DataFiles.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ScanHistory.h"
#include "settings/ui/HistoryRows.h"
#include "settings/ui/OptionsDialog.h"
#include "widgets/BarChartView.h"

#include <QApplication>

namespace {

ChartBar bar(const char* time, qint64 bytes)
{
    return {QString::fromLatin1(time), bytes};
}

} // namespace

// The overview charts what each of the last four cleans freed for good, newest first, from
// the history file: a clean that only moved files to the trash freed nothing, and a row of an
// older version, which does not say, is left out.
TEST_F(AppTest, OverviewChartsWhatTheLastCleansFreed)
{
    writeDataFile(DataFiles::HistoryFile,
                  "2026-12-01 09:00:00|[Quick Clean] 9 KB freed\r\n"
                  "2026-12-02 09:00:00|[Quick Clean] 3 KB freed\r\n"
                  "2026-12-03 09:00:00|[Deep Clean] 1.5 MB freed, 22 MB moved to the trash\r\n"
                  "2026-12-04 09:00:00|[Quick Clean]70 KB  [0 MB ]\r\n"
                  "2026-12-05 09:00:00|[Quick Clean] 22 MB moved to the trash\r\n"
                  "2026-12-06 09:00:00|[Deep Clean] nothing removed\r\n"
                  "2026-12-07 09:00:00|[Deep Clean] 2.0 GB freed\r\n");
    start();
    BarChartView* chart = mainWindow().overviewPage()->freedSpaceChart();
    const QList<ChartBar> fromFile = {bar("2026-12-07 09:00:00", 2LL << 30),
                                      bar("2026-12-06 09:00:00", 0), bar("2026-12-05 09:00:00", 0),
                                      bar("2026-12-03 09:00:00", 3 << 19)};
    EXPECT_EQ(chart->bars(), fromFile);

    // A clean of this run shows at once; a cleared history leaves the chart empty.
    HistoryRows::append(*options().historyList(), {{QStringLiteral("2026-12-08 09:00:00"),
                                                    QStringLiteral("[Quick Clean] 512 KB freed")}});
    EXPECT_EQ(chart->bars(), (QList<ChartBar>{bar("2026-12-08 09:00:00", 512 << 10), fromFile[0],
                                              fromFile[1], fromFile[2]}));
    options().historyList()->clear();
    EXPECT_TRUE(chart->bars().isEmpty());
}

// In the smallest window that shows the whole overview without scrolling (960×540 less a
// title bar), the chart shows its four bars whole, beside the links.
TEST_F(AppTest, OverviewChartFitsTheSmallestUnscrolledWindow)
{
    start();
    MainWindow& window = mainWindow();
    window.showAtStart();
    window.resize(900, 520);
    QApplication::processEvents();
    const BarChartView* chart = window.overviewPage()->freedSpaceChart();
    ASSERT_TRUE(chart->isVisible());
    EXPECT_TRUE(window.rect().contains(QRect(chart->mapTo(&window, QPoint(0, 0)), chart->size())));
    EXPECT_GE(chart->height(), chart->heightForRows(4));
}
