/*
 * Checks what ConfigFile writes to config.ini and reads back: clean totals, the time of the last
 * clean, the health word derived from it, and the general settings. Most tests go through
 * m_writer, whose clock is the fixture's m_now, and compare either the values read or the file's
 * exact bytes. Several write the file by hand first, to cover old forms, malformed times and other
 * encodings. The last test forks two writers that work on the same file at once.
 */
#include "settings/ConfigFile.h"
#include "platform/error/PlatformError.h"
#include "platform/text/TextLines.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Its value is a name relative to the data folder: the ConfigFile methods take it as it is, while
// dataFile(config) gives the path for direct access.
const QString config = u"config.ini"_s;

class ConfigFileTest : public DataFolderTest {
protected:
    // The 30 seconds are there to be dropped: the stored time goes to the minute, so a time just
    // written is half a minute old when read back.
    QDateTime m_now{QDate(2024, 3, 10), QTime(12, 0, 30)};
    // The lambda captures the fixture, not a copy of the time, so a test moves the clock by
    // assigning m_now, with no need for a new ConfigFile.
    ConfigFile m_writer{[this] { return m_now; }};
};

TEST_F(ConfigFileTest, NoFileGivesTheDefaults)
{
    EXPECT_EQ(m_writer.ReadCleanedSize(config), QString());
    EXPECT_EQ(m_writer.ReadProcessedCount(config), QString());
    EXPECT_EQ(m_writer.ReadLastCleanTime(config), QString());
    EXPECT_EQ(m_writer.ReadDaysSinceLastClean(config), u"10"_s);
    // Before the first clean there is no verdict.
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Not cleaned yet"_s);

    // Without a file the load leaves the caller's values alone. They differ from the 30 days and
    // the true recycle bin flag that GeneralSettingsRoundTrip gets from a file without these keys,
    // so a default put in their place would show.
    ConfigFile::GeneralSettings settings{u"7"_s, false, false};
    m_writer.LoadGeneralSettings(config, settings);
    EXPECT_EQ(settings.historyLength, u"7"_s);
    EXPECT_FALSE(settings.startup || settings.deleteToRecycleBin);
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(dataFile(config)));
}

TEST_F(ConfigFileTest, CleanTotalsNeedBothTexts)
{
    m_writer.WriteCleanTotals(u"1.5 MB"_s, u"12"_s, config);
    // A call with one text missing is ignored as a whole: neither "9 KB" nor "3" reaches the file,
    // so size and max still come from the same clean.
    m_writer.WriteCleanTotals(u"9 KB"_s, QString(), config);
    m_writer.WriteCleanTotals(QString(), u"3"_s, config);
    EXPECT_EQ(readDataFile(config), QByteArray("[Overview]\r\nsize=1.5 MB\r\nmax=12\r\n"));
    EXPECT_EQ(m_writer.ReadCleanedSize(config), u"1.5 MB"_s);
    EXPECT_EQ(m_writer.ReadProcessedCount(config), u"12"_s);
}

TEST_F(ConfigFileTest, LastCleanTimeIsStoredToTheMinute)
{
    m_writer.WriteLastCleanTime(config);
    const QString stored = m_writer.ReadLastCleanTime(config);
    // \D accepts any single non-digit between hour and minute, so the test does not depend on
    // which separator is written. The anchors make sure that no seconds follow.
    EXPECT_TRUE(QRegularExpression(u"^2024-03-10 12\\D00$"_s).match(stored).hasMatch())
        << stored.toStdString();
    EXPECT_EQ(m_writer.ReadDaysSinceLastClean(config), u"0"_s);
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Best"_s);
}

