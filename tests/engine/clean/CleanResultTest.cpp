// What one removal of a clean counts, whether it is recorded and what the user is told: the
// same for the window's delete and the command line's clean, which both hand it their
// outcomes from the last listed entry to the first.
#include "engine/clean/CleanResult.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A clean whose entries lie in /home.
CleanResult cleanInHome(CleanKind kind)
{
    auto folders = std::make_shared<FolderTable>();
    folders->addRoot("/home/", {});
    return CleanResult(kind, folders, [](const QByteArray& path) { return QFile::decodeName(path); });
}

FoundEntry inHome(const QByteArray& name)
{
    FoundEntry entry;
    entry.name = name;
    return entry;
}

RemovalOutcome stayed(const char* why)
{
    return {false, QString::fromUtf8(why)};
}

RemovalOutcome freed()
{
    return {true, {}};
}

// A clean records unless every entry it tried stayed.
TEST(CleanResultTest, ItIsRecordedUnlessEveryEntryStayed)
{
    const struct {
        int removed;
        int failed;
        bool recorded;
    } cases[] = {{3, 0, true}, {3, 2, true}, {0, 0, true}, {0, 2, false}};
    for (const auto& c : cases) {
        CleanResult result = cleanInHome(CleanKind::Quick);
        for (int i = 0; i < c.removed; ++i)
            result.count(freed(), 10, inHome("y"));
        for (int i = 0; i < c.failed; ++i)
            result.count(stayed("Permission denied"), 10, inHome("x"));
        int records = 0;
        const CleanResult::Ending ending = result.end([&](const QString&, const CleanTally&) {
            ++records;
            return QString();
        });
        EXPECT_EQ(ending.recorded, c.recorded)
            << c.removed << " removed, " << c.failed << " failed";
        EXPECT_EQ(records, c.recorded ? 1 : 0);
    }
}

TEST(CleanResultTest, RealSizesAreTalliedAsFreedOrMovedAndStayedEntriesNamedInListOrder)
{
    CleanResult result = cleanInHome(CleanKind::Deep);
    const TrashedEntry trashed{"/t/Trash", "c.tmp", "/home/c.tmp"};
    // As a removal hands them over: the last listed entry first.
    result.count(RemovalOutcome::intoTrash(trashed), 3000, inHome("c"));
    result.count(stayed("Busy"), 99, inHome("b"));
    result.count(freed(), 1, inHome("a1"));
    result.count(stayed("Busy"), 99, inHome("a"));
    // A file inside a folder moved to the trash went with it: moved, without an entry of its own.
    RemovalOutcome withItsFolder(true, {});
    withItsFolder.toTrash = true;
    result.count(withItsFolder, 1024, inHome("d"));

    EXPECT_EQ(result.tally().count, 3);
    EXPECT_EQ(result.tally().freedKiB, 1);     // 1 byte takes a whole KiB
    EXPECT_EQ(result.tally().movedKiB, 3 + 1); // 3000 bytes are 3 KiB
    EXPECT_EQ(result.removedBytes(), 3000 + 1 + 1024);

    QString recordedKind;
    const CleanResult::Ending ending =
        result.end([&](const QString& kind, const CleanTally& tally) {
            recordedKind = kind;
            EXPECT_EQ(tally.kib(), 5);
            return QStringLiteral("config.ini: Permission denied");
        });
    EXPECT_EQ(recordedKind, QStringLiteral("Deep Clean"));
    EXPECT_EQ(ending.recordError, QStringLiteral("config.ini: Permission denied"));
    const QString report = ending.report;
    EXPECT_TRUE(report.contains(QStringLiteral("2 files could not be removed.")))
        << report.toStdString();
    EXPECT_LT(report.indexOf(QStringLiteral("  /home/a\n")),
              report.indexOf(QStringLiteral("  /home/b")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("config.ini: Permission denied")))
        << report.toStdString();
}

} // namespace
