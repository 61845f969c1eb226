// brushwinder scan: its output forms, its roots, and its refusals.
#include "Product.h"
#include "tests/cli/CliFixture.h"
#include "tests/support/FixtureEntries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>

namespace {

// Takes its list by value, so the caller's own order stays as it was. Used where a test compares
// which entries came out and leaves their order open.
QList<QByteArray> sorted(QList<QByteArray> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

// The fields of a record: size, date, kind, pattern, path.
QList<QByteArray> fieldsOf(const QByteArray& record)
{
    // Cuts at the first four tabs only, so a tab inside the path stays in the last field. "5
    // bytes\t<date>\tfile\t*.tmp\t/x/a.tmp" gives five fields. With fewer than four tabs the
    // result is an empty list, and a caller that asks for value(4) then gets an empty path, which
    // fails its comparison without reading out of range.
    QList<QByteArray> fields;
    qsizetype start = 0;
    for (int field = 0; field < 4; ++field) {
        const qsizetype tab = record.indexOf('\t', start);
        if (tab < 0)
            return {};
        fields += record.mid(start, tab - start);
        start = tab + 1;
    }
    fields += record.mid(start); // the path may hold any byte but NUL and "/"-free tabs
    return fields;
}

} // namespace

// Scans one tree in each of the three output forms and expects the same four entries every time.
// keep.txt and off.log are there to be left out: either of them in the output would change the
// count and the path lists.
TEST_F(CliTest, ScanListsEveryMatchInTextNulAndJsonForms)
{
    // makeFile returns the full path, which the checks below look for. The content sets the size:
    // "hello" must come out as "5 bytes" in text, as 5 with -0 and as the number 5 in JSON.
    const QByteArray plain = makeFile("a.tmp", "hello");
    const QByteArray notUtf8 = makeFile("sub/b\xff\xfe.tmp");
    const QByteArray backup = makeFile("sub/notes~", "abc");
    makeFile("keep.txt");
    makeFile("off.log");
    // A matching folder is one record with all it holds, and says it is a folder.
    makeFile("cache.tmp/inner.tmp", "1234567");
    // The one file inside holds seven bytes, so the folder's record must show 7 as its size.
    // inner.tmp fits *.tmp as well, yet gets no record of its own, or there would be five lines.
    const QByteArray folder = m_tree + "cache.tmp";
    const QStringList deep{QStringLiteral("--deep"), QFile::decodeName(m_tree)};

    // Text: escaped paths, sizes, dates and the pattern that matched.
    const Run text = run(QStringList{QStringLiteral("scan")} + deep);
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    QList<QByteArray> lines = text.out.split('\n');
    // Each line ends with a newline, so the split leaves an empty piece at the end. Taking it off
    // checks that the last record was ended too, and leaves exactly one item per record.
    ASSERT_EQ(lines.takeLast(), QByteArray());
    ASSERT_EQ(lines.size(), 4) << text.out.constData();
    // Checks the form alone, since the files are made during the run and their time differs from
    // run to run.
    const QRegularExpression date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    QList<QByteArray> shownPaths;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 5) << line.constData();
        EXPECT_TRUE(date.match(QString::fromLatin1(fields[1])).hasMatch()) << line.constData();
        shownPaths += fields[4];
        EXPECT_EQ(fields[2], fields[4] == folder ? "folder" : "file") << line.constData();
        if (fields[4] == plain) {
            EXPECT_EQ(fields[0], "5 bytes"); // for people; -0 and --json give bytes
            EXPECT_EQ(fields[3], "*.tmp");
        }
        if (fields[4] == folder) {
            EXPECT_EQ(fields[0], "7 bytes");
        }
        if (fields[4] == backup) {
            EXPECT_EQ(fields[3], "*~");
        }
    }
    // In the text form the two bytes that are not UTF-8 appear as the characters \xff\xfe, hence
    // the doubled backslashes here. The other three paths must come through unchanged.
    EXPECT_EQ(sorted(shownPaths), sorted({plain, backup, folder, m_tree + "sub/b\\xff\\xfe.tmp"}));
    // The count goes to standard error, which keeps standard output to records alone for a program
    // that reads it.
    EXPECT_TRUE(text.err.contains("4 junk files")) << text.err.constData();

    // -0: the exact bytes, each record ended by NUL.
    const Run nul = run(QStringList{QStringLiteral("scan"), QStringLiteral("-0")} + deep);
    ASSERT_EQ(nul.exitCode, 0) << nul.err.constData();
    QList<QByteArray> records = nul.out.split('\0');
    ASSERT_EQ(records.takeLast(), QByteArray());
    QList<QByteArray> exactPaths;
    for (const QByteArray& record : records) {
        // This loop does not check the number of fields first, so it asks with value(), which
        // gives an empty array for a field that is absent. A malformed record then shows up as a
        // wrong path in the comparison below.
        exactPaths += fieldsOf(record).value(4);
        if (fieldsOf(record).value(4) == plain) {
            EXPECT_EQ(fieldsOf(record).value(0), "5");
        }
    }
    EXPECT_EQ(sorted(exactPaths), sorted({plain, notUtf8, backup, folder}));

    // JSON: one object per line, the path in base64 when it is not UTF-8.
    const Run json = run(QStringList{QStringLiteral("scan"), QStringLiteral("--json")} + deep);
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    QList<QByteArray> objects = json.out.split('\n');
    ASSERT_EQ(objects.takeLast(), QByteArray());
    QList<QByteArray> jsonPaths;
    for (const QByteArray& line : objects) {
        QJsonParseError error;
        // Text that does not parse gives an empty object, so the parse error is checked before any
        // field is believed.
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.constData();
        const bool base64 = object.contains(QStringLiteral("path_base64"));
        const QByteArray path =
            base64 ? QByteArray::fromBase64(
                         object[QStringLiteral("path_base64")].toString().toLatin1())
                   : object[QStringLiteral("path")].toString().toUtf8();
        // Holds in both directions: the path that is not UTF-8 must use path_base64, and the other
        // three must use the plain path key.
        EXPECT_EQ(base64, path == notUtf8) << line.constData();
        jsonPaths += path;
        if (path == plain) {
            // toInteger() gives 0 for a JSON string, so a size written as "5" in quotes would fail
            // here. In the same way isString() is false when the modified key is absent.
            EXPECT_EQ(object[QStringLiteral("size")].toInteger(), 5);
            EXPECT_EQ(object[QStringLiteral("pattern")].toString(), QStringLiteral("*.tmp"));
            EXPECT_TRUE(object[QStringLiteral("modified")].isString());
        }
        EXPECT_EQ(object[QStringLiteral("kind")].toString(),
                  path == folder ? QStringLiteral("folder") : QStringLiteral("file"));
    }
    EXPECT_EQ(sorted(jsonPaths), sorted({plain, notUtf8, backup, folder}));
}

