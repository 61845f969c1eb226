// The undo record written as a clean goes: the last clean's record stays until this one moves
// something, then each entry is appended whole, and a move that did not happen is taken back.
#include "engine/clean/UndoJournal.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class UndoJournalTest : public DataFolderTest {
protected:
    const QString m_undo = QStringLiteral("lastcleantrash");
};

const TrashedEntry first{"/t/Trash", "a.tmp", "/home/ann/a.tmp"};
const TrashedEntry second{"/t/Trash", "b.tmp", "/home/ann/two\nlines/caf\xe9.tmp"};
const TrashedEntry third{"/m/.Trash-1000", "c.tmp", "/m/c.tmp"};

TEST_F(UndoJournalTest, TheFirstEntryReplacesTheLastRecordAndTheRestAreAppended)
{
    writeDataFile(m_undo, UndoJournal::encode(third));
    {
        const UndoJournal nothingMoved(m_undo);
    }
    EXPECT_EQ(readDataFile(m_undo), UndoJournal::encode(third)) << "a clean that moved nothing";

    {
        // Synced every other entry, as every 256 in a clean.
        UndoJournal journal(m_undo, 2);
        ASSERT_EQ(journal.add(first), QString());
        EXPECT_EQ(readDataFile(m_undo), UndoJournal::encode(first)) << "written before it moves";
        ASSERT_EQ(journal.add(second), QString());
        ASSERT_EQ(journal.add(third), QString());
        journal.takeBack();
        ASSERT_EQ(journal.add(first), QString());
    }
    EXPECT_EQ(UndoJournal::decode(readDataFile(m_undo)),
              (QList<TrashedEntry>{first, second, first}));
}

TEST_F(UndoJournalTest, OnlyWholeEntriesAreRead)
{
    const QByteArray whole = UndoJournal::encode(first) + UndoJournal::encode(second);
    const struct {
        QByteArray bytes;
        qsizetype entries;
    } cases[] = {
        {whole, 2},
        {whole + QByteArray("/t/Trash\0c.tmp\0/home/c.tmp", 26), 2}, // a last write cut short
        {whole.chopped(1), 1},
        {QByteArray(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UndoJournal::decode(c.bytes).size(), c.entries) << c.bytes.size();
}

} // namespace
