/*
 * Covers the way from the bytes of a scan type list to its rows and back: splitting records,
 * reading flags, decoding, loading, saving and telling a filter's kind. Most file tests write raw
 * bytes to scandisk in the data folder, load them, and compare either the rows as text or the
 * bytes left by a save. The last test takes the installed list apart with splitRecord instead of
 * the loader, to check its records and its enabled patterns.
 */
#include "engine/scan/ScanTypeList.h"
#include "engine/scan/OldTrashItems.h"
#include "engine/scan/WildcardSet.h"
#include "platform/text/Windows1252.h"
#include "tests/engine/scan/WildcardMatch.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Gives the tests a scandisk file in the data folder and a text form of the loaded rows, so that a
// failed comparison prints whole rows.
class ScanTypeListTest : public DataFolderTest {
protected:
    // Each type as "enabled|filter|description|default", for readable comparisons.
    static QStringList typeTexts(const QList<ScanType>& types)
    {
        QStringList texts;
        for (const ScanType& type : types) {
            texts += QStringList{type.isEnabled() ? u"x"_s : u"-"_s, type.filter(),
                                 type.description(), type.defaultFlag()}
                         .join(u'|');
        }
        return texts;
    }

    static QList<ScanType> load()
    {
        // A load without a list fails the test but goes on with an empty one, so the caller's own
        // comparison still runs.
        const std::optional<QList<ScanType>> types = LoadScanTypes(u"scandisk"_s);
        EXPECT_TRUE(types.has_value());
        return types.value_or(QList<ScanType>());
    }

    // Goes through a real file rather than a string, so decoding and the splitting into lines are
    // tested along with the fields.
    QStringList loaded(const QByteArray& bytes)
    {
        writeDataFile(u"scandisk"_s, bytes);
        return typeTexts(load());
    }
};

TEST(SplitRecordTest, Cases)
{
    // Only the first count - 1 separators split; the last field keeps the rest, and missing fields
    // are filled with empty text. With a count of 4, "1&a&b&c&d&e" gives "1", "a", "b" and
    // "c&d&e". Spaces are kept, a count of 1 returns the line whole, and 0 returns no fields.
    const struct {
        QString line;
        char16_t separator;
        int count;
        QStringList fields; // always `count` of them
    } cases[] = {
        {u"1&*.tmp&Temp files&1"_s,
         u'&',
         4,
         {u"1"_s, u"*.tmp"_s, u"Temp files"_s, u"1"_s}},
        {u""_s, u'&', 4, {u""_s, u""_s, u""_s, u""_s}},
        {u"no separator"_s, u'&', 4, {u"no separator"_s, u""_s, u""_s, u""_s}},
        {u"a&&b"_s, u'&', 4, {u"a"_s, u""_s, u"b"_s, u""_s}},
        {u"a&"_s, u'&', 4, {u"a"_s, u""_s, u""_s, u""_s}},
        {u" 1 & x "_s, u'&', 4, {u" 1 "_s, u" x "_s, u""_s, u""_s}},
        {u"1&a&b&c&d&e"_s, u'&', 4, {u"1"_s, u"a"_s, u"b"_s, u"c&d&e"_s}},
        {u"5/3/2024 10:00:00|[Quick Clean]12 KB"_s,
         u'|',
         3,
         {u"5/3/2024 10:00:00"_s, u"[Quick Clean]12 KB"_s, u""_s}},
        {u"a|b|c|d"_s, u'|', 3, {u"a"_s, u"b"_s, u"c|d"_s}},
        {u"a&b"_s, u'|', 3, {u"a&b"_s, u""_s, u""_s}},
        {u"a&b"_s, u'&', 1, {u"a&b"_s}},
        {u"a&b"_s, u'&', 0, {}},
    };
    for (const auto& c : cases) {
        const QStringList fields = splitRecord(c.line, c.separator, c.count);
        EXPECT_EQ(fields, c.fields)
            << c.line.toStdString() << " -> " << fields.join(u',').toStdString();
    }
}

