/*
 * Checks the texts that show sizes and counts, and checks running selection totals against a full
 * recount. The text tests pin the default locale, since the unit names and the decimal sign follow
 * it. The totals test builds its SelectionTotals on a still empty list and then only changes the
 * list, first by hand and then at random. Nothing in the test passes a change on to the totals, so
 * they must pick up each one from the list themselves.
 */
#include "workflows/ResultTexts.h"
#include "engine/results/EntryTexts.h"
#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "workflows/SelectionTotals.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <random>

namespace {

// Every size a person reads is the locale's size in binary units (here the C locale's),
// with the exact bytes for a tooltip.
TEST(ResultTexts, SizeTextIsTheLocalesBinarySize)
{
    QLocale::setDefault(QLocale::c());
    // The default locale belongs to the whole process: without this guard, later tests would
    // format in the C locale.
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    // The rows sit around the unit steps: 1023 stays in bytes, and 1'047'552 is 1023 * 1024, so
    // still KiB. 5'000'000'001 / 2^30 is about 4.66 and rounds to 4.7 GiB.
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 bytes"},
                 {1023, "1023 bytes"},
                 {1024, "1.0 KiB"},
                 {1536, "1.5 KiB"},
                 {1'047'552, "1023.0 KiB"},
                 {73289LL * 1024, "71.6 MiB"},
                 {3 * 1024LL * 1024 * 1024, "3.0 GiB"},
                 {5'000'000'001LL, "4.7 GiB"},
                 {5LL << 40, "5.0 TiB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EntryTexts::sizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(EntryTexts::exactSizeText(c.bytes), QStringLiteral("%1 bytes").arg(c.bytes));
    }
}

TEST(ResultTexts, DeleteTextsTellSizesInBinaryUnits)
{
    QLocale::setDefault(QLocale::c());
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    // The size here is in bytes: 78 * 1024 bytes are 78 KiB.
    EXPECT_EQ(ResultTexts::partText(1, 2, 78 * 1024),
              QStringLiteral("1 folder and 2 files, 78.0 KiB"));
    // Both sizes here are in KiB, unlike partText's: 3 gives 3.0 KiB, and 22 * 1024 gives 22.0
    // MiB.
    EXPECT_EQ(ResultTexts::deleteCompletedText(3, 22 * 1024),
              QStringLiteral("Delete completed: 3.0 KiB freed, 22.0 MiB moved to the trash."));
    EXPECT_EQ(ResultTexts::deleteCompletedText(0, 0),
              QStringLiteral("Delete completed: nothing removed."));
    EXPECT_EQ(ResultTexts::selectedCountText(0), QStringLiteral("0"));
}

// Files of these sizes added to the list, checked or not.
void addFiles(ResultListModel& list, const QList<std::pair<qint64, bool>>& files)
{
    // Each match refers to its folder by an index into the list's own table, so the root is added
    // there and the table handed along.
    const std::shared_ptr<FolderTable> folders = list.folders();
    const FolderTable::Index root = folders->addRoot("/", {});
    std::vector<ScanReport> matches;
    for (const auto& [bytes, checked] : files) {
        FoundEntry entry;
        entry.folder = root;
        entry.name = "f";
        entry.kind = EntryKind::File;
        entry.size = bytes;
        entry.modifiedSeconds = 0;
        matches.push_back({false, entry, QStringLiteral("*.tmp"), folders});
    }
    // Taken before the append: the new rows follow the old ones, so file i becomes row first + i.
    const int first = list.rowCount();
    list.appendMatches(matches);
    for (int i = 0; i < files.size(); ++i)
        list.setChecked(first + i, files[i].second);
}

// What a pass over every row gives: the reference the running totals must match.
std::pair<qint64, qint64> fullPass(const ResultListModel& list)
{
    qint64 count = 0, bytes = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.isChecked(row)) {
            ++count;
            bytes += list.sizeOf(row);
        }
    }
    return {count, bytes};
}

TEST(SelectionTotals, FollowAddsChecksSelectAllAndRemovals)
{
    // Five columns, which is why the random sort below draws its column from 0 to 4.
    ResultListModel list(QStringList(5, QString()));
    SelectionTotals totals(list);
    addFiles(list, {{700 * 1024, true}, {500 * 1024, true}});
    EXPECT_EQ(totals.countText(), QStringLiteral("2"));
    EXPECT_EQ(totals.checkedBytes(), 1200 * 1024);
    // The two checked files add one byte each; the unchecked one must add nothing.
    addFiles(list, {{1, true}, {1, true}, {1, false}});
    EXPECT_EQ(totals.checkedBytes(), 1200 * 1024 + 2);

    // A fixed seed repeats the same draws on each run, so a failing step number can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int rows = list.rowCount();
        switch (random() % 6) {
        case 0:
            addFiles(list, {{random() % 5'000'000, random() % 2}, {random() % 3000, true}});
            break;
        case 1:
        case 2:
            // An empty list would make the modulo divide by zero.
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
            // Clearing comes up in about one step of 300, so the list has time to grow between two
            // clears.
            if (random() % 50 == 0)
                list.clear();
            else if (random() % 10 == 0)
                list.sort(int(random() % 5),
                          random() % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
            break;
        }
        const auto [count, bytes] = fullPass(list);
        // ASSERT stops at the first step that differs, the one whose change was missed; later
        // steps would only repeat the error.
        ASSERT_EQ(totals.checkedCount(), count) << "step " << step;
        ASSERT_EQ(totals.checkedBytes(), bytes) << "step " << step;
    }
}

} // namespace
