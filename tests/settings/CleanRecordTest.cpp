// The one record of a clean: the freed and moved split in config.ini and the history, read
// back and alongside the forms older versions wrote; and the undo record's exact bytes.
#include "settings/CleanRecord.h"

#include "engine/clean/CleanUndo.h"
#include "engine/clean/UndoJournal.h"
#include "settings/CleanTotalsText.h"
#include "settings/ConfigFile.h"
#include "settings/ScanHistory.h"
#include "settings/StoredTotals.h"
#include "tests/support/TestEnvironment.h"

#include <QLocale>
#include <QScopeGuard>

#include <string>
#include <utility>

namespace {

class CleanRecordTest : public DataFolderTest {
protected:
    const QString m_settings = QStringLiteral("config.ini");
    const QString m_undo = QStringLiteral("lastcleantrash");
};

// The history keeps the form older versions read; the text shown is made from its numbers.
TEST(CleanTotalsTextTest, SplitSaysWhatWasFreedAndWhatWasMoved)
{
    QLocale::setDefault(QLocale::c());
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const struct {
        qint64 freed, moved;
        const char* stored;
        const char* shown;
    } cases[] = {
        {0, 0, "nothing removed", "nothing removed"},
        {3, 0, "3 KB freed", "3.0 KiB freed"},
        {0, 22 * 1024, "22 MB moved to the trash", "22.0 MiB moved to the trash"},
        {1023, 1536, "1023 KB freed, 1.5 MB moved to the trash",
         "1023.0 KiB freed, 1.5 MiB moved to the trash"},
        {0, 50 * 1024 + 256, "50 MB moved to the trash", "50.3 MiB moved to the trash"},
        {5 * 1024 * 1024 + 512 * 1024, 0, "5.5 GB freed", "5.5 GiB freed"},
    };
    for (const auto& test : cases) {
        const QString stored = StoredTotals::splitText(test.freed, test.moved);
        EXPECT_EQ(stored.toStdString(), test.stored);
        EXPECT_EQ(CleanTotalsText::splitText(test.freed * 1024, test.moved * 1024).toStdString(),
                  test.shown);
        // A row is shown from what its stored text says, as near as that gives it.
        const QString row = QStringLiteral("[Quick Clean] ") + stored;
        const std::optional<StoredTotals::Split> parsed = StoredTotals::splitOf(stored);
        ASSERT_TRUE(parsed) << test.stored;
        EXPECT_EQ(CleanTotalsText::historyReportText(row),
                  QStringLiteral("[Quick Clean] ") +
                      CleanTotalsText::splitText(parsed->freedBytes, parsed->movedBytes));
    }
}

// Stored texts of other forms, older versions' totals among them, and what is shown for them.
TEST(CleanTotalsTextTest, StoredTextsShowTheirNumbersOrAsStored)
{
    QLocale::setDefault(QLocale::c());
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const struct {
        const char* stored;
        const char* shown;
    } reports[] = {
        {"[Quick Clean] 70 KB  [0 MB ]", "[Quick Clean] 70.0 KiB"},
        {"[Quick Clean]48213 KB  [47 MB ]", "[Quick Clean] 47.1 MiB"},
        {"[Deep Clean] 0  KB  [0 MB ]", "[Deep Clean] 0 bytes"},
        {"[Deep Clean]3 KB", "[Deep Clean]3 KB"},
        {"[Deep Clean] 2 KB moved to the trash, 3 KB freed",
         "[Deep Clean] 2 KB moved to the trash, 3 KB freed"},
        {"[Deep Clean] 3 KB freed, ", "[Deep Clean] 3 KB freed, "},
        {"3 KB freed", "3 KB freed"},
        {"", ""},
    };
    for (const auto& report : reports)
        EXPECT_EQ(CleanTotalsText::historyReportText(QString::fromLatin1(report.stored)),
                  QString::fromLatin1(report.shown));
    EXPECT_EQ(CleanTotalsText::storedSizeText(QStringLiteral("48213 KB  [47 MB ]")),
              QStringLiteral("47.1 MiB"));
    EXPECT_EQ(CleanTotalsText::storedSizeText(QStringLiteral("1.50 MB")),
              QStringLiteral("1.50 MB"));
}

TEST_F(CleanRecordTest, TheSplitIsRecordedAndReadBackBesideTheOldKeys)
{
    QList<HistoryRow> history;
    // The undo record was written as the entries moved: the record at the end leaves it be.
    const QByteArray undo("/t/Trash\0a.tmp\0/home/a.tmp\0", 26);
    writeDataFile(m_undo, undo);
    const CleanTally tally{3, 1, 2};
    EXPECT_EQ(CleanRecord::record(QStringLiteral("Quick Clean"), tally, history), QString());

    const ConfigFile status;
    // The keys older versions read keep their forms.
    EXPECT_EQ(status.ReadCleanedSize(m_settings), QStringLiteral("3 KB  [0 MB ]"));
    EXPECT_EQ(status.ReadProcessedCount(m_settings), QStringLiteral("3"));
    EXPECT_EQ(status.ReadCleanSplit(m_settings), CleanTotalsText::splitText(1 * 1024, 2 * 1024));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].report,
              QStringLiteral("[Quick Clean] 1 KB freed, 2 KB moved to the trash"));

    EXPECT_EQ(CleanRecord::record(QStringLiteral("Deep Clean"), {1, 4, 0}, history), QString());
    EXPECT_EQ(history[1].report, QStringLiteral("[Deep Clean] 4 KB freed"));
    EXPECT_EQ(readDataFile(m_undo), undo);
}

