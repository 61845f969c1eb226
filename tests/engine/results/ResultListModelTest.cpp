#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/CostlyCaches.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/models/ItemRoles.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const QStringList Columns{QStringLiteral("Name"), QStringLiteral("Scan type"),
                          QStringLiteral("File size"), QStringLiteral("Date modified"),
                          QStringLiteral("File path")};

// How a delete reaches the row's entry again.
ScannedEntry scannedEntry(const ResultListModel& list, int row)
{
    const FoundEntry entry = list.entries().at(row);
    return list.folders()->scannedEntry(entry.folder, entry.name, entry.identity);
}

// Entries as a walk reports them, their folders in the list's own table.
void add(ResultListModel& list, FolderTable::Index folder, const QByteArray& name, EntryKind kind,
         qint64 size, std::optional<qint64> modified, const char* type, bool costly = false)
{
    static quint64 inode = 100;
    FoundEntry entry;
    entry.costlyToFetch = costly;
    entry.folder = folder;
    entry.name = name;
    entry.identity = {7, ++inode};
    entry.kind = kind;
    entry.size = size;
    entry.modifiedSeconds = modified;
    list.appendMatches({{false, entry, QString::fromLatin1(type), list.folders()}});
}

QStringList captions(const ResultListModel& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts += list.caption(row);
    return texts;
}