TEST_F(ConfigFileTest, HealthFollowsTheWholeDaysSinceTheLastClean)
{
    const QDateTime clean(QDate(2024, 3, 10), QTime(12, 0));
    // Days are whole spans of 24 hours, not calendar days: 1439 minutes give 0, 1440 give 1, 2879
    // still give 1 and 2880 give 2. The word is Best at 0, Good at 1 and Bad from 2 on. A stored
    // time half an hour ahead of the clock counts as 1 day.
    const struct {
        QString stored;
        qint64 minutesLater;
        QString days, word;
    } cases[] = {
        {u"2024-03-10 12:00"_s, 23 * 60 + 59, u"0"_s, u"Best"_s},
        {u"2024-03-10 12:00"_s, 24 * 60, u"1"_s, u"Good"_s},
        {u"2024-03-10 12:00"_s, 47 * 60 + 59, u"1"_s, u"Good"_s},
        {u"2024-03-10 12:00"_s, 48 * 60, u"2"_s, u"Bad"_s},
        {u"2024-03-10 12:00"_s, -30 * 60, u"1"_s, u"Good"_s}, // the clock was set back
        {u"  2024-03-10 12.00 "_s, 0, u"0"_s, u"Best"_s},     // "." separator, blanks
        {u"2024-03-10 12:00"_s, 400 * 24 * 60, u"400"_s, u"Bad"_s},
    };
    for (const auto& c : cases) {
        writeDataFile(config, "[Overview]\r\nfixLasttime=" + c.stored.toUtf8() + "\r\n");
        m_now = clean.addSecs(c.minutesLater * 60);
        EXPECT_EQ(m_writer.ReadDaysSinceLastClean(config), c.days) << c.minutesLater;
        EXPECT_EQ(m_writer.ReadHealthWord(config), c.word) << c.minutesLater;
    }
}

// The health word counts freed bytes: a clean that only moved files to the trash freed
// nothing, and the word counts from the clean before it that freed something.
TEST_F(ConfigFileTest, HealthCountsFromTheLastCleanThatFreedSpace)
{
    // Stands for the end of one clean at m_now: the time is written first, then the split of freed
    // and moved KiB.
    const auto clean = [this](qint64 freedKiB, qint64 movedKiB) {
        m_writer.WriteLastCleanTime(config);
        m_writer.WriteCleanSplit(freedKiB, movedKiB, config);
    };
    // No earlier clean freed anything, so there is no time to count from, and the word is Bad even
    // though the clean has just run.
    clean(0, 5); // the first clean only moved files to the trash
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Bad"_s);
    clean(3, 5);
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Best"_s);
    m_now = m_now.addDays(1);
    // The two readings part here: the health word still counts from the clean of the day before,
    // which freed 3 KiB, while the days count from this one.
    clean(0, 40 * 1024);
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Good"_s); // a day since 3 KB were freed
    EXPECT_EQ(m_writer.ReadDaysSinceLastClean(config), u"0"_s);
    // A clean with nothing freed and nothing moved does count for the health word, unlike one that
    // only moved files.
    clean(0, 0); // nothing was left to remove
    EXPECT_EQ(m_writer.ReadHealthWord(config), u"Best"_s);

    // Files as older versions left them count from the last clean, as they did.
    const struct {
        // The clock now stands at 2024-03-11 12:00:30. With no split, or one that is not a number
        // (moved=x), the word counts from fixLasttime and is Best. With freed=0 and moved=7 it
        // counts from healthTime: 2024-03-10 11:00 is 25 hours back, one whole day, hence Good,
        // and without that key the word is Bad.
        const char* overview;
        const char* word;
    } stored[] = {
        {"fixLasttime=2024-03-11 12:00\r\n", "Best"},
        {"fixLasttime=2024-03-11 12:00\r\nfreed=0\r\nmoved=x\r\n", "Best"},
        {"fixLasttime=2024-03-11 12:00\r\nfreed=0\r\nmoved=7\r\n", "Bad"},
        {"fixLasttime=2024-03-11 12:00\r\nfreed=0\r\nmoved=7\r\n"
         "healthTime=2024-03-10 11:00\r\n",
         "Good"},
    };
    for (const auto& file : stored) {
        writeDataFile(config, QByteArray("[Overview]\r\n") + file.overview);
        EXPECT_EQ(m_writer.ReadHealthWord(config), QString::fromLatin1(file.word)) << file.overview;
    }
}

TEST_F(ConfigFileTest, MalformedLastCleanTimeRaisesAnError)
{
    // In turn: no time at all, month 13, hour 24, a day February does not have, and letters in the
    // year and in the hour.
    for (const char* stored : {"2024-03-10", "2024-13-10 12:00", "2024-03-10 24:00",
                               "2024-02-30 10:00", "yyyy-03-10 12:00", "2024-03-10 1a:00"}) {
        const QByteArray file = QByteArray("[Overview]\r\nfixLasttime=") + stored + "\r\n";
        writeDataFile(config, file);
        EXPECT_THROW(m_writer.ReadDaysSinceLastClean(config), PlatformError) << stored;
        EXPECT_THROW(m_writer.ReadHealthWord(config), PlatformError) << stored;
        // A failed read leaves the file as it was, so the malformed value stays there to be seen.
        EXPECT_EQ(readDataFile(config), file);
    }
}

