/*
 * Checks how a text file is split into lines and how lines are put back into it. Tests place raw
 * bytes, call TextLines::read or TextLines::write, and compare the lines or the bytes. A write is
 * given only a path and text, so the encoding, the mark and the line ends come from the file
 * already there; the old bytes must therefore be in place before it. Without an old file it writes
 * UTF-8 with CR LF. The last tests cover paths that are refused with a PlatformError.
 */
#include "platform/text/TextLines.h"
#include "platform/error/PlatformError.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class TextLinesTest : public DataFolderTest {};

enum Mark { WithMark, WithoutMark };

// Built by hand, one code unit at a time, so that a lone surrogate goes through unchanged; an
// encoder would put a replacement in its place.
QByteArray utf16(const QString& text, bool littleEndian, Mark mark = WithMark)
{
    QByteArray bytes;
    if (mark == WithMark)
        bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        // For U+20AC low is AC and high is 20, which gives AC 20 in little-endian order and 20 AC
        // in big-endian.
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

// The bytes of a literal, NULs included.
template <qsizetype Size> QByteArray bytes(const char (&text)[Size])
{
    // The length is passed so that a NUL inside does not end the array; the 1 taken off is the
    // literal's own closing NUL.
    return QByteArray(text, Size - 1);
}

TEST_F(TextLinesTest, ReadsEveryEncodingAndLineEnd)
{
    // The euro sign tells Windows-1252 from Latin-1: it is byte 80 in the first and missing in the
    // second.
    const QString accented = QStringLiteral("caf\u00E9 \u20AC");
    // A line end closes a line and opens none, so "a\nb\n" has two lines. CR LF is one end but LF
    // CR is two, which puts an empty line between a and b. Bytes that are not UTF-8 are read as
    // Windows-1252, and the five it leaves undefined become the characters of the same number.
    // Only the first byte-order mark is removed; later ones are text. An odd last byte in UTF-16
    // reads as U+FFFD.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "1&*.tmp&a&1\r\n0&*.log&b&0\r\n", {u"1&*.tmp&a&1"_s, u"0&*.log&b&0"_s}},
        {"lone LF", "a\nb\n", {u"a"_s, u"b"_s}},
        {"lone CR", "a\rb\r", {u"a"_s, u"b"_s}},
        {"mixed ends", "a\r\nb\rc\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {"LF CR is two ends", "a\n\rb", {u"a"_s, u""_s, u"b"_s}},
        {"last line without an end", "a\r\nb", {u"a"_s, u"b"_s}},
        {"empty lines are lines", "\r\n\n\rx\r\n", {u""_s, u""_s, u""_s, u"x"_s}},
        {"empty file", "", {}},
        {"locale encoding", accented.toUtf8() + "\r\n", {accented}},
        {"not UTF-8: Windows-1252",
         "caf\xE9 \x80\r\n\x81\x8D\x8F\x90\x9D\xFF",
         {accented, u"\u0081\u008D\u008F\u0090\u009D\u00FF"_s}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + accented.toUtf8() + "\r\nx", {accented, u"x"_s}},
        {"a second mark is a character",
         "\xEF\xBB\xBF\xEF\xBB\xBFx\r\n\xEF\xBB\xBFy",
         {u"\uFEFFx"_s, u"\uFEFFy"_s}},
        {"UTF-16 LE mark", utf16(accented + u"\r\nx\n", true), {accented, u"x"_s}},
        {"UTF-16 BE mark", utf16(accented + u"\rx", false), {accented, u"x"_s}},
        {"UTF-16 LE",
         utf16(u"1&*.tmp&&1\r\n"_s + accented, true, WithoutMark),
         {u"1&*.tmp&&1"_s, accented}},
        {"UTF-16 BE",
         utf16(u"1&*.tmp&&1\r\n"_s + accented, false, WithoutMark),
         {u"1&*.tmp&&1"_s, accented}},
        {"UTF-16 with an odd last byte", utf16(u"a\r\nb"_s, true) + 'c', {u"a"_s, u"b\uFFFD"_s}},
        {"NUL is a character",
         bytes("a\r\nb\0c\r\nd"),
         {u"a"_s, u"b"_s + QChar(0) + u"c"_s, u"d"_s}},
        {"NUL in UTF-16",
         utf16(u"a\nb"_s + QChar(0) + u"c\n"_s, true),
         {u"a"_s, u"b"_s + QChar(0) + u"c"_s}},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("lines"), c.bytes);
        const QStringList lines = TextLines::read(dataFile(QStringLiteral("lines")));
        EXPECT_EQ(lines, c.lines) << c.name << ": " << lines.join(u'|').toStdString();
    }
}