TEST_F(CliTest, ScanWalksTheQuickCleanFoldersNamedByTheEnvironment)
{
    // The names match without regard to case, as the window's roots do.
    const char* const variables[][2] = {
        {"USERPROFILE", "home"}, {"systemroot", "var"}, {"ProgramFiles", "opt"}, {"TEMP", "tmp"}};
    // Filled in the order of the table above and compared unsorted at the end, so the test also
    // fixes the order in which the roots are walked: home, var, opt, tmp.
    QList<QByteArray> expected;
    for (const auto& [variable, folder] : variables) {
        expected += makeFile(QByteArray(folder) + "/junk.tmp");
        m_environment.insert(QString::fromLatin1(variable), QFile::decodeName(m_tree + folder));
    }
    const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0")});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    QList<QByteArray> records = scan.out.split('\0');
    // Drops the empty piece that the split leaves after the last NUL. With no output at all that
    // piece is the whole list, and the comparison then fails on an empty list of paths.
    records.removeLast();
    QList<QByteArray> paths;
    for (const QByteArray& record : records)
        paths += fieldsOf(record).value(4);
    EXPECT_EQ(paths, expected); // in the order of the roots
}

// Without a home folder the Quick Clean once walked "/": a folder that is not set, relative
// or the whole system is skipped and said so, and with none left the run ends with code 2.
TEST_F(CliTest, AQuickCleanFolderThatIsNoPlaceIsSkippedAndSaidSo)
{
    // The three folders that stay valid, in root order. Each run in the loop must still list
    // exactly their junk, so skipping the home folder costs the other roots nothing.
    QList<QByteArray> expected;
    for (const char* folder : {"var", "opt", "tmp"})
        expected += makeFile(QByteArray(folder) + "/junk.tmp");
    m_environment.insert(QStringLiteral("SystemRoot"), QFile::decodeName(m_tree + "var"));
    m_environment.insert(QStringLiteral("ProgramFiles"), QFile::decodeName(m_tree + "opt"));
    m_environment.insert(QStringLiteral("temp"), QFile::decodeName(m_tree + "tmp"));
    const struct {
        const char* home; // nullptr: unset
        const char* why;
    } cases[] = {{nullptr, "HOME is not set"},
                 {"", "HOME is not set"},
                 {"home", "\"home\" is not an absolute path"},
                 {"/", "\"/\" is the whole system"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "unset");
        // The first case puts HOME on this list. Emptying it each round keeps the later cases,
        // which give HOME a value, from running with it still unset.
        m_unsetVariables.clear();
        if (c.home)
            m_environment.insert(QStringLiteral("HOME"), QString::fromLatin1(c.home));
        else
            m_unsetVariables += QStringLiteral("HOME");
        const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0")});
        // A skipped folder is a message and no failure: the exit code stays 0 as long as some root
        // is left.
        ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
        EXPECT_TRUE(
            scan.err.contains(QByteArray("The Quick Clean skips the home folder: ").append(c.why)))
            << scan.err.constData();
        QList<QByteArray> paths;
        for (const QByteArray& record : scan.out.split('\0'))
            if (!record.isEmpty())
                paths += fieldsOf(record).value(4);
        EXPECT_EQ(paths, expected);
    }

    // Under a German desktop it says so in German, falling back past a language it lacks.
    m_environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr:de"));
    // HOME still has the value "/" from the last case of the loop, so the home folder is skipped
    // in this run too and there is a message to translate.
    const Run german = run({QStringLiteral("scan"), QStringLiteral("-0")});
    EXPECT_TRUE(german.err.contains(
        QStringLiteral("Die Schnellbereinigung überspringt den persönlichen Ordner").toUtf8()))
        << german.err.constData();
    // Back to English, as the message checked at the end of the test is the English one.
    m_environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));

    // Spoils the three roots that were valid so far: two become relative and one becomes "//", the
    // whole system spelled with two slashes. HOME is still "/" from the loop, so none of the four
    // is left and the run must end with code 2.
    m_environment.insert(QStringLiteral("SystemRoot"), QStringLiteral("var"));
    m_environment.insert(QStringLiteral("ProgramFiles"), QStringLiteral("//"));
    m_environment.insert(QStringLiteral("temp"), QStringLiteral("tmp"));
    const Run none = run({QStringLiteral("clean"), QStringLiteral("--dry-run")});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains("no Quick Clean folder is left to search"))
        << none.err.constData();
}