TEST_F(ConfigFileTest, GeneralSettingsRoundTrip)
{
    // The file exists but has no General group, so the load puts defaults in place of the caller's
    // values instead of keeping them as it does without a file.
    writeDataFile(config, "[Overview]\r\nsize=1 KB\r\n");
    ConfigFile::GeneralSettings settings{u"7"_s, false, false};
    m_writer.LoadGeneralSettings(config, settings);
    EXPECT_EQ(settings.historyLength, u"30"_s) << "keys missing from an existing file";
    EXPECT_FALSE(settings.startup) << "nothing starts at login unless stored";
    EXPECT_TRUE(settings.deleteToRecycleBin);

    // The blanks around 15 are trimmed before it is stored, and the new group goes after the
    // existing one, whose lines stay as they are.
    m_writer.SaveGeneralSettings(config, {u"  15 "_s, false, false});
    EXPECT_EQ(readDataFile(config),
              QByteArray("[Overview]\r\nsize=1 KB\r\n"
                         "[General]\r\nsaveN=15\r\nstartup=0\r\ndelete=0\r\n"));
    m_writer.LoadGeneralSettings(config, settings);
    EXPECT_EQ(settings.historyLength, u"15"_s);
    EXPECT_FALSE(settings.startup || settings.deleteToRecycleBin);

    // Never validated as a number: stored as typed.
    m_writer.SaveGeneralSettings(config, {u"ten"_s, true, true});
    // settings still holds 15 and two false flags from the load before, so the values checked next
    // can have come only from the file.
    m_writer.LoadGeneralSettings(config, settings);
    EXPECT_EQ(settings.historyLength, u"ten"_s);
    EXPECT_TRUE(settings.startup && settings.deleteToRecycleBin);
}

// Settings and totals written into a hand-edited config.ini read back, whatever its
// encoding and whatever else it holds; writing them again changes no byte.
TEST_F(ConfigFileTest, WrittenValuesReadBackInEveryEncoding)
{
    // The é is one byte in Latin-1, two in UTF-8 and a two-byte unit in UTF-16, so a wrongly
    // judged encoding alters that line. saveN and size are there to be replaced; max, startup,
    // delete and fixLasttime have to be added.
    const QString hand = u"; caf\u00E9\r\n[General]\r\nsaveN=30\r\n[Overview]\r\nsize=1 KB\r\n"_s;
    // Without the mark the encoding has to be told from the bytes alone.
    auto utf16 = [&](QStringConverter::Encoding encoding, bool mark) {
        return QByteArray(QStringEncoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                                        : QStringConverter::Flag::Default)(hand));
    };
    const struct {
        const char* name;
        // The NUL case passes its length, 43, because a QByteArray made from a plain literal would
        // end at the first NUL.
        QByteArray bytes;
    } files[] = {
        {"UTF-16 LE mark", utf16(QStringConverter::Utf16LE, true)},
        {"UTF-16 BE mark", utf16(QStringConverter::Utf16BE, true)},
        {"UTF-16 LE", utf16(QStringConverter::Utf16LE, false)},
        {"UTF-16 BE", utf16(QStringConverter::Utf16BE, false)},
        {"UTF-8 mark", "\xEF\xBB\xBF" + hand.toUtf8()},
        {"Latin-1", hand.toLatin1()},
        {"NUL", QByteArray("[General]\r\nsaveN=30\0 x\r\n[Overview]\r\nmax=\0\r\n", 43)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        writeDataFile(config, file.bytes);
        // Taken before the first write, as decoded text, so the comparison below holds for each
        // encoding.
        const QStringList before = TextLines::read(dataFile(config));
        m_writer.SaveGeneralSettings(config, {u"15"_s, false, false});
        m_writer.WriteCleanTotals(u"2,5 MB"_s, u"1.234"_s, config);
        m_writer.WriteLastCleanTime(config);
        const QByteArray written = readDataFile(config);

        ConfigFile::GeneralSettings settings;
        m_writer.LoadGeneralSettings(config, settings);
        EXPECT_EQ(settings.historyLength, u"15"_s);
        EXPECT_FALSE(settings.startup || settings.deleteToRecycleBin);
        // The comma and the dot must come back as written: these totals are kept as text and not
        // parsed as numbers.
        EXPECT_EQ(m_writer.ReadCleanedSize(config), u"2,5 MB"_s);
        EXPECT_EQ(m_writer.ReadProcessedCount(config), u"1.234"_s);
        EXPECT_EQ(m_writer.ReadHealthWord(config), u"Best"_s);
        // The lines of the keys not written are all still there.
        const QStringList after = TextLines::read(dataFile(config));
        for (const QString& line : before) {
            if (!line.startsWith(u"saveN") && !line.startsWith(u"max") &&
                !line.startsWith(u"size")) {
                EXPECT_TRUE(after.contains(line)) << line.toStdString();
            }
        }

        // The same values at an unchanged m_now, so the stored time is the same too and the bytes
        // must match the first round.
        m_writer.SaveGeneralSettings(config, settings);
        m_writer.WriteCleanTotals(u"2,5 MB"_s, u"1.234"_s, config);
        m_writer.WriteLastCleanTime(config);
        EXPECT_EQ(readDataFile(config), written);
    }
}

