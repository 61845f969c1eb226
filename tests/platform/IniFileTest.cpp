#include "platform/IniFile.h"
#include "platform/PlatformError.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

class IniFileTest : public DataFolderTest {
protected:
    IniFile ini() const { return IniFile(dataFile(u"config.ini"_s)); }
};

// Makes every write beyond `bytes` fail as on a full disk, for the lifetime of the object.
// Unlike a read-only folder this stops root too.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(IniFileTest, MissingFileGivesFallbacksAndStaysMissing)
{
    EXPECT_EQ(ini().readText(u"General"_s, u"saveN"_s, u"30"_s), u"30"_s);
    EXPECT_EQ(ini().readText(u"Overview"_s, u"size"_s), QString());
    EXPECT_TRUE(ini().readFlag(u"General"_s, u"delete"_s, true));
    EXPECT_FALSE(ini().readFlag(u"General"_s, u"delete"_s, false));
    EXPECT_FALSE(QFile::exists(dataFile(u"config.ini"_s)));
}

TEST_F(IniFileTest, ReadsWithoutCaseBlanksOrQuotes)
{
    writeDataFile(u"config.ini"_s, "[General]\r\n"
                                   "  SaveN =  15  \r\n"
                                   "quoted= \"a b\" \r\n"
                                   "single='x'\r\n"
                                   "lone=\"abc\r\n"
                                   "twice=\"\"x\"\"\r\n"
                                   "[overview]\n"
                                   "Size=3 KB\n");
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
    IniFile file = ini();
    file.writeText(u"general"_s, u"SAVEN"_s, u"15"_s);
    file.writeText(u"OVERVIEW"_s, u"size"_s, u"2 KB"_s);
    file.writeFlag(u"New"_s, u"startup"_s, false);

    // The value replaced in its line, the new key after its section's last line, the new
    // section at the end; every other byte as it was.
    QByteArray expected = original;
    expected.replace("saveN = 30", "saveN =15").replace("max=1\r\n", "max=1\r\nsize=2 KB\r\n");
    expected += "[New]\r\nstartup=0\r\n";
    EXPECT_EQ(readDataFile(u"config.ini"_s), expected);
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile)
{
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
        const FileSizeLimit diskFull(old.size());
        ini().writeText(u"Overview"_s, u"max"_s, u"12"_s);
        ADD_FAILURE() << "the write succeeded";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(dataFile(u"config.ini"_s)))
            << error.message().toStdString();
    }
    EXPECT_EQ(readDataFile(u"config.ini"_s), old);
    EXPECT_EQ(QDir(m_dataFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"config.ini"_s});
}

} // namespace