// Hand-edited files: whatever they hold, a load and a save give back every byte.
TEST_F(TextLinesTest, LoadAndSaveKeepEveryByte)
{
    // Several rows cannot be restored from the lines alone: U+FFFD does not tell that the odd byte
    // was a 'c', and a list of lines does not tell CR from LF. For unchanged lines the write has
    // to go back to the old bytes.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"NUL in a line", bytes("[General]\r\nsa\0veN=15\r\n[Overview]\r\nsize=1 KB\r\n")},
        {"Latin-1", "1&*.caf\xE9&Caf\xE9 files&0\r\n"},
        {"Windows-1252 undefined bytes", "\x81\x8D\x8F\x90\x9D\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF"
                       "1&*.tmp&caf\xC3\xA9&1\r\n"},
        {"UTF-8 mark, then bytes that are not UTF-8", "\xEF\xBB\xBF"
                                                      "caf\xE9\r\n"},
        {"UTF-16 LE mark", utf16(u"1&*.tmp&caf\u00E9&1\r\nx"_s, true)},
        {"UTF-16 BE mark", utf16(u"1&*.tmp&caf\u00E9&1\r\nx"_s, false)},
        {"UTF-16 LE", utf16(u"1&*.tmp&caf\u00E9&1\r\n0&*.log&&0\r\n"_s, true, WithoutMark)},
        {"UTF-16 BE", utf16(u"1&*.tmp&caf\u00E9&1\r\n0&*.log&&0\r\n"_s, false, WithoutMark)},
        {"UTF-16 with an odd last byte", utf16(u"a\r\nb"_s, true) + 'c'},
        {"UTF-16 lone surrogate", utf16(u"a"_s + QChar(0xD800) + u"\r\n"_s, true)},
        {"CR, LF and CR LF mixed", "a\rb\nc\r\nd\n\re"},
        {"LF only, no end after the last line", "a\nb\nc"},
        {"empty lines", "\r\n\r\n\n"},
    };
    const QString path = dataFile(QStringLiteral("lines"));
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("lines"), c.bytes);
        // The read is complete before the write starts, and the file is still at the path for the
        // write to consult.
        TextLines::write(path, TextLines::read(path));
        EXPECT_EQ(readDataFile(QStringLiteral("lines")), c.bytes) << c.name;
    }
}

// A changed line is written in the file's encoding and with its usual line end; the lines
// around it keep their bytes.
TEST_F(TextLinesTest, ChangedLinesFollowTheFile)
{
    // Both special characters differ by encoding: EF and 80 in Windows-1252, C3 AF and E2 82 AC in
    // UTF-8.
    const QString changed = QStringLiteral("na\u00EFve \u20AC");
    // A file of plain ASCII gives no hint, so the new text goes in as UTF-8. In the Windows-1252
    // row it is the E9 in the first line that decides for the whole file. The row with LF ends
    // also shows that a last line without an end stays without one.
    const struct {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"UTF-8", "a\r\nold\r\nc\r\n", "a\r\nna\xC3\xAFve \xE2\x82\xAC\r\nc\r\n"},
        {"LF ends", "a\nold\nc", "a\nna\xC3\xAFve \xE2\x82\xAC\nc"},
        {"Windows-1252", "caf\xE9\r\nold\r\nc\r\n", "caf\xE9\r\nna\xEFve \x80\r\nc\r\n"},
        {"NUL kept beside", bytes("a\0b\r\nold\r\nc\r\n"),
         bytes("a\0b\r\nna\xC3\xAFve \xE2\x82\xAC\r\nc\r\n")},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a\r\nold\r\nc\r\n",
         "\xEF\xBB\xBF"
         "a\r\nna\xC3\xAFve \xE2\x82\xAC\r\nc\r\n"},
        {"UTF-16 LE mark", utf16(u"a\r\nold\r\nc\r\n"_s, true),
         utf16(u"a\r\n"_s + changed + u"\r\nc\r\n"_s, true)},
        {"UTF-16 BE", utf16(u"a\nold\nc\n"_s, false, WithoutMark),
         utf16(u"a\n"_s + changed + u"\nc\n"_s, false, WithoutMark)},
    };
    const QString path = dataFile(QStringLiteral("lines"));
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("lines"), c.before);
        QStringList lines = TextLines::read(path);
        // Stops the test here, as the index below needs at least two lines.
        ASSERT_EQ(lines.size(), 3) << c.name;
        lines[1] = changed;
        TextLines::write(path, lines);
        EXPECT_EQ(readDataFile(QStringLiteral("lines")), c.after) << c.name;
        EXPECT_EQ(TextLines::read(path), lines) << c.name;
    }
}

