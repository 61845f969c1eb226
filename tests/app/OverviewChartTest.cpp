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

QList<qint64> sizesOf(const QList<ChartBar>& bars)
{
    QList<qint64> sizes;
    for (const ChartBar& bar : bars)
        sizes += bar.bytes;
    return sizes;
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
                  "2026-12-06 09:00:00|[Deep Clean] 2.0 GB freed\r\n");
    start();
    BarChartView* chart = mainWindow().overviewPage()->freedSpaceChart();
    EXPECT_EQ(sizesOf(chart->bars()), (QList<qint64>{2LL << 30, 0, 3 << 19, 3 << 10}));
    EXPECT_EQ(chart->bars().first().label, QStringLiteral("2026-12-06 09:00:00"));

    // A clean of this run shows at once; a cleared history leaves the chart empty.
    HistoryRows::append(*options().historyList(),
                        {{QStringLiteral("2026-12-07 09:00:00"), QStringLiteral("[Quick Clean] 512 KB freed")}});
    EXPECT_EQ(sizesOf(chart->bars()), (QList<qint64>{512 << 10, 2LL << 30, 0, 3 << 19}));
    options().historyList()->clear();
    EXPECT_TRUE(chart->bars().isEmpty());
}

// In the smallest window the chart shows its four bars whole, beside the links.
TEST_F(AppTest, OverviewChartFitsTheSmallestWindow)
{
    start();
    MainWindow& window = mainWindow();
    window.showAtStart();
    window.resize(window.minimumSize());
    QApplication::processEvents();
    const BarChartView* chart = window.overviewPage()->freedSpaceChart();
    ASSERT_TRUE(chart->isVisible());
    EXPECT_TRUE(window.rect().contains(QRect(chart->mapTo(&window, QPoint(0, 0)), chart->size())));
    EXPECT_GE(chart->height(), chart->heightForRows(4));
}