TEST(ResultListModel, ARowShowsItsTypedEntryAsTextsAndKeepsItsRealSize)
{
    ResultListModel list(Columns);
    const auto folders = list.folders();
    const FolderTable::Index root = folders->addRoot("/r/", {7, 1});
    const FolderTable::Index sub = folders->addFolder(root, "sub", {7, 2});
    const QDateTime written(QDate(2024, 3, 5), QTime(10, 15, 31));
    add(list, sub, "a.tmp", EntryKind::File, 1025, written.toSecsSinceEpoch(), "*.tmp");
    add(list, root, "cache.tmp", EntryKind::Folder, 450 * 1024, written.toSecsSinceEpoch(),
        "*.tmp");
    add(list, root, "gone.tmp", EntryKind::Gone, 0, std::nullopt, "*.tmp");
    add(list, sub, "big\xff.part", EntryKind::File, (5LL << 30) + 1, written.toSecsSinceEpoch(),
        "*.part");
    const QString noDate = RegionalFormat::shortDate(QDate(1899, 12, 29));

    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.caption(0), QStringLiteral("a.tmp"));
    EXPECT_EQ(list.subItems(0), (QStringList{QStringLiteral("*.tmp"), QStringLiteral("1.0 KiB"),
                                             RegionalFormat::shortDate(written.date()) + u' ' +
                                                 RegionalFormat::longTime(QTime(10, 15, 30)),
                                             QStringLiteral("/r/sub/a.tmp")}));
    EXPECT_EQ(list.data(list.index(0, 2)).toString(), QStringLiteral("1.0 KiB"));
    EXPECT_EQ(list.data(list.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(list.sizeOf(0), 1025); // not the 2048 bytes its text stands for
    // A folder row tells all it holds, its own date and that it is a folder.
    EXPECT_EQ(list.subItems(1), (QStringList{QStringLiteral("*.tmp"), QStringLiteral("450.0 KiB"),
                                             RegionalFormat::shortDate(written.date()) + u' ' +
                                                 RegionalFormat::longTime(QTime(10, 15, 30)),
                                             QStringLiteral("/r/cache.tmp")}));
    EXPECT_TRUE(list.data(list.index(1, 0), ItemRoles::IsFolderRole).toBool());
    EXPECT_FALSE(list.data(list.index(0, 0), ItemRoles::IsFolderRole).toBool());
    EXPECT_EQ(list.data(list.index(1, 0), Qt::AccessibleTextRole).toString(),
              QStringLiteral("cache.tmp, folder"));
    EXPECT_EQ(list.subItem(2, 2), noDate);
    EXPECT_EQ(list.subItem(3, 1), QStringLiteral("5.0 GiB"));
    EXPECT_EQ(list.sizeOf(3), (5LL << 30) + 1);

    // The path a delete takes is the entry's own bytes, whatever the text shows.
    const ScannedEntry odd = scannedEntry(list, 3);
    EXPECT_EQ(odd.path, QByteArray("/r/sub/big\xff.part"));
    EXPECT_EQ(odd.rootLength, 3);
    EXPECT_EQ(odd.folder, (EntryIdentity{7, 2}));
    EXPECT_EQ(odd.entry, list.entries().identity(3));
    EXPECT_EQ(list.pathText(3), QFile::decodeName(odd.path));

    // A caption edited in place only shows.
    EXPECT_TRUE(list.setData(list.index(0, 0), QStringLiteral("edited"), Qt::EditRole));
    EXPECT_EQ(list.caption(0), QStringLiteral("edited"));
    EXPECT_EQ(scannedEntry(list, 0).path, QByteArray("/r/sub/a.tmp"));
}

// A cache costly to fetch again comes unticked, and every cell of its row says why; the user
// may tick it all the same.
TEST(ResultListModel, ACostlyCacheComesUntickedAndItsRowSaysWhy)
{
    ResultListModel list(Columns);
    const auto folders = list.folders();
    const FolderTable::Index cache = folders->addRoot("/h/.cache/", {7, 1});
    add(list, cache, "huggingface", EntryKind::Folder, 5LL << 30, 0, "[cache homes]", true);
    add(list, cache, "pip", EntryKind::Folder, 4096, 0, "[cache homes]");

    EXPECT_FALSE(list.isChecked(0));
    EXPECT_TRUE(list.isChecked(1));
    EXPECT_EQ(list.checkedCount(), 1);
    for (int column = 0; column < list.columnCount(); ++column) {
        if (column == ResultListModel::SizeColumn)
            continue; // its tip begins with the exact bytes
        EXPECT_EQ(list.data(list.index(0, column), Qt::ToolTipRole).toString(),
                  CostlyCaches::reason())
            << column;
        EXPECT_FALSE(list.data(list.index(1, column), Qt::ToolTipRole).isValid()) << column;
    }
    EXPECT_TRUE(list.data(list.index(0, ResultListModel::SizeColumn), Qt::ToolTipRole)
                    .toString()
                    .endsWith(u'\n' + CostlyCaches::reason()));
    EXPECT_EQ(list.data(list.index(0, 0), Qt::AccessibleDescriptionRole).toString(),
              CostlyCaches::reason());
    EXPECT_TRUE(list.setData(list.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(list.checkedCount(), 2);
}

// A list whose columns each sort differently from the order its rows came in, and from the
// order of their texts: "2 KB" < "10 KB" < "100 KB" as numbers, a date beside "no date". The
// row "old.tmp" is unticked.
void addSortCases(ResultListModel& list)
{
    const auto folders = list.folders();
    const FolderTable::Index root = folders->addRoot("/r/", {7, 1});
    const FolderTable::Index b = folders->addFolder(root, "b", {7, 2});
    const FolderTable::Index bc = folders->addFolder(root, "b-c", {7, 3});
    add(list, b, "x.tmp", EntryKind::File, 10240, 1'500'000'000, "*.tmp");
    add(list, root, "z.bak", EntryKind::File, 2048, 1'000'000'000, "*.bak");
    add(list, bc, "m~", EntryKind::File, 102400, 1'200'000'000, "*~");
    add(list, root, "cache.tmp", EntryKind::Folder, 0, 1'300'000'000, "*.tmp");
    add(list, b, "old.tmp", EntryKind::File, 2048, 5, "*.tmp"); // 1970: shown as no date
    list.setChecked(4, false);
}

// Sorted at once or on another thread, the rows come in the same order.
TEST(ResultListModel, SortsByEachColumnStablyKeepingMarksAndEntries)
{
    const struct {
        int column;
        Qt::SortOrder order;
        std::vector<const char*> names;
    } cases[] = {
        {0, Qt::AscendingOrder, {"cache.tmp", "m~", "old.tmp", "x.tmp", "z.bak"}},
        {0, Qt::DescendingOrder, {"z.bak", "x.tmp", "old.tmp", "m~", "cache.tmp"}},
        {1, Qt::AscendingOrder, {"z.bak", "x.tmp", "cache.tmp", "old.tmp", "m~"}},
        {1, Qt::DescendingOrder, {"m~", "x.tmp", "cache.tmp", "old.tmp", "z.bak"}},
        {2, Qt::AscendingOrder, {"cache.tmp", "z.bak", "old.tmp", "x.tmp", "m~"}},
        {2, Qt::DescendingOrder, {"m~", "x.tmp", "z.bak", "old.tmp", "cache.tmp"}},
        {3, Qt::AscendingOrder, {"cache.tmp", "old.tmp", "z.bak", "m~", "x.tmp"}},
        {3, Qt::DescendingOrder, {"x.tmp", "m~", "z.bak", "cache.tmp", "old.tmp"}},
        // Folder by folder: /r/, then /r/b-c/ ("b-c/" before "b/"), then /r/b/.
        {4, Qt::AscendingOrder, {"cache.tmp", "z.bak", "m~", "old.tmp", "x.tmp"}},
        {4, Qt::DescendingOrder, {"x.tmp", "old.tmp", "m~", "z.bak", "cache.tmp"}},
    };
    for (const auto& c : cases) {
        for (const bool inBackground : {false, true}) {
            SCOPED_TRACE(std::to_string(c.column) +
                         (c.order == Qt::AscendingOrder ? " up" : " down") +
                         (inBackground ? " in the background" : " at once"));
            ResultListModel list(Columns);
            addSortCases(list);
            QList<ScannedEntry> before;
            for (int row = 0; row < list.rowCount(); ++row)
                before += scannedEntry(list, row);
            QSignalSpy layout(&list, &QAbstractItemModel::layoutChanged);

            if (inBackground) {
                list.sortInBackground(c.column, c.order);
                EXPECT_EQ(captions(list).first(), QStringLiteral("x.tmp")); // not sorted yet
                ASSERT_TRUE(layout.wait());
            } else {
                list.sort(c.column, c.order);
            }

            EXPECT_EQ(layout.count(), 1);
            QStringList expected;
            for (const char* name : c.names)
                expected += QString::fromLatin1(name);
            EXPECT_EQ(captions(list), expected);
            for (int row = 0; row < list.rowCount(); ++row) {
                EXPECT_EQ(list.isChecked(row), list.caption(row) != u"old.tmp") << row;
                const ScannedEntry entry = scannedEntry(list, row);
                EXPECT_TRUE(entry.path.endsWith(list.caption(row).toUtf8())) << row;
                const auto was =
                    std::find_if(before.begin(), before.end(),
                                 [&](const ScannedEntry& e) { return e.path == entry.path; });
                ASSERT_NE(was, before.end());
                EXPECT_EQ(was->entry, entry.entry);
                EXPECT_EQ(was->folder, entry.folder);
            }
        }
    }
}

// A sort in the background is taken only onto the rows it sorted: rows appended meanwhile
// stay below them; rows taken out, or a delete about to start, drop it; a newer sort
// replaces it (taken first, the replaced one would show its order).
TEST(ResultListModel, ABackgroundSortIsDroppedWhenTheRowsChangedMeanwhile)
{
    const QStringList byPath{QStringLiteral("cache.tmp"), QStringLiteral("z.bak"),
                             QStringLiteral("m~"), QStringLiteral("old.tmp"),
                             QStringLiteral("x.tmp")};
    const QStringList asCame{QStringLiteral("x.tmp"), QStringLiteral("z.bak"), QStringLiteral("m~"),
                             QStringLiteral("cache.tmp"), QStringLiteral("old.tmp")};
    const struct {
        const char* change;
        std::function<void(ResultListModel&)> make;
        bool dropped;
        QStringList expected;
    } cases[] = {
        {"appended",
         [](ResultListModel& list) {
             add(list, list.folders()->addRoot("/s/", {7, 9}), "a.new", EntryKind::File, 1, 1,
                 "*.new");
         },
         false, byPath + QStringList{QStringLiteral("a.new")}},
        {"taken out", [](ResultListModel& list) { list.removeRowAt(4); }, true, asCame.first(4)},
        {"held for a delete", [](ResultListModel& list) { list.dropPendingSort(); }, true, asCame},
        // The sort by names reads them where the list keeps them: they outlive the clear.
        {"cleared", [](ResultListModel& list) { list.clear(); }, true, {}},
        {"sorted again",
         [](ResultListModel& list) { list.sortInBackground(ResultListModel::NameColumn); }, false,
         QStringList{QStringLiteral("cache.tmp"), QStringLiteral("m~"), QStringLiteral("old.tmp"),
                     QStringLiteral("x.tmp"), QStringLiteral("z.bak")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ResultListModel list(Columns);
        addSortCases(list);
        QSignalSpy layout(&list, &QAbstractItemModel::layoutChanged);
        QSignalSpy dropped(&list, &ResultListModel::sortDropped);

        list.sortInBackground(ResultListModel::PathColumn);
        // Before the event loop turns: the thread's result cannot have been taken yet.
        c.make(list);
        if (c.dropped) {
            ASSERT_TRUE(dropped.wait());
            EXPECT_EQ(layout.count(), 0);
        } else {
            ASSERT_TRUE(layout.wait());
            EXPECT_EQ(layout.count(), 1);
            EXPECT_EQ(dropped.count(), 0);
        }
        EXPECT_EQ(captions(list), c.expected);
    }
}

// The folder table goes with the rows on a clear, unless a scan still fills it.
TEST(ResultListModel, AClearKeepsTheFolderTableOnlyWhileAScanHoldsIt)
{
    ResultListModel list(Columns);
    std::shared_ptr<FolderTable> scanning = list.folders();
    add(list, scanning->addRoot("/r/", {7, 1}), "a.tmp", EntryKind::File, 1, 1, "*.tmp");
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.folders(), scanning);

    // A match reported into another table than the list's is passed by.
    std::shared_ptr<FolderTable> other = std::make_shared<FolderTable>();
    list.appendMatches({{false, {}, QStringLiteral("*.tmp"), other}});
    EXPECT_EQ(list.rowCount(), 0);

    scanning.reset();
    list.clear();
    EXPECT_EQ(list.folders()->count(), 0);
}

} // namespace