// What is written reads back. Where the file's own encoding cannot carry the new text, or
// its bytes would be taken for another encoding, the file gets a byte-order mark or becomes
// UTF-8.
TEST_F(TextLinesTest, EveryWriteReadsBack)
{
    // In the second row the line with E9 is dropped; C3 A9 alone would then read as one accented
    // letter, so the text is written as UTF-8, C3 83 C2 A9. The bytes of x, NUL, y, NUL look like
    // UTF-16, so a UTF-8 mark goes in front. A text that itself begins with U+FEFF needs a second
    // mark, because the reader takes the first one away.
    const struct {
        const char* name;
        QByteArray before;
        QStringList lines;
        QByteArray after;
    } cases[] = {
        {"no byte in Windows-1252",
         "caf\xE9\r\n",
         {u"caf\u00E9"_s, u"\u65E5\u672C"_s},
         "caf\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n"},
        {"Windows-1252 bytes that read as UTF-8",
         "\xC3\xA9\r\ncaf\xE9\r\n",
         {u"\u00C3\u00A9"_s},
         "\xC3\x83\xC2\xA9\r\n"},
        {"UTF-16 without mark, CJK only",
         utf16(u"a\r\n"_s, true, WithoutMark),
         {u"\u65E5\u672C\u65E5\u672C"_s},
         utf16(u"\u65E5\u672C\u65E5\u672C\r\n"_s, true)},
        {"UTF-8 that looks like UTF-16",
         "a\r\n",
         {u"x"_s + QChar(0) + u"y"_s + QChar(0)},
         bytes("\xEF\xBB\xBFx\0y\0\r\n")},
        {"a leading mark character",
         "",
         {u"\uFEFFa"_s},
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\r\n"},
        {"a lone CR before a kept empty line", "a\rx\n\nb", {u"a"_s, u""_s, u"b"_s}, "a\r\r\nb"},
        {"the odd last byte of UTF-16 no longer last",
         utf16(u"a\r\nb"_s, true) + 'c',
         {u"a"_s, u"b\uFFFD"_s, u"d"_s},
         utf16(u"a\r\nb\uFFFD\r\nd\r\n"_s, true)},
    };
    // Two rows are about neighbours. Once x is removed, "a" with its CR would stand right before
    // the LF of the empty line, and the two would read as one end; the empty line gets CR LF
    // instead, giving "a\r\r\nb". When d follows the odd last byte, that byte can no longer stand
    // alone and is written as a real U+FFFD.
    const QString path = dataFile(QStringLiteral("lines"));
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("lines"), c.before);
        // No read comes first: the write has to find the old encoding by itself.
        TextLines::write(path, c.lines);
        EXPECT_EQ(readDataFile(QStringLiteral("lines")), c.after) << c.name;
        EXPECT_EQ(TextLines::read(path), c.lines) << c.name;
    }
}

TEST_F(TextLinesTest, MissingFileHasNoLines)
{
    // A missing file is no error, unlike the folder read in ErrorsNameTheFile, which throws.
    EXPECT_TRUE(TextLines::read(dataFile(QStringLiteral("missing"))).isEmpty());
}

TEST_F(TextLinesTest, WritesLocaleEncodingWithCrLf)
{
    const QString path = dataFile(QStringLiteral("lines"));
    // The null string counts as an empty line, which is why two line ends stand in a row in the
    // expected bytes.
    TextLines::write(path, {QStringLiteral("caf\u00E9"), QString(), QStringLiteral("x")});
    EXPECT_EQ(readDataFile(QStringLiteral("lines")), QByteArray("caf\xC3\xA9\r\n\r\nx\r\n"));
    // An empty list empties the file but does not remove it.
    TextLines::write(path, {});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readDataFile(QStringLiteral("lines")), QByteArray());
}