TEST(FlagTextTest, OnlyTheTextOneIsTrue)
{
    EXPECT_TRUE(FlagFromText(u"1"_s));
    // Nothing is trimmed or read as a number, so " 1" and "01" are false like any other text.
    for (const QString& text : {u"0"_s, u""_s, u" 1"_s, u"1 "_s, u"01"_s, u"true"_s, u"yes"_s})
        EXPECT_FALSE(FlagFromText(text)) << text.toStdString();
    EXPECT_EQ(FlagToText(true), u"1"_s);
    EXPECT_EQ(FlagToText(false), u"0"_s);
}

TEST_F(ScanTypeListTest, LoadsEveryLineAsARow)
{
    // Seven lines give seven rows: the blank line counts as a row of empty fields, while the line
    // end after the last record adds none. A flag such as "yes" loads as not enabled.
    EXPECT_EQ(loaded("1&*.tmp&Temporary files&1\r\n"
                     "0&*.log&Log files&0\r\n"
                     "yes&*.bak&Backups&0\r\n"
                     "&*.old&Old files&0\r\n"
                     "\r\n"
                     "1&*.chk\r\n"
                     "1&*.x&a & b&0\r\n"),
              (QStringList{u"x|*.tmp|Temporary files|1"_s, u"-|*.log|Log files|0"_s,
                           u"-|*.bak|Backups|0"_s, u"-|*.old|Old files|0"_s, u"-|||"_s,
                           // a short line's missing fields are empty, not the line before's
                           u"x|*.chk||"_s,
                           // an "&" in a description moves the rest into the default flag
                           u"x|*.x|a | b&0"_s}));
}

TEST_F(ScanTypeListTest, LoadsEveryEncodingLikeItsAnsiTwin)
{
    const QString text = u"1&*.tmp&Temporary files&1\r\n0&*.caf\u00E9&Caf\u00E9 files&0\r\n"_s;
    const QStringList ansi = loaded(text.toUtf8());
    // Without this, twins that all failed to load would equal an empty baseline. The baseline
    // itself is UTF-8 without a mark.
    ASSERT_EQ(ansi.size(), 2);
    auto utf16 = [&](QStringConverter::Encoding encoding) {
        // The encoder returns a lazy object that refers to it; making the QByteArray here runs the
        // conversion while the temporary encoder still exists.
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(text));
    };
    // The accented letter makes the encodings differ: it is two bytes in UTF-8 but the single byte
    // E9 in Windows-1252. The unmarked UTF-16 twins leave the loader only the bytes themselves to
    // tell the encoding by.
    const struct {
        const char* name;
        QByteArray bytes;
    } twins[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 LE mark", utf16(QStringConverter::Utf16LE)},
        {"UTF-16 BE mark", utf16(QStringConverter::Utf16BE)},
        {"UTF-16 LE", QStringEncoder(QStringConverter::Utf16LE)(text)},
        {"UTF-16 BE", QStringEncoder(QStringConverter::Utf16BE)(text)},
        {"Windows-1252", *Windows1252::encode(text)},
        {"LF ends", QString(text).replace(u"\r\n"_s, u"\n"_s).toUtf8()},
        {"CR ends, none after the last line",
         QString(text).replace(u"\r\n"_s, u"\r"_s).chopped(1).toUtf8()},
    };
    for (const auto& twin : twins)
        EXPECT_EQ(loaded(twin.bytes), ansi) << twin.name;
}

TEST_F(ScanTypeListTest, LoadAndSaveWriteTheFileBackByteForByte)
{
    QFile installed(QCoreApplication::applicationDirPath() + u"/scandisk"_s);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly))
        << "the build copies scandisk beside the tests";
    // One list written for the test, with a non-ASCII letter and a filter without a dot, and the
    // real one that is installed.
    const QByteArray files[] = {
        "1&*.tmp&Temporary files&1\r\n0&*.bak&Backup caf\xC3\xA9&1\r\n1&*~&Editor backups&0\r\n",
        installed.readAll(),
    };
    for (const QByteArray& bytes : files) {
        writeDataFile(u"scandisk"_s, bytes);
        const QList<ScanType> types = load();
        // With the old file gone, the bytes compared below can only come from the save.
        QFile::remove(dataFile(u"scandisk"_s));
        SaveScanTypes(types, u"scandisk"_s);
        EXPECT_EQ(readDataFile(u"scandisk"_s), bytes);
    }
}

