#include "engine/clean/DeleteMode.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

namespace {

constexpr qint64 Second = 1'000'000'000;

const QByteArray ToTrash = "[General]\r\ndelete=1\r\n";
const QByteArray ForGood = "[General]\r\ndelete=0\r\n";

class DeleteModeTest : public DataFolderTest {
protected:
    // A reader of config.ini that sees the time and the file's version the test sets, while
    // it parses the real bytes: bytes changed behind an unchanged version show whether it
    // parsed the file again.
    DeleteMode fakedReader()
    {
        return DeleteMode(
            dataFile(QStringLiteral("config.ini")), [this] { return m_nowNs; },
            [this](const QString&) { return std::optional<FileVersion>(m_version); });
    }

    qint64 m_nowNs = 100 * Second;
    // Written long before now: settled.
    FileVersion m_version{
        .device = 1, .inode = 7, .size = 20, .modifiedNs = 10 * Second, .changedNs = 10 * Second};
};

// [General] delete is read as an integer, decimal or "0x" hexadecimal; anything that is not
// a number, and a missing file or key, means the trash. The one reader follows every
// rewrite, each made at once after the one before.
TEST_F(DeleteModeTest, ReadsTheFlagAsAnInteger)
{
    EXPECT_TRUE(ReadDeleteMode(QStringLiteral("config.ini"))) << "no file";
    DeleteMode reader(dataFile(QStringLiteral("config.ini")));
    EXPECT_TRUE(reader.toTrash()) << "no file";
    const struct {
        QByteArray file;
        bool toTrash;
    } cases[] = {
        {"[General]\r\ndelete=1\r\n", true},        {"[General]\r\ndelete=2\r\n", true},
        {"[General]\r\ndelete=-1\r\n", true},       {"[General]\r\ndelete=0\r\n", false},
        {"[General]\r\ndelete=0x0\r\n", false},     {"[General]\r\ndelete=0X1f\r\n", true},
        {"[General]\r\ndelete=word\r\n", true},     {"[General]\r\ndelete=\r\n", true},
        {"[General]\r\ndelete=0x\r\n", true},       {"[General]\r\nstartup=0\r\n", true},
        {"[GENERAL]\r\nDelete = \"0\"\r\n", false},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("config.ini"), c.file);
        EXPECT_EQ(ReadDeleteMode(QStringLiteral("config.ini")), c.toTrash) << c.file.toStdString();
        EXPECT_EQ(reader.toTrash(), c.toTrash) << c.file.toStdString();
    }
}

TEST_F(DeleteModeTest, ASettledVersionIsParsedOnce)
{
    DeleteMode reader = fakedReader();
    writeDataFile(QStringLiteral("config.ini"), ForGood);
    EXPECT_FALSE(reader.toTrash());

    writeDataFile(QStringLiteral("config.ini"), ToTrash);
    EXPECT_FALSE(reader.toTrash()) << "the same version was parsed again";
}

// Any part of the version that differs from the one kept has the file parsed again.
TEST_F(DeleteModeTest, ANewVersionOfASettledFileIsParsedAgain)
{
    const struct {
        const char* change;
        void (*apply)(FileVersion&);
    } changes[] = {
        {"device", [](FileVersion& v) { ++v.device; }},
        {"inode", [](FileVersion& v) { ++v.inode; }},
        {"size", [](FileVersion& v) { ++v.size; }},
        {"modified", [](FileVersion& v) { v.modifiedNs += Second; }},
        {"changed", [](FileVersion& v) { v.changedNs += Second; }},
    };
    for (const auto& c : changes) {
        const FileVersion first = m_version;
        DeleteMode reader = fakedReader();
        writeDataFile(QStringLiteral("config.ini"), ForGood);
        ASSERT_FALSE(reader.toTrash());

        writeDataFile(QStringLiteral("config.ini"), ToTrash);
        c.apply(m_version);
        EXPECT_TRUE(reader.toTrash()) << "a new " << c.change << " kept the old setting";
        m_version = first;
    }
}

// Two writes within one tick of the file times can leave the same version: a version
// written less than a tick's safe margin before the look is parsed at every call, and kept
// only once both its times lie that far back. Times of whole seconds may come from a file
// system that keeps nothing finer (FAT keeps two seconds); times with a fraction settle in
// a quarter of a second.
TEST_F(DeleteModeTest, AVersionIsKeptOnlyOnceSettled)
{
    constexpr qint64 Fraction = 123'456'789;
    const struct {
        const char* recent;
        qint64 modifiedNs;
        qint64 changedNs;
        qint64 settledAfterNs;
    } versions[] = {
        {"modified", m_nowNs - Second, 10 * Second, 2 * Second},
        {"changed", 10 * Second, m_nowNs - Second, 2 * Second},
        {"modified with a fraction", m_nowNs - Fraction, 10 * Second + Fraction, Second / 4},
        {"changed with a fraction", 10 * Second + Fraction, m_nowNs - Fraction, Second / 4},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.recent);
        m_version.modifiedNs = v.modifiedNs;
        m_version.changedNs = v.changedNs;
        const qint64 start = m_nowNs;
        DeleteMode reader = fakedReader();
        writeDataFile(QStringLiteral("config.ini"), ForGood);
        EXPECT_FALSE(reader.toTrash());
        writeDataFile(QStringLiteral("config.ini"), ToTrash);
        EXPECT_TRUE(reader.toTrash()) << "an unsettled version was kept";

        // Just before the margin has passed since the last write it is still parsed; then the
        // same version is settled and kept.
        m_nowNs = std::max(v.modifiedNs, v.changedNs) + v.settledAfterNs - 1;
        EXPECT_TRUE(reader.toTrash());
        writeDataFile(QStringLiteral("config.ini"), ForGood);
        EXPECT_FALSE(reader.toTrash()) << "a version not yet settled was kept";
        writeDataFile(QStringLiteral("config.ini"), ToTrash);
        m_nowNs = std::max(v.modifiedNs, v.changedNs) + v.settledAfterNs;
        EXPECT_TRUE(reader.toTrash());
        writeDataFile(QStringLiteral("config.ini"), ForGood);
        EXPECT_TRUE(reader.toTrash()) << "a settled version was parsed again";
        m_nowNs = start;
    }
}

} // namespace