// A folder named by bytes that are not UTF-8 is walked by those bytes, given after --deep
// or with "=".
TEST_F(CliTest, DeepTakesTheFolderAsItsExactBytes)
{
    // Holds a blank besides the two bytes that are not UTF-8, so a folder that was split into two
    // arguments on its way would be noticed as well.
    const QByteArray folder = m_tree + "caf\xE9 \xFF";
    const QByteArray junk = makeFile("caf\xE9 \xFF/a.tmp");
    QByteArray octal;
    // Writes each byte as a backslash and three octal digits: "c" becomes \143, the blank \040 and
    // 0xE9 \351. The cast to uchar matters where char is signed, as 0xE9 would otherwise be a
    // negative number. With every byte escaped, no quote or "%" of the path can reach the shell or
    // printf's format.
    for (const char c : folder)
        octal += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
    for (const char* form : {"--deep", "--deep="}) {
        // QProcess passes arguments as text: the shell's printf makes the bytes.
        const QByteArray deep = form == QByteArrayView("--deep") ? "\"--deep\" " : "--deep=";
        // sh -c takes the word after the script as $0 and the rest as $@. The program and the
        // arguments given to run() therefore come first, and the script adds --deep with the
        // folder behind them. The quotes around $(...) keep the blank in the name from splitting
        // it.
        m_launcher = {
            QStringLiteral("sh"), QStringLiteral("-c"),
            QString::fromLatin1("exec \"$0\" \"$@\" " + deep + "\"$(printf '" + octal + "')\"")};
        const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0")});
        ASSERT_EQ(scan.exitCode, 0) << form << ": " << scan.err.constData();
        EXPECT_EQ(fieldsOf(scan.out.split('\0').value(0)).value(4), junk) << form;
        // Each record ends with one NUL, so counting them counts the records.
        EXPECT_EQ(scan.out.count('\0'), 1) << form;
    }
}

