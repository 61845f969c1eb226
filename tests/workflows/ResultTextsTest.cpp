#include "workflows/ResultTexts.h"
#include "platform/models/CheckableListModel.h"
#include "workflows/SelectionTotals.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ResultTexts, SizeTextRoundsUpToWholeKiB)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 KB"},
                 {1, "1 KB"},
                 {1024, "1 KB"},
                 {1025, "2 KB"},
                 {3 * 1024LL * 1024 * 1024, "3145728 KB"},
                 {5'000'000'001LL, "4882813 KB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResultTexts::sizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(ResultTexts::kibFromSizeText(ResultTexts::sizeText(c.bytes)),
                  (c.bytes + 1023) / 1024);
    }
}

TEST(ResultTexts, TotalSizeReachesTheNextMiBOnlyWithinItsLast1023Bytes)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 MB"},
                 {1'047'552, "0 MB"},
                 {1'047'553, "1 MB"},
                 {2'097'152, "2 MB"},
                 {5LL * 1024 * 1024 * 1024, "5120 MB"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultTexts::totalSizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(ResultTexts, SelectionTexts)
{
    EXPECT_EQ(ResultTexts::selectedSizeText(0, 0), QStringLiteral("0  KB  [0 MB ]"));
    // Checked rows of 0 KiB read with one blank before "KB".
    EXPECT_EQ(ResultTexts::selectedSizeText(3, 0), QStringLiteral("0 KB  [0 MB ]"));
    EXPECT_EQ(ResultTexts::selectedSizeText(2, 1200), QStringLiteral("1200 KB  [1 MB ]"));
    EXPECT_EQ(ResultTexts::selectedSizeText(1, 4LL * 1024 * 1024 * 1024),
              QStringLiteral("4294967296 KB  [4194304 MB ]"));
    EXPECT_EQ(ResultTexts::selectedCountText(0), QStringLiteral("0"));
}

CheckableListModel::Row resultRow(qint64 bytes, bool checked = true)
{
    return {
        checked,
        QStringLiteral("f"),
        {QStringLiteral("*.tmp"), ResultTexts::sizeText(bytes), QString(), QStringLiteral("/f")}};
}

// What a pass over every row gives: the reference the running totals must match.
std::pair<qint64, qint64> fullPass(const CheckableListModel& list)
{
    qint64 count = 0, kib = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.isChecked(row)) {
            ++count;
            kib += ResultTexts::kibFromSizeText(list.subItem(row, ResultTexts::SizeSubItem));
        }
    }
    return {count, kib};
}

TEST(SelectionTotals, FollowAddsChecksSelectAllAndRemovals)
{
    CheckableListModel list(QStringList(5, QString()));
    SelectionTotals totals(list);
    list.appendRows({resultRow(700 * 1024), resultRow(500 * 1024)});
    EXPECT_EQ(totals.countText(), QStringLiteral("2"));
    EXPECT_EQ(totals.sizeText(), QStringLiteral("1200 KB  [1 MB ]"));

    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int rows = list.rowCount();
        switch (random() % 6) {
        case 0:
            list.appendRows(
                {resultRow(random() % 5'000'000, random() % 2), resultRow(random() % 3000)});
            break;
        case 1:
        case 2:
            if (rows > 0)
                list.setChecked(int(random() % rows), random() % 2);
            break;
        case 3:
            if (rows > 0)
                list.removeRowAt(int(random() % rows));
            break;
        case 4:
            if (random() % 10 == 0)
                list.setAllChecked(random() % 2);
            break;
        case 5:
            if (random() % 50 == 0)
                list.clear();
            break;
        }
        const auto [count, kib] = fullPass(list);
        ASSERT_EQ(totals.checkedCount(), count) << "step " << step;
        ASSERT_EQ(totals.checkedKiB(), kib) << "step " << step;
    }
}

} // namespace
