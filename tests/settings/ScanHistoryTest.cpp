/*
 * Checks that history rows, pairs of a time and a report, go to a text file of "time|report" lines
 * and come back unchanged. A fixture supplies a writer with a fixed clock and helpers that build
 * the same numbered rows as a list and as file bytes. The tests compare the raw bytes of the file,
 * because parsed rows would not show a changed line end, encoding or byte-order mark. Where bytes
 * have to survive, a load fills the list first and a save then writes that list to the same file.
 */
#include "settings/ScanHistory.h"
#include "platform/desktop/RegionalFormat.h"
#include "platform/error/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

const QString historyFile = u"scanhistoryfile"_s;

// addRows and fileFor describe the same numbered rows, one as a list and one as saved bytes, so a
// change to the text of one has to be made in the other.
class ScanHistoryTest : public DataFolderTest {
protected:
    static void addRows(QList<HistoryRow>& history, int from, int to)
    {
        for (int n = from; n <= to; ++n)
            history += HistoryRow{u"stamp %1"_s.arg(n), u"[Quick Clean]%1 KB"_s.arg(n)};
    }

    static QStringList rowTexts(const QList<HistoryRow>& history)
    {
        QStringList texts;
        for (const HistoryRow& row : history)
            texts += row.time + u" / " + row.report;
        return texts;
    }

    // The file that a save of the rows from..to has to give, both ends included: fileFor(2, 3) is
    // "stamp 2|[Quick Clean]2 KB" and "stamp 3|[Quick Clean]3 KB", each ended by CR LF.
    QByteArray fileFor(int from, int to) const
    {
        QByteArray bytes;
        for (int n = from; n <= to; ++n)
            bytes += "stamp " + QByteArray::number(n) + "|[Quick Clean]" + QByteArray::number(n) +
                     " KB\r\n";
        return bytes;
    }

    const QDateTime m_now{QDate(2024, 3, 10), QTime(9, 5, 7)};
    // The writer asks this lambda for the time, so a stamped row can be compared with m_now
    // exactly, whatever the real clock says.
    const ScanHistory m_writer{[this] { return m_now; }};
};

TEST_F(ScanHistoryTest, AddsAStampedRowOnlyWithBothTexts)
{
    QList<HistoryRow> history;
    // With either text empty no row is made at all, not even one that has just a stamp.
    m_writer.AddHistoryRow(u"Quick Clean"_s, QString(), history);
    m_writer.AddHistoryRow(QString(), u"12 KB"_s, history);
    EXPECT_TRUE(history.isEmpty());

    m_writer.AddHistoryRow(u"Deep Clean"_s, u"1.5 MB"_s, history);
    ASSERT_EQ(history.size(), 1);
    // The date and time follow the regional settings, so the expected text is built with the same
    // functions; a fixed literal would fail under another locale.
    EXPECT_EQ(history[0].time, RegionalFormat::shortDate(m_now.date()) + u' ' +
                                   RegionalFormat::longTime(m_now.time()));
    EXPECT_EQ(history[0].report, u"[Deep Clean]1.5 MB"_s);
}

TEST_F(ScanHistoryTest, SavesTheNewestRowsUpToTheLimit)
{
    QList<HistoryRow> history;
    addRows(history, 1, 45);
    // The limit counts from the back of the list, where the newest rows are: of 45 rows, a limit
    // of 30 drops the first 15 and keeps 16 to 45. A limit above the row count keeps them all, and
    // zero or less leaves an empty file. INT_MIN is included because negating it, or subtracting
    // it from 45, overflows an int.
    const struct {
        int limit;
        QByteArray file;
    } cases[] = {
        {30, fileFor(16, 45)}, {45, fileFor(1, 45)}, {100, fileFor(1, 45)},
        {0, QByteArray()},     {-5, QByteArray()},   {INT_MIN, QByteArray()},
    };
    for (const auto& c : cases) {
        // Without old contents in place, the empty results could not be told from a save that
        // wrote nothing.
        writeDataFile(historyFile, "old contents\r\n");
        m_writer.SaveHistory(c.limit, historyFile, history);
        EXPECT_EQ(readDataFile(historyFile), c.file) << "limit " << c.limit;
    }
}

TEST_F(ScanHistoryTest, LoadReadsBackWhatWasSaved)
{
    QList<HistoryRow> saved;
    addRows(saved, 1, 3);
    saved += HistoryRow{u"10/03/2024 09:05:07"_s, u"[Deep Clean]caf\u00E9 KB"_s};
    m_writer.SaveHistory(30, historyFile, saved);

    QList<HistoryRow> loaded;
    addRows(loaded, 7, 8); // replaced by the file's rows
    m_writer.LoadHistory(historyFile, loaded);
    EXPECT_EQ(rowTexts(loaded), rowTexts(saved));
}