// The undo of the last clean says what it cannot bring back: what that clean freed for good.
TEST_F(CleanRecordTest, TheUndoIsToldWhatTheLastCleanFreedForGood)
{
    EXPECT_EQ(CleanRecord::notRestorableNote(), QString()); // no clean yet
    QList<HistoryRow> history;
    for (const auto& [tally, note] : {
             std::pair{CleanTally{2, 0, 8}, QString()},
             std::pair{CleanTally{3, 1536, 8},
                       QStringLiteral("The last clean deleted 1.5 MiB for good, which cannot be "
                                      "restored (caches always go for good: in the trash they "
                                      "would free nothing).")},
         }) {
        EXPECT_EQ(CleanRecord::record(QStringLiteral("Quick Clean"), tally, history), QString());
        EXPECT_EQ(CleanRecord::notRestorableNote(), note);
    }
    writeDataFile(m_settings, "[Overview]\r\nsize=3 KB  [0 MB ]\r\nmax=2\r\n");
    EXPECT_EQ(CleanRecord::notRestorableNote(), QString()); // an older version's clean
}

TEST_F(CleanRecordTest, FilesOfOlderVersionsReadAsBefore)
{
    writeDataFile(m_settings, "[Overview]\r\nsize=3 KB  [0 MB ]\r\nmax=2\r\n");
    writeDataFile(QStringLiteral("scanhistoryfile"),
                  "old|[Quick Clean]3 KB  [0 MB ]\r\nnew|[Quick Clean] 3 KB freed\r\n");
    const ConfigFile status;
    EXPECT_EQ(status.ReadCleanedSize(m_settings), QStringLiteral("3 KB  [0 MB ]"));
    EXPECT_EQ(status.ReadCleanSplit(m_settings), QString());
    QList<HistoryRow> history;
    ScanHistory().LoadHistory(QStringLiteral("scanhistoryfile"), history);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].report, QStringLiteral("[Quick Clean]3 KB  [0 MB ]"));
    EXPECT_EQ(history[1].report, QStringLiteral("[Quick Clean] 3 KB freed"));
}

TEST_F(CleanRecordTest, TheUndoRecordKeepsExactBytesAndOnlyWholeEntries)
{
    EXPECT_TRUE(CleanUndo::read(m_undo).isEmpty());
    const TrashedEntry notUtf8{"/home/ann/.local/share/Trash", "caf\xe9.tmp",
                               "/home/ann/two\nlines/caf\xe9.tmp"};
    {
        UndoJournal journal(m_undo);
        ASSERT_EQ(journal.add(notUtf8), QString());
    }
    EXPECT_EQ(readDataFile(m_undo),
              notUtf8.trashFolder + '\0' + notUtf8.storedName + '\0' + notUtf8.originalPath + '\0');
    // A cut entry (a file written only in part by something else) is not taken as a path.
    writeDataFile(m_undo, readDataFile(m_undo) + QByteArray("/t/Trash\0b.tmp\0/home/b.tmp", 26));
    EXPECT_EQ(CleanUndo::read(m_undo), QList<TrashedEntry>{notUtf8});
    // Nothing in the trash any more: nothing to restore, each entry named.
    EXPECT_FALSE(CleanUndo::canRestore(m_undo));
    const QList<CleanUndo::Result> results = CleanUndo::restore(m_undo);
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].restored);
    EXPECT_TRUE(CleanUndo::report(results).startsWith(
        QStringLiteral("Restored 0 of 1 entries of the last clean.\nNot restored:\n")));
}

} // namespace