// The bytes of a literal, NULs included.
template <qsizetype Size> QByteArray bytes(const char (&text)[Size])
{
    // Size counts the NUL the compiler adds at the end, hence the - 1. Building the array from a
    // plain pointer would stop at the first NUL inside the text.
    return QByteArray(text, Size - 1);
}

// A hand-edited list of records is written back byte for byte by a load and a save.
TEST_F(ScanTypeListTest, HandEditedFilesKeepTheirBytes)
{
    const QString records = u"1&*.tmp&Temporary files&1\r\n0&*.caf\u00E9&Caf\u00E9 files&0\r\n"_s;
    auto encoded = [&](QStringConverter::Encoding encoding, bool mark) {
        return QByteArray(QStringEncoder(encoding, mark
                                                       ? QStringConverter::Flag::WriteBom
                                                       : QStringConverter::Flag::Default)(records));
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"NUL in a line", bytes("1&*.tmp&Temp\0files&1\r\n0&*.log&Logs&0\r\n")},
        {"Latin-1", "1&*.caf\xE9&Caf\xE9 files&0\r\n1&*.tmp&Temporary files&1\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + records.toUtf8()},
        {"UTF-16 LE mark", encoded(QStringConverter::Utf16LE, true)},
        {"UTF-16 BE mark", encoded(QStringConverter::Utf16BE, true)},
        {"UTF-16 LE", encoded(QStringConverter::Utf16LE, false)},
        {"UTF-16 BE", encoded(QStringConverter::Utf16BE, false)},
        {"CR, LF and CR LF mixed", "1&*.a&A&1\r0&*.b&B&0\n1&*.c&C&1\r\n0&*.d&D&0"},
        {"more than four fields", "1&*.x&a&b&c\r\n"},
    };
    for (const auto& c : cases) {
        writeDataFile(u"scandisk"_s, c.bytes);
        // The save is handed only the rows and the name, so marks, encoding and mixed line ends
        // have to survive by way of those rows or the file still in place. Unlike the test above,
        // this one does not remove it first.
        SaveScanTypes(load(), u"scandisk"_s);
        EXPECT_EQ(readDataFile(u"scandisk"_s), c.bytes) << c.name;
    }
}

// Whatever the file held, what a save writes loads back as the same rows, and saving them
// again gives the same bytes.
TEST_F(ScanTypeListTest, SaveLoadAndSaveAgainGiveTheSameBytes)
{
    // Malformed input: missing fields, no final line end, NULs, a doubled mark, stray bytes. The
    // literal after the doubled mark is split because a hex escape would otherwise take in the "1"
    // that follows.
    const QByteArray files[] = {
        "yes&*.bak&Backups&0\r\n&*.old\r\n\r\n1&*.chk",
        bytes("a\0b\r\n1&*.tmp&\0&1\n"),
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "1&*.x&x&1\r\n",
        bytes("1\0&\0*\0.\0t\0m\0p\0"),
        "caf\xE9\r\n\xFF\xFE",
    };
    for (const QByteArray& file : files) {
        writeDataFile(u"scandisk"_s, file);
        const QList<ScanType> types = load();
        SaveScanTypes(types, u"scandisk"_s);
        // The first save may change the bytes, so the second is compared with this result and not
        // with the input.
        const QByteArray saved = readDataFile(u"scandisk"_s);
        const QList<ScanType> reloaded = load();
        // The input is shown as hex because it can hold NULs and bytes that are not valid text.
        EXPECT_EQ(typeTexts(reloaded), typeTexts(types)) << file.toHex().toStdString();
        SaveScanTypes(reloaded, u"scandisk"_s);
        EXPECT_EQ(readDataFile(u"scandisk"_s), saved) << file.toHex().toStdString();
    }
}

