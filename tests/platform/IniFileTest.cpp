/*
 * Checks that single values can be read from and written to an ini file while the rest of its
 * bytes stay as they are. The tests put exact bytes into config.ini in the data folder, call a
 * reader or a writer, and compare the returned text or the whole file. Nearly all calls use a
 * fresh IniFile, so a value written by one is looked up by the next through a new object. The last
 * test caps the file size to make a write fail halfway.
 */
#include "platform/text/IniFile.h"
#include "platform/error/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

class IniFileTest : public DataFolderTest {
protected:
    // Builds a new object at each call, so a read after a write cannot be answered from fields of
    // the object that wrote.
    IniFile ini() const { return IniFile(dataFile(u"config.ini"_s)); }
};

// Makes every write beyond `bytes` fail as on a full disk, for the lifetime of the object.
// Unlike a read-only folder this stops root too.
class FileSizeLimit final {
public:
    // The limit holds for the whole process, not for one file, so keep the object's scope down to
    // the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // The default action of SIGXFSZ ends the process. Once it is ignored, the write returns an
        // error instead, so this must come before the limit is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. A process without privileges could not raise a lowered hard
        // limit again, and the destructor would fail to restore it.
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Reverse order of the constructor: the limit is lifted first, so the signal is still
        // ignored for as long as the low limit holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy's destructor would lift the limit while the original still relies on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(IniFileTest, MissingFileGivesFallbacksAndStaysMissing)
{
    EXPECT_EQ(ini().readText(u"General"_s, u"saveN"_s, u"30"_s), u"30"_s);
    // Without a fallback argument the result is empty; Qt compares a null and an empty string as
    // equal, so this accepts either.
    EXPECT_EQ(ini().readText(u"Overview"_s, u"size"_s), QString());
    // Both fallbacks are tried, as a fixed answer would pass one of the two checks.
    EXPECT_TRUE(ini().readFlag(u"General"_s, u"delete"_s, true));
    EXPECT_FALSE(ini().readFlag(u"General"_s, u"delete"_s, false));
    EXPECT_FALSE(QFile::exists(dataFile(u"config.ini"_s)));
}

TEST_F(IniFileTest, ReadsWithoutCaseBlanksOrQuotes)
{
    // One matching pair of quotes is taken off, no more: ""x"" gives "x" with its inner quotes,
    // and the lone quote of "abc stays because it has no partner.
    writeDataFile(u"config.ini"_s, "[General]\r\n"
                                   "  SaveN =  15  \r\n"
                                   "quoted= \"a b\" \r\n"
                                   "single='x'\r\n"
                                   "lone=\"abc\r\n"
                                   "twice=\"\"x\"\"\r\n"
                                   "[overview]\n"
                                   "Size=3 KB\n");
    // The last two rows ask for a key that exists only in the other section, so they must give the
    // fallback.
    const struct {
        QString section, key, value;
    } cases[] = {
        {u"GENERAL"_s, u"saven"_s, u"15"_s},    {u"general"_s, u"QUOTED"_s, u"a b"_s},
        {u"General"_s, u"single"_s, u"x"_s},    {u"General"_s, u"lone"_s, u"\"abc"_s},
        {u"General"_s, u"twice"_s, u"\"x\""_s}, {u"Overview"_s, u"size"_s, u"3 KB"_s},
        {u"General"_s, u"size"_s, u"none"_s},   {u"Overview"_s, u"saveN"_s, u"none"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini().readText(c.section, c.key, u"none"_s), c.value)
            << c.section.toStdString() << "/" << c.key.toStdString();
    }
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsEverythingElse)
{
    const QByteArray original = "; written by hand\r\n"
                                "[General]\r\n"
                                "saveN = 30\r\n"
                                "\r\n"
                                "[Foreign]\r\n"
                                "key = \"kept\"\r\n"
                                "not a key line\r\n"
                                "[Overview]\r\n"
                                "max=1\r\n"
                                "\r\n";
    writeDataFile(u"config.ini"_s, original);
    // One object makes all three writes, so each has to build on what the one before left in the
    // file.
    IniFile file = ini();
    file.writeText(u"general"_s, u"SAVEN"_s, u"15"_s);
    file.writeText(u"OVERVIEW"_s, u"size"_s, u"2 KB"_s);
    file.writeFlag(u"New"_s, u"startup"_s, false);

    // The value replaced in its line, the new key after its section's last line, the new
    // section at the end; every other byte as it was.
    QByteArray expected = original;
    // The line keeps its own spelling and everything up to the equals sign; the blank after the
    // sign goes with the old value, hence "saveN =15". The new key follows max=1 and stays ahead
    // of the empty line that closes the section.
    expected.replace("saveN = 30", "saveN =15").replace("max=1\r\n", "max=1\r\nsize=2 KB\r\n");
    expected += "[New]\r\nstartup=0\r\n";
    EXPECT_EQ(readDataFile(u"config.ini"_s), expected);
}

QByteArray utf16(const QString& text, QStringConverter::Encoding byteOrder, bool mark)
{
    // With a byte order named and no WriteBom, the encoder puts out no mark.
    const auto flags = mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default;
    return QStringEncoder(byteOrder, flags)(text);
}

// The bytes of a literal, NULs included.
template <qsizetype Size> QByteArray bytes(const char (&text)[Size])
{
    // Size counts the literal's closing NUL, so "a\0b" has Size 4 and gives 3 bytes. Without the
    // explicit length the array would end at the first NUL.
    return QByteArray(text, Size - 1);
}

// A value written into a hand-edited file reads back, in the file's encoding, and every
// other line keeps its bytes.
TEST_F(IniFileTest, WrittenValuesReadBackWhateverTheFileHolds)
{
    const QString text = u"[General]\r\nsaveN=30\r\n[Overview]\r\nsize=1 KB\r\n"_s;
    const QString written = u"[General]\r\nsaveN=30\r\n[Overview]\r\nsize=1 KB\r\nmax=12\r\n"_s;
    // Rows worth a closer look: "size=1\0old" is replaced up to its line end, so "old" goes too,
    // while "keep\0this" stays. With LF, CR and CR LF once each, the new line gets LF, the kind
    // that comes first. A last line without an end gets one before a new section follows. A
    // character that Windows-1252 lacks turns the whole file into UTF-8, so the E9 in the comment
    // line becomes C3 A9.
    const struct {
        const char* name;
        QByteArray before;
        QString section, key, value;
        QByteArray after;
    } cases[] = {
        {"UTF-16 LE mark", utf16(text, QStringConverter::Utf16LE, true), u"Overview"_s, u"max"_s,
         u"12"_s, utf16(written, QStringConverter::Utf16LE, true)},
        {"UTF-16 BE mark", utf16(text, QStringConverter::Utf16BE, true), u"Overview"_s, u"max"_s,
         u"12"_s, utf16(written, QStringConverter::Utf16BE, true)},
        {"UTF-16 LE", utf16(text, QStringConverter::Utf16LE, false), u"Overview"_s, u"max"_s,
         u"12"_s, utf16(written, QStringConverter::Utf16LE, false)},
        {"UTF-16 BE", utf16(text, QStringConverter::Utf16BE, false), u"Overview"_s, u"max"_s,
         u"12"_s, utf16(written, QStringConverter::Utf16BE, false)},
        {"UTF-8 mark", "\xEF\xBB\xBF[General]\r\nsaveN=30\r\n", u"General"_s, u"saveN"_s, u"15"_s,
         "\xEF\xBB\xBF[General]\r\nsaveN=15\r\n"},
        {"Latin-1 beside", "[General]\r\n; caf\xE9\r\nsaveN=30\r\n", u"General"_s, u"saveN"_s,
         u"caf\u00E9"_s, "[General]\r\n; caf\xE9\r\nsaveN=caf\xE9\r\n"},
        {"NUL in the key's line and beside",
         bytes("[Overview]\r\nsize=1\0old\r\nkeep\0this\r\n[General]\r\n"), u"Overview"_s,
         u"size"_s, u"2 KB"_s, bytes("[Overview]\r\nsize=2 KB\r\nkeep\0this\r\n[General]\r\n")},
        {"NUL beside a new key", bytes("[Overview]\r\na\0b\r\n"), u"Overview"_s, u"max"_s, u"3"_s,
         bytes("[Overview]\r\na\0b\r\nmax=3\r\n")},
        {"mixed line ends", "[General]\nsaveN=30\rx=1\r\n[Overview]", u"General"_s, u"y"_s, u"2"_s,
         "[General]\nsaveN=30\rx=1\r\ny=2\n[Overview]"},
        {"no line end at the end", "[Overview]\r\nmax=1", u"General"_s, u"delete"_s, u"0"_s,
         "[Overview]\r\nmax=1\r\n[General]\r\ndelete=0\r\n"},
        {"a character Windows-1252 lacks", "[General]\r\n; caf\xE9\r\n", u"General"_s, u"saveN"_s,
         u"\u65E5"_s, "[General]\r\n; caf\xC3\xA9\r\nsaveN=\xE6\x97\xA5\r\n"},
    };
    for (const auto& c : cases) {
        writeDataFile(u"config.ini"_s, c.before);
        ini().writeText(c.section, c.key, c.value);
        EXPECT_EQ(readDataFile(u"config.ini"_s), c.after) << c.name;
        // Correct bytes alone are not enough: the reader must also detect the same encoding again.
        EXPECT_EQ(ini().readText(c.section, c.key), c.value) << c.name;
    }
}

TEST_F(IniFileTest, NulEndsALineForReading)
{
    // "size=1 KB\0junk" reads as "1 KB". "m\0ax=2" is cut down to "m", which has no equals sign,
    // so max comes from the line after it.
    writeDataFile(u"config.ini"_s, bytes("[Overview]\r\nsize=1 KB\0junk\r\nm\0ax=2\r\nmax=3\r\n"));
    EXPECT_EQ(ini().readText(u"Overview"_s, u"size"_s), u"1 KB"_s);
    EXPECT_EQ(ini().readText(u"Overview"_s, u"max"_s), u"3"_s);
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile)
{
    // The second write comes from another object and must add to the file that the first one made.
    ini().writeText(u"Overview"_s, u"size"_s, u"1 KB"_s);
    ini().writeFlag(u"General"_s, u"delete"_s, true);
    EXPECT_EQ(readDataFile(u"config.ini"_s),
              QByteArray("[Overview]\r\nsize=1 KB\r\n[General]\r\ndelete=1\r\n"));
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old = "[General]\r\nsaveN=30\r\n[Overview]\r\nsize=1 KB\r\n";
    writeDataFile(u"config.ini"_s, old);
    try {
        // The old file has 44 bytes and the new line "max=12" with CR LF adds 8, so the write
        // breaks off at byte 44 of 52. Leaving the try block lifts the limit before the checks
        // below run.
        const FileSizeLimit diskFull(old.size());
        ini().writeText(u"Overview"_s, u"max"_s, u"12"_s);
        ADD_FAILURE() << "the write succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(dataFile(u"config.ini"_s)))
            << error.message().toStdString();
    }
    EXPECT_EQ(readDataFile(u"config.ini"_s), old);
    // Hidden entries are listed as well, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(m_dataFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"config.ini"_s});
}

} // namespace
