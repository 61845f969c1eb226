#include "platform/TextLines.h"
#include "platform/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class TextLinesTest : public DataFolderTest {};

QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

TEST_F(TextLinesTest, ReadsEveryEncodingAndLineEnd)
{
    const QString accented = QStringLiteral("caf\u00E9 \u20AC");
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "1&*.tmp&a&1\r\n0&*.log&b&0\r\n", {u"1&*.tmp&a&1"_s, u"0&*.log&b&0"_s}},
        {"lone LF", "a\nb\n", {u"a"_s, u"b"_s}},
        {"lone CR", "a\rb\r", {u"a"_s, u"b"_s}},
        {"mixed ends", "a\r\nb\rc\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {"last line without an end", "a\r\nb", {u"a"_s, u"b"_s}},
        {"empty lines are lines", "\r\n\n\rx\r\n", {u""_s, u""_s, u""_s, u"x"_s}},
        {"empty file", "", {}},
        {"locale encoding", accented.toUtf8() + "\r\n", {accented}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + accented.toUtf8() + "\r\nx", {accented, u"x"_s}},
        {"UTF-16 LE mark", utf16(accented + u"\r\nx\n", true), {accented, u"x"_s}},
        {"UTF-16 BE mark", utf16(accented + u"\rx", false), {accented, u"x"_s}},
        {"NUL ends the text", QByteArray("a\r\nb\0c\r\nd", 9), {u"a"_s, u"b"_s}},
        {"NUL ends UTF-16 text",
         utf16(QStringLiteral("a\nb") + QChar(0) + u"c\n", true),
         {u"a"_s, u"b"_s}},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("lines"), c.bytes);
        const QStringList lines = TextLines::read(dataFile(QStringLiteral("lines")));
        EXPECT_EQ(lines, c.lines) << c.name << ": " << lines.join(u'|').toStdString();
    }
}

TEST_F(TextLinesTest, MissingFileHasNoLines)
{
    EXPECT_TRUE(TextLines::read(dataFile(QStringLiteral("missing"))).isEmpty());
}

TEST_F(TextLinesTest, WritesLocaleEncodingWithCrLf)
{
    const QString path = dataFile(QStringLiteral("lines"));
    TextLines::write(path, {QStringLiteral("caf\u00E9"), QString(), QStringLiteral("x")});
    EXPECT_EQ(readDataFile(QStringLiteral("lines")), QByteArray("caf\xC3\xA9\r\n\r\nx\r\n"));
    TextLines::write(path, {});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readDataFile(QStringLiteral("lines")), QByteArray());
}

TEST_F(TextLinesTest, ErrorsNameTheFile)
{
    // Root may write anywhere, so the failures come from the path itself: a file used as a
    // folder, and a folder used as a file.
    writeDataFile(QStringLiteral("plain"), "x");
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

} // namespace
