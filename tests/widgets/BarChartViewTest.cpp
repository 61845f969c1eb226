/*
 * Covers the chart from its data to its users: how bars are sorted and summed into "Other", how
 * they are painted, how keys and clicks activate them, and what a screen reader is told. The
 * sorting tests need no widget. The view tests share a fixture that shows three bars whose sizes
 * have known proportions, and they measure a grabbed image, spy on barActivated or query the
 * accessible table.
 */
#include "widgets/BarChartView.h"

#include "widgets/BarChartModel.h"

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Labels come from the sizes, 5 giving "b5", so none of them can be mistaken for the "Other" that
// the tests look for.
QList<ChartBar> barsOf(const QList<qint64>& sizes)
{
    QList<ChartBar> bars;
    for (qint64 size : sizes)
        bars += ChartBar{QStringLiteral("b%1").arg(size), size};
    return bars;
}

QList<qint64> sizesOf(const QList<ChartBar>& bars)
{
    QList<qint64> sizes;
    for (const ChartBar& bar : bars)
        sizes += bar.bytes;
    return sizes;
}

} // namespace

// The largest bars first, then "Other" summing the rest, when the rest is more than one.
TEST(ChartBarsTest, LargestBarsAndOther)
{
    // With 7, 1, 9, 2, 3 and a count of 2, the bars 9 and 7 stay and 3 + 2 + 1 make an "Other" of
    // 6. With 1, 4, 3, 2 and a count of 3, the rest is the single bar 1, which keeps its own
    // label, so four bars come back. The last case sums two sizes of 3 * 2^31 and 1, more than 32
    // bits can hold.
    const struct {
        const char* name;
        QList<qint64> sizes;
        int count;
        QList<qint64> expected;
        bool other;
    } cases[] = {
        {"none", {}, 3, {}, false},
        {"fewer than asked, sorted", {5, 30, 10}, 5, {30, 10, 5}, false},
        {"a rest of one stays itself", {1, 4, 3, 2}, 3, {4, 3, 2, 1}, false},
        {"a rest of several is Other", {7, 1, 9, 2, 3}, 2, {9, 7, 6}, true},
        {"no room: all is Other", {2, 3}, 0, {5}, true},
        {"sums past 4 GiB",
         {1, 3LL << 31, 3LL << 31, 3LL << 31},
         1,
         {3LL << 31, (3LL << 32) + 1},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ChartBar> bars = ChartBars::largestAndOther(barsOf(c.sizes), c.count);
        EXPECT_EQ(sizesOf(bars), c.expected);
        // The emptiness check comes first because last() must not be called on an empty list.
        EXPECT_EQ(!bars.isEmpty() && bars.last().label == u"Other", c.other);
    }

    // Equal bars keep the order they came in.
    const QList<ChartBar> equal = {
        {QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 1}};
    // b leads as the largest; a and c are equal, so a stays ahead of c.
    EXPECT_EQ(ChartBars::largestAndOther(equal, 3),
              (QList<ChartBar>{equal[1], equal[0], equal[2]}));
}

class BarChartViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The second bar is exactly half the first, 1.5 MiB to 3 MiB, and the third is zero; the
        // drawing and table tests rely on this.
        m_chart.setBars({{QStringLiteral("Thumbnails"), 3 << 20},
                         {QStringLiteral("Browser cache"), 3 << 19},
                         {QStringLiteral("Empty"), 0}});
        m_chart.resize(400, m_chart.heightForRows(3));
        m_chart.show();
        // A fatal failure here keeps the test body from running, so no test measures a window that
        // was not shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_chart));
    }

    // The length of the run of `colour` across the middle of a row's bar.
    int barLength(const QImage& image, int row, QColor colour) const
    {
        // Column 1 holds the bar. visualRect is in viewport coordinates, which match the pixels of
        // a grabbed viewport at a device pixel ratio of 1.
        const QRect cell = m_chart.visualRect(m_chart.model()->index(row, 1));
        const int y = cell.center().y();
        int length = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            length += image.pixelColor(x, y) == colour;
        return length;
    }

    BarChartView m_chart;
};

// Each bar is drawn in the palette's highlight colour, to the scale of the largest; a bar of
// nothing has no bar.
TEST_F(BarChartViewTest, BarsAreDrawnToScaleInThePalettesHighlight)
{
    // Two colours show that the bars follow the palette and are not drawn in a fixed colour.
    for (QColor colour : {QColor(0, 90, 200), QColor(240, 160, 40)}) {
        QPalette palette = m_chart.palette();
        palette.setColor(QPalette::Highlight, colour);
        m_chart.setPalette(palette);
        const QImage image = m_chart.viewport()->grab().toImage();
        const int largest = barLength(image, 0, colour);
        // Without this lower bound, a chart that draws nothing would pass the comparison with half
        // of zero.
        EXPECT_GT(largest, 100);
        // Two pixels of slack absorb rounding.
        EXPECT_NEAR(barLength(image, 1, colour), largest / 2, 2);
        EXPECT_EQ(barLength(image, 2, colour), 0);
    }
}

// Up, Down, Left and Right move between bars; Enter, Space and a click activate one.
TEST_F(BarChartViewTest, KeysAndClicksActivateTheirBar)
{
    QSignalSpy activated(&m_chart, &BarChartView::barActivated);
    m_chart.setFocus();
    m_chart.setCurrentIndex(m_chart.model()->index(0, 0));
    // From row 0 the moves lead to rows 1, 2, 1 and 0, so Right and Left step through the bars
    // just as Down and Up do.
    const struct {
        Qt::Key move;
        Qt::Key activate;
        int row;
    } steps[] = {
        {Qt::Key_Down, Qt::Key_Return, 1},
        {Qt::Key_Right, Qt::Key_Space, 2},
        {Qt::Key_Left, Qt::Key_Enter, 1},
        {Qt::Key_Up, Qt::Key_Space, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&m_chart, step.move);
        QTest::keyClick(&m_chart, step.activate);
        ASSERT_EQ(activated.size(), 1);
        // Taking the signal out empties the spy, so the next step again expects exactly one.
        EXPECT_EQ(activated.takeFirst().at(0).toInt(), step.row);
    }
    // Mouse events of an item view arrive at its viewport. Row 2 is the bar of size zero: its row
    // can still be clicked although nothing is drawn there.
    QTest::mouseClick(m_chart.viewport(), Qt::LeftButton, {},
                      m_chart.visualRect(m_chart.model()->index(2, 1)).center());
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.takeFirst().at(0).toInt(), 2);
}

// A screen reader finds a table of the bars: a row each, their names and sizes as shown.
TEST_F(BarChartViewTest, ReadsAsATableOfNamesAndSizes)
{
    m_chart.setAccessibleName(QStringLiteral("Where the space goes"));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&m_chart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Table);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Where the space goes"));
    QAccessibleTableInterface* table = chart->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 2);
    const QLocale locale;
    for (int row = 0; row < 3; ++row) {
        const ChartBar& bar = m_chart.bars()[row];
        EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Name), bar.label);
        // One decimal in IEC units: 3 << 19 bytes read as 1.5 MiB in an English locale.
        EXPECT_EQ(table->cellAt(row, 1)->text(QAccessible::Name),
                  locale.formattedDataSize(bar.bytes, 1, QLocale::DataSizeIecFormat));
    }

    // The rest read as one row, "Other".
    BarChartView other;
    // A count of 0 keeps no bar of its own, so the three are summed into one row.
    other.setBars(ChartBars::largestAndOther(m_chart.bars(), 0));
    table = QAccessible::queryAccessibleInterface(&other)->tableInterface();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Other"));
}