TEST_F(ConfigFileTest, RefusedWriteNamesTheFile)
{
    // A folder of that name cannot be opened for writing, whatever rights the test runs with.
    QDir(m_dataFolder).mkdir(config); // a folder where the file should be
    try {
        m_writer.WriteCleanTotals(u"1 KB"_s, u"1"_s, config);
        ADD_FAILURE() << "the write succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(dataFile(config))) << error.message().toStdString();
    }
}

// Two processes change config.ini at once, each its own group, many times: each checks,
// before every write, that its last value is still there. Without the data folder's lock
// one process's read-modify-write would now and then put back the other's older value.
TEST_F(ConfigFileTest, TwoProcessesWritingAtOnceLoseNoValue)
{
    constexpr int Writes = 50;
    const auto settingsWriter = [](int i) {
        const ConfigFile file;
        ConfigFile::GeneralSettings settings;
        file.LoadGeneralSettings(config, settings);
        // The first round has no earlier value of its own to check. From the second on, finding
        // anything but i - 1 means that the other process put back an older General group.
        if (i > 1 && settings.historyLength != QString::number(i - 1))
            return false;
        settings.historyLength = QString::number(i);
        file.SaveGeneralSettings(config, settings);
        return true;
    };
    // The counterpart for the Overview group: it writes size and max together, and checks size
    // before the next write.
    const auto totalsWriter = [](int i) {
        const ConfigFile file;
        if (i > 1 && file.ReadCleanedSize(config) != u"%1 KB"_s.arg(i - 1))
            return false;
        file.WriteCleanTotals(u"%1 KB"_s.arg(i), QString::number(i), config);
        return true;
    };
    QList<pid_t> children;
    for (const auto& writer :
         {std::function<bool(int)>(settingsWriter), std::function<bool(int)>(totalsWriter)}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit: returning, or letting an exception out, would carry
        // on the test run in a second process. Its exit status is 0 when each check held, 1 for a
        // lost value and 2 for an exception.
        if (child == 0) {
            int status = 0;
            try {
                for (int i = 1; i <= Writes && status == 0; ++i)
                    status = writer(i) ? 0 : 1;
            } catch (...) {
                status = 2;
            }
            ::_exit(status);
        }
        // Both children are started before either is waited for, otherwise their writes would not
        // overlap.
        children += child;
    }
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first; a child
        // ended by a signal fails here too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a value was lost";
    }
    // The children check a value only before the next write, so the last write of each, number 50,
    // is checked here.
    ConfigFile::GeneralSettings settings;
    m_writer.LoadGeneralSettings(config, settings);
    EXPECT_EQ(settings.historyLength, QString::number(Writes));
    EXPECT_EQ(m_writer.ReadCleanedSize(config), u"%1 KB"_s.arg(Writes));
}

} // namespace