TEST_F(CliTest, OlderThanLeavesRecentFilesOut)
{
    const QByteArray old = makeFile("old.tmp");
    makeFile("fresh.tmp");
    const QDateTime monthAgo = QDateTime::currentDateTime().addDays(-30);
    QFile file(QFile::decodeName(old));
    // setFileTime() works on an open file only. ReadWrite opens it without emptying it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(monthAgo, QFileDevice::FileModificationTime));
    file.close();

    // With a limit of 7 days the file dated 30 days back is listed, and the one made a moment ago
    // is not.
    const Run scan =
        run({QStringLiteral("scan"), QStringLiteral("-0"), QStringLiteral("--older-than"),
             QStringLiteral("7"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    EXPECT_EQ(fieldsOf(scan.out.split('\0').value(0)).value(4), old);
    EXPECT_EQ(scan.out.count('\0'), 1) << scan.out.constData();
}

// A schedule may run before the window ever unticked a hand-enabled "*": it must not list
// every file.
TEST_F(CliTest, ATypeThatMatchesEveryNameIsSkippedAndSaidSo)
{
    makeFile("junk.tmp");
    makeFile("readme.txt");
    // Appended, so the types already in the file stay in force. That is why junk.tmp must still be
    // found while readme.txt, which "*.*" would match, must not.
    QFile scanTypes(dataFile(QStringLiteral("scandisk")));
    ASSERT_TRUE(scanTypes.open(QIODevice::Append));
    scanTypes.write("1&*.*&Everything&0\r\n");
    scanTypes.close();

    const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0"), QStringLiteral("--deep"),
                          QFile::decodeName(m_tree)});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    EXPECT_EQ(scan.out.count('\0'), 1) << scan.out.constData();
    EXPECT_TRUE(scan.out.contains("junk.tmp"));
    EXPECT_TRUE(scan.err.contains("matches every file name")) << scan.err.constData();
}

// --summary prints a line per group in place of the entries, largest first: a type by its
// description, the cache homes by application.
TEST_F(CliTest, SummaryPrintsTheGroupsWithTheirCountsAndSizes)
{
    // The second type has an empty description, so its group has to appear under the pattern
    // itself, "*~".
    writeScanTypes("1&*.tmp&Temporary files&1\r\n1&*~&&1\r\n1&[cache homes]&Caches&1\r\n");
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), QFile::decodeName(m_tree + "cache"));
    // Two files of one type make one group: 3000 + 1000 = 4000 bytes, and 4000 / 1024 is 3.9 KiB
    // with a count of 2. The two files under fontconfig also add up to 4000 bytes, but count as 1,
    // since the application's folder is the entry.
    makeFile("a.tmp", QByteArray(3000, 'a'));
    makeFile("b.tmp", QByteArray(1000, 'b'));
    makeFile("notes~", QByteArray(500, 'n'));
    makeFile("cache/fontconfig/one", QByteArray(2000, 'f'));
    makeFile("cache/fontconfig/two", QByteArray(2000, 'f'));

    const Run scan = run({QStringLiteral("scan"), QStringLiteral("--summary"),
                          QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    QByteArrayList lines = scan.out.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());
    const QByteArrayList expected{"3.9 KiB\t2\tTemporary files", "500 bytes\t1\t*~"};
    const QByteArray cacheLine = "3.9 KiB\t1\tCache of fontconfig";
    // The cache homes are walked where they lie; here they lie in the walked folder.
    EXPECT_EQ(lines.contains(cacheLine) ? lines.size() - 1 : lines.size(), expected.size())
        << scan.out.constData();
    // Taken out before the comparison, because its size equals that of the temporary files and its
    // place among them is not what this test fixes. The order of the other two lines is still
    // checked.
    lines.removeAll(cacheLine);
    EXPECT_EQ(lines, expected) << scan.out.constData();
    EXPECT_TRUE(scan.err.contains("junk files")) << scan.err.constData();
}