TEST_F(ScanTypeListTest, EmptyListSaveLeavesTheFileAlone)
{
    const QByteArray old = "1&*.tmp&Temporary files&1\r\n";
    writeDataFile(u"scandisk"_s, old);
    // Saving no rows must neither empty an existing list nor, as the second half checks, create a
    // file where there is none.
    SaveScanTypes({}, u"scandisk"_s);
    EXPECT_EQ(readDataFile(u"scandisk"_s), old);
    EXPECT_EQ(load().size(), 1);

    QFile::remove(dataFile(u"scandisk"_s));
    SaveScanTypes({}, u"scandisk"_s);
    EXPECT_FALSE(QFile::exists(dataFile(u"scandisk"_s)));
}

// The window then keeps the list it shows.
TEST_F(ScanTypeListTest, AMissingFileGivesNoList)
{
    // No scandisk was written here, and the answer is an optional without a value, not a list
    // without rows.
    EXPECT_FALSE(LoadScanTypes(u"scandisk"_s).has_value());
}

// What a filter names is told once, when its type is made: a "/" names places, the old trash
// items have a name of their own, anything else is a name pattern.
TEST(ScanTypeTest, TheKindFollowsTheFilter)
{
    const struct {
        QString filter;
        ScanType::Kind kind;
    } cases[] = {
        {u"*.tmp"_s, ScanType::Kind::Names},
        {u"~/.cache/thumbnails/*"_s, ScanType::Kind::Place},
        {u"/var/tmp/*"_s, ScanType::Kind::Place},
        {QString::fromUtf16(OldTrashItems::filterText), ScanType::Kind::OldTrashItems},
        {u""_s, ScanType::Kind::Names},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanType(true, c.filter).kind(), c.kind) << c.filter.toStdString();
}

// The list the application comes with: four-field ASCII records with CR LF, the enabled
// types exactly the default ones, and no enabled pattern that could match a common folder
// (a matching folder is deleted with everything in it).
TEST(InstalledScanTypesTest, EnabledPatternsAreSafe)
{
    QFile installed(QCoreApplication::applicationDirPath() + u"/scandisk"_s);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QByteArray bytes = installed.readAll();
    const QStringList folders = {
        u"core"_s,    u"cache"_s,    u".cache"_s,     u"tmp"_s,         u"temp"_s,
        u"Temp"_s,    u"backup"_s,   u"backups"_s,    u"log"_s,         u"logs"_s,
        u"old"_s,     u"crash"_s,    u"Downloads"_s,  u"Documents"_s,   u"Desktop"_s,
        u"src"_s,     u"build"_s,    u"lib"_s,        u".git"_s,        u".config"_s,
        u".local"_s,  u"Trash"_s,    u"thumbnails"_s, u"__pycache__"_s, u"node_modules"_s,
        u"core.js"_s, u"partials"_s, u"lock"_s,       u"dumps"_s,       u"swap"_s};
    // Splitting after a final line end leaves one empty last piece: "a\r\nb\r\n" gives "a\r",
    // "b\r" and "". That piece is taken off here, and each remaining line must still end in "\r".
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_TRUE(lines.takeLast().isEmpty()) << "a line end after the last record";
    int enabled = 0;
    for (const QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
        const QString record = QString::fromLatin1(line.chopped(1));
        // Five fields are asked for so that a surplus one shows up in fields[4]. A bare trailing
        // "&" would leave that field empty too, which is why the check below also looks at the end
        // of the record.
        const QStringList fields = splitRecord(record, u'&', 5);
        SCOPED_TRACE(record.toStdString());
        // Rejects NUL and, where char is signed, every byte from 0x80 up.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c > 0; }));
        EXPECT_TRUE(fields[0] == u"1" || fields[0] == u"0");
        EXPECT_FALSE(fields[1].isEmpty() || fields[2].isEmpty());
        EXPECT_EQ(fields[3], fields[0]) << "enabled exactly when in the default set";
        EXPECT_TRUE(fields[4].isEmpty() && !record.endsWith(u'&')) << "four fields";
        if (!FlagFromText(fields[0]))
            continue;
        ++enabled;
        // Each enabled filter is tried against each folder name, so a pattern as broad as "core*"
        // would fail on "core" and "core.js".
        for (const QString& folder : folders)
            EXPECT_FALSE(WildcardMatches(fields[1], folder)) << folder.toStdString();
    }
    // A list with nothing enabled would pass the loop without a single pattern being tried.
    EXPECT_GT(enabled, 0);
}

} // namespace
