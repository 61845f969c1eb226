#include "settings/HistoryFileSync.h"

#include "platform/error/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString historyFile = u"scanhistoryfile"_s;

// The window's history list over a file that another process (a command-line clean)
// writes too; "others write" means the test writes the file as such a process would.
class HistoryFileSyncTest : public DataFolderTest {
protected:
    QStringList shownLines() const
    {
        QStringList lines;
        for (const HistoryRow& row : m_history)
            lines += row.time + u'|' + row.report;
        return lines;
    }

    void othersWrite(const QByteArray& bytes) const { writeDataFile(historyFile, bytes); }

    QList<HistoryRow> m_history;
    HistoryFileSync m_file{historyFile};
};

TEST_F(HistoryFileSyncTest, ASaveKeepsTheRowsOthersAddedAndAClearDropsOnlyWhatWasRead)
{
    othersWrite("t1|[Quick Clean]1 KB\r\nt2|[Deep Clean]2 KB\r\n");
    m_file.load(m_history);
    m_history += HistoryRow{u"t3"_s, u"[Quick Clean]3 KB"_s}; // the window's own clean
    othersWrite("t1|[Quick Clean]1 KB\r\nt2|[Deep Clean]2 KB\r\nt4|[Quick Clean]4 KB\r\n");

    m_file.save(30, m_history);
    EXPECT_EQ(readDataFile(historyFile), "t1|[Quick Clean]1 KB\r\nt2|[Deep Clean]2 KB\r\n"
                                         "t3|[Quick Clean]3 KB\r\nt4|[Quick Clean]4 KB\r\n");

    // The user clears what the list shows; then another clean records a row.
    m_history.clear();
    othersWrite(readDataFile(historyFile) + "t5|[Deep Clean]5 KB\r\n");
    m_file.save(30, m_history);
    EXPECT_EQ(readDataFile(historyFile), "t5|[Deep Clean]5 KB\r\n");
}

TEST_F(HistoryFileSyncTest, NewRowsAreAppendedOnceInFileOrderAndTheLimitComesLast)
{
    othersWrite("same|[Quick Clean]1 KB\r\n");
    m_file.load(m_history);
    // Two cleans in one second with the same size make one line twice.
    othersWrite("same|[Quick Clean]1 KB\r\nsame|[Quick Clean]1 KB\r\nlater|[Deep Clean]2 KB\r\n");
    EXPECT_EQ(m_file.takeNewRows(m_history), 2);
    EXPECT_EQ(m_file.takeNewRows(m_history), 0);
    EXPECT_EQ(shownLines(), (QStringList{u"same|[Quick Clean]1 KB"_s, u"same|[Quick Clean]1 KB"_s,
                                         u"later|[Deep Clean]2 KB"_s}));

    othersWrite("later|[Deep Clean]2 KB\r\nnewest|[Quick Clean]3 KB\r\n");
    m_file.save(2, m_history);
    EXPECT_EQ(readDataFile(historyFile), "later|[Deep Clean]2 KB\r\nnewest|[Quick Clean]3 KB\r\n");
    // A save tells the window's own rows from new ones: nothing comes back twice.
    EXPECT_EQ(m_file.takeNewRows(m_history), 0);
    EXPECT_EQ(m_history.size(), 4);
}

TEST_F(HistoryFileSyncTest, AnUnreadableFileIsNamedAndLeavesTheListAsItWas)
{
    othersWrite("t1|[Quick Clean]1 KB\r\n");
    m_file.load(m_history);
    QFile::remove(dataFile(historyFile));
    QDir(m_dataFolder).mkdir(historyFile);
    try {
        m_file.takeNewRows(m_history);
        ADD_FAILURE() << "the folder was read as a file";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(dataFile(historyFile)))
            << error.message().toStdString();
    }
    EXPECT_EQ(shownLines(), QStringList{u"t1|[Quick Clean]1 KB"_s});
}

} // namespace