TEST_F(CliTest, WrongUsageEndsWithExitCodeTwoAndSaysWhy)
{
    // One row per refusal: the arguments and a part of the message that must appear on standard
    // error. Many rows differ from a valid call by a single argument, and an empty path for keep
    // is a case apart from no path at all.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "a command is needed"},
        {{QStringLiteral("sweep")}, "unknown command 'sweep'"},
        {{QStringLiteral("scan"), QStringLiteral("--permanent")}, "scan does not take --permanent"},
        {{QStringLiteral("scan"), QStringLiteral("--json"), QStringLiteral("-0")}, "choose one of"},
        {{QStringLiteral("clean"), QStringLiteral("--trash"), QStringLiteral("--permanent")},
         "choose one of"},
        {{QStringLiteral("scan"), QStringLiteral("--older-than"), QStringLiteral("week")},
         "whole number of days, not 'week'"},
        {{QStringLiteral("scan"), QStringLiteral("--deep")}, "at least one mount point"},
        {{QStringLiteral("scan"), QStringLiteral("--deep"), QStringLiteral("/no/such/mount")},
         "/no/such/mount: not a folder"},
        {{QStringLiteral("schedule")}, "daily, weekly or off"},
        {{QStringLiteral("schedule"), QStringLiteral("monthly")}, "not 'monthly'"},
        {{QStringLiteral("keep")}, "keep needs at least one path"},
        {{QStringLiteral("keep"), QStringLiteral("")}, "keep takes no empty path"},
        {{QStringLiteral("keep"), QStringLiteral("--list"), QStringLiteral("a")},
         "keep --list takes no path"},
        {{QStringLiteral("keep"), QStringLiteral("--remove"), QStringLiteral("--list")},
         "choose one of --remove and --list"},
        {{QStringLiteral("keep"), QStringLiteral("-0"), QStringLiteral("a")},
         "-0 goes with keep --list only"},
        {{QStringLiteral("keep"), QStringLiteral("--list"), QStringLiteral("--json")},
         "keep does not take --json"},
        {{QStringLiteral("scan"), QStringLiteral("--summary"), QStringLiteral("-0")},
         "--summary is text only"},
        {{QStringLiteral("clean"), QStringLiteral("--summary")}, "clean does not take --summary"},
        {{QStringLiteral("scan"), QStringLiteral("--root=/srv/image")},
         "--root goes with --system"},
        {{QStringLiteral("clean"), QStringLiteral("--system"), QStringLiteral("--root")},
         "--root needs a folder"},
        {{QStringLiteral("clean"), QStringLiteral("--system"), QStringLiteral("--deep"),
          QStringLiteral("/")},
         "choose one of --system and --deep"},
        {{QStringLiteral("clean"), QStringLiteral("--system"), QStringLiteral("--trash")},
         "a system clean deletes for good"},
    };
    for (const auto& wrong : cases) {
        const Run result = run(wrong.arguments);
        EXPECT_EQ(result.exitCode, 2) << wrong.arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(wrong.message))
            << wrong.arguments.join(u' ').toStdString() << ": " << result.err.constData();
    }
}