TEST_F(TextLinesTest, ErrorsNameTheFile)
{
    // Root may write anywhere, so the failures come from the path itself: a file used as a
    // folder, and a folder used as a file.
    writeDataFile(QStringLiteral("plain"), "x");
    // "plain" is a regular file, so no path can lead through it, whatever the user's rights.
    const QString underFile = dataFile(QStringLiteral("plain/lines"));
    try {
        TextLines::write(underFile, {QStringLiteral("a")});
        ADD_FAILURE() << "writing under a regular file succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(underFile)) << error.message().toStdString();
    }
    try {
        TextLines::read(m_dataFolder);
        ADD_FAILURE() << "reading a folder succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(m_dataFolder)) << error.message().toStdString();
    }
}

// Only a regular file of the user's own of at most LargestFile bytes is a data file: a FIFO
// is refused without waiting for a writer, a link (to a device, to a file) without following
// it, a file of another user (root only can make one) without trusting it. Nothing is written
// in place of what is refused.
TEST_F(TextLinesTest, RefusesWhatIsNotASmallRegularFileOfTheUser)
{
    // The mode gives the user full access, so a refusal can come only from the type of the entry.
    const QByteArray fifo = QFile::encodeName(dataFile(u"fifo"_s));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The expected reason names the link and not the FIFO: the entry itself is judged, not its
    // target.
    ASSERT_TRUE(FixtureEntries::makeLink(fifo, QFile::encodeName(dataFile(u"to fifo"_s))));
    ASSERT_TRUE(FixtureEntries::makeLink("/dev/zero", QFile::encodeName(dataFile(u"zero"_s))));
    writeDataFile(u"plain"_s, "a\r\n");
    ASSERT_TRUE(FixtureEntries::makeLink(QFile::encodeName(dataFile(u"plain"_s)),
                                         QFile::encodeName(dataFile(u"to plain"_s))));
    // One byte too many; the end of the test takes a file of exactly LargestFile bytes, so both
    // sides of the limit are covered.
    FixtureEntries::makeFileOfSize(QFile::encodeName(dataFile(u"large"_s)),
                                   TextLines::LargestFile + 1);
    writeDataFile(u"others"_s, "a\r\n");
    // Giving a file away needs root. For other users the file stays their own and its row is
    // skipped below.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(dataFile(u"others"_s)).constData(), 65534, 65534), 0);
    }
    // The reason is the second sentence of the message, the same for reading and writing; only the
    // first sentence differs.
    const struct {
        const char* name;
        const char* reason;
        bool writeToo; // never over a device: a regression would replace it
        bool rootOnly = false;
    } cases[] = {
        {"fifo", "It is a named pipe (FIFO), not a regular file", true},
        {"to fifo", "It is a symbolic link, not a regular file", true},
        {"zero", "It is a symbolic link, not a regular file", false},
        {"to plain", "It is a symbolic link, not a regular file", true},
        {"large", "It is larger than 4 MiB", true},
        {"others", "It is owned by user 65534, not by you", true, true},
    };
    for (const auto& c : cases) {
        if (c.rootOnly && !root)
            continue;
        const QString path = dataFile(QString::fromUtf8(c.name));
        try {
            TextLines::read(path);
            ADD_FAILURE() << c.name << ": read";
        } catch (const PlatformError& error) {
            // The full text is compared, so a change to the wording has to be made here too.
            EXPECT_EQ(error.message(),
                      u"Cannot read file \"%1\". %2"_s.arg(path, QString::fromUtf8(c.reason)));
        }
        if (!c.writeToo)
            continue;
        // lstat looks at a link itself, where stat would give the inode of its target and miss a
        // replaced link.
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        try {
            TextLines::write(path, {u"a"_s});
            ADD_FAILURE() << c.name << ": written";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(),
                      u"Cannot create file \"%1\". %2"_s.arg(path, QString::fromUtf8(c.reason)));
        }
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // A new file put in place of the entry would show as another inode.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
    }

    // The largest file taken.
    writeDataFile(u"largest"_s, QByteArray(TextLines::LargestFile - 2, 'a') + "\r\n");
    // The letters and the CR LF add up to exactly LargestFile bytes and form one line.
    EXPECT_EQ(TextLines::read(dataFile(u"largest"_s)).size(), 1);
}

} // namespace