TEST_F(ScanHistoryTest, LoadKeepsTheListWithoutAFileAndTakesTwoParts)
{
    QList<HistoryRow> history;
    addRows(history, 1, 2);
    m_writer.LoadHistory(historyFile, history);
    EXPECT_EQ(history.size(), 2);

    // The middle line has no bar, yet it is not skipped: it becomes a row with the whole line as
    // its time and an empty report.
    writeDataFile(historyFile, "a|[Quick Clean]1 KB\r\nno bar\r\nb|c|d\r\n");
    m_writer.LoadHistory(historyFile, history);
    // A further "|" stays in the report, so the line is written back whole.
    EXPECT_EQ(rowTexts(history),
              (QStringList{u"a / [Quick Clean]1 KB"_s, u"no bar / "_s, u"b / c|d"_s}));
}

// The bytes of a literal, NULs included.
template <qsizetype Size> QByteArray bytes(const char (&text)[Size])
{
    // Size counts the literal's closing NUL, which is taken off here. The length is passed because
    // a QByteArray made from the pointer alone would end at the first NUL inside the text.
    return QByteArray(text, Size - 1);
}

// A hand-edited history file is written back byte for byte by a load and a save.
TEST_F(ScanHistoryTest, LoadAndSaveKeepEveryByte)
{
    const QString rows = u"10/03/2024 09:05:07|[Quick Clean]caf\u00E9 KB\r\n"
                         u"11/03/2024 10:00:00|[Deep Clean]2 KB\r\n"_s;
    // Without the mark the bytes start straight with the text, so those UTF-16 cases give the load
    // nothing at the front to tell the encoding by.
    auto encoded = [&](QStringConverter::Encoding encoding, bool mark) {
        return QByteArray(QStringEncoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                                        : QStringConverter::Flag::Default)(rows));
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"two bars", "10|03|2024 09:05:07|[Quick Clean]1 KB\r\na|b|c\r\n"},
        {"NUL in a line", bytes("a|[Quick Clean]1\0 KB\r\nb|[Deep Clean]2 KB\r\n")},
        {"Latin-1", "a|[Quick Clean]caf\xE9\r\nb|x\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + rows.toUtf8()},
        {"UTF-16 LE mark", encoded(QStringConverter::Utf16LE, true)},
        {"UTF-16 BE mark", encoded(QStringConverter::Utf16BE, true)},
        {"UTF-16 LE", encoded(QStringConverter::Utf16LE, false)},
        {"UTF-16 BE", encoded(QStringConverter::Utf16BE, false)},
        {"CR, LF and CR LF mixed", "a|1\rb|2\nc|3\r\nd|4"},
        // U+FEFF is a character of a row wherever it stands; only the file's first bytes
        // can be a byte-order mark.
        {"U+FEFF in rows", "a|1\r\n\xEF\xBB\xBF"
                           "b|2\r\nc|\xEF\xBB\xBF"
                           "3\r\n"},
        {"U+FEFF after a mark", "\xEF\xBB\xBF\xEF\xBB\xBF"
                                "a|1\r\nb|\xEF\xBB\xBF\xEF\xBB\xBF"
                                "2\r\n"},
        {"U+FEFF in UTF-16 rows",
         encoded(QStringConverter::Utf16LE, true) + encoded(QStringConverter::Utf16LE, true)},
    };
    for (const auto& c : cases) {
        writeDataFile(historyFile, c.bytes);
        QList<HistoryRow> history;
        m_writer.LoadHistory(historyFile, history);
        // No case has more than four rows, so the limit of 30 drops nothing and the whole file has
        // to come back.
        m_writer.SaveHistory(30, historyFile, history);
        EXPECT_EQ(readDataFile(historyFile), c.bytes) << c.name;
    }
}

// Rows dropped at the front by the limit leave the kept rows' bytes alone; a save, a load
// and a save again give the same bytes.
TEST_F(ScanHistoryTest, KeptRowsKeepTheirBytesAndSavesAreStable)
{
    // LF line ends, a byte that is not valid UTF-8, a line without a bar and a last line without
    // an end. The row added below makes five, so the limit of 4 drops "a|1".
    writeDataFile(historyFile, "a|1\nb|caf\xE9\nno bar\nc|2|3");
    QList<HistoryRow> history;
    m_writer.LoadHistory(historyFile, history);
    history += HistoryRow{u"d"_s, u"[Quick Clean]5 KB"_s};
    m_writer.SaveHistory(4, historyFile, history);
    const QByteArray saved = readDataFile(historyFile);
    // The new row takes the file's LF and not CR LF. The line without a bar gains one, as its row
    // is written with an empty report, and "c|2|3" gets the line end it needs before another row.
    // The second save is therefore compared with this result and not with the first file.
    EXPECT_EQ(saved, "b|caf\xE9\nno bar|\nc|2|3\nd|[Quick Clean]5 KB\n");

    m_writer.LoadHistory(historyFile, history);
    m_writer.SaveHistory(4, historyFile, history);
    EXPECT_EQ(readDataFile(historyFile), saved);
}

TEST_F(ScanHistoryTest, RefusedSaveNamesTheFile)
{
    // A folder that has the file's name makes the write fail whatever rights the user has.
    QDir(m_dataFolder).mkdir(historyFile);
    QList<HistoryRow> history;
    addRows(history, 1, 1);
    try {
        m_writer.SaveHistory(30, historyFile, history);
        ADD_FAILURE() << "the save succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(dataFile(historyFile)))
            << error.message().toStdString();
    }
}

} // namespace