TEST_F(CliTest, HelpAndVersion)
{
    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(help.out.isEmpty());
    // Help that was asked for is output, not an error, so it goes to standard output and standard
    // error stays empty.
    EXPECT_TRUE(help.err.isEmpty()) << help.err.constData();
    const Run version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "brushwinder " + QByteArray(Product::Version) + '\n');
}

// What stands in a data file's place: a folder (which even root cannot read as a file), a
// FIFO (which must not hold the run waiting for a writer), a link to a device and a file
// too large for a data file.
enum class Unreadable { Folder, Fifo, LinkToZero, TooLarge };

// Expects the place to be free: mkfifo fails on a name that exists, so the caller removes the file
// first. It returns nothing because the ASSERT_ macros need a void function.
void putInPlace(Unreadable kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Unreadable::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case Unreadable::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Unreadable::LinkToZero:
        ASSERT_TRUE(FixtureEntries::makeLink("/dev/zero", name));
        break;
    case Unreadable::TooLarge:
        // 5 << 20 is 5,242,880 bytes, or 5 MiB, which is past the 4 MiB the refusal names.
        FixtureEntries::makeFileOfSize(name, 5 << 20);
        break;
    }
}

TEST_F(CliTest, UnreadableDataFileEndsWithExitCodeTwoNamingIt)
{
    // Made once and shared by all the cases, so that a clean which removed it in any of them is
    // caught by the check in the loop.
    const QByteArray junk = makeFile("a.tmp");
    const QString deepTree = QFile::decodeName(m_tree);
    const QStringList scan{QStringLiteral("scan"), QStringLiteral("--deep"), deepTree};
    const QStringList clean{QStringLiteral("clean"), QStringLiteral("--yes"),
                            QStringLiteral("--deep"), deepTree};
    const QStringList restore{QStringLiteral("restore"), QStringLiteral("--last")};
    const struct {
        const char* file;
        Unreadable kind;
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {"scandisk", Unreadable::Folder, scan, "It is a folder"},
        {"scandisk", Unreadable::Folder, clean, "It is a folder"},
        {"scandisk", Unreadable::Fifo, scan, "It is a named pipe (FIFO), not a regular file"},
        {"scandisk", Unreadable::LinkToZero, clean, "It is a symbolic link"},
        {"scandisk", Unreadable::TooLarge, scan, "It is larger than 4 MiB"},
        {"scanhistoryfile", Unreadable::Folder, clean, "It is a folder"},
        {"scanhistoryfile", Unreadable::Fifo, clean, "It is a named pipe"},
        // Every file a clean records in is checked before anything moves.
        {"config.ini", Unreadable::Folder, clean, "It is a folder"},
        {"lastcleantrash", Unreadable::Folder, clean, "It is a folder"},
        {"lastcleantrash", Unreadable::Fifo, restore, "It is a named pipe"},
        {"lastcleantrash", Unreadable::LinkToZero, restore, "It is a symbolic link"},
    };
    for (const auto& unreadable : cases) {
        const QString path = dataFile(QString::fromLatin1(unreadable.file));
        // Clears the regular file that may stand there. For a data file that does not exist yet
        // this does nothing.
        QFile::remove(path);
        putInPlace(unreadable.kind, path);
        const Run result = run(unreadable.arguments);
        EXPECT_EQ(result.exitCode, 2) << unreadable.file << ' ' << unreadable.reason;
        // The message gives the full path in double quotes, then a full stop and the reason. The
        // reasons in the table may be just the beginning of what is said.
        EXPECT_TRUE(result.err.contains(
            QByteArray("\"" + QFile::encodeName(path) + "\". " + unreadable.reason)))
            << result.err.constData();
        EXPECT_TRUE(QFile::exists(QFile::decodeName(junk))) << "nothing is removed";
        // Two steps, as QFile::remove() takes away a file, a FIFO or the link itself but not a
        // folder, which removeRecursively() handles. The types file is then written anew, since a
        // case may have replaced it and the next one may need it intact to reach the file it is
        // about.
        QFile::remove(path);
        QDir(path).removeRecursively();
        writeScanTypes();
    }
}
