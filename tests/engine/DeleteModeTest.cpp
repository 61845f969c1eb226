#include "engine/DeleteMode.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

namespace {

class DeleteModeTest : public DataFolderTest {};

// [General] delete is read as an integer, decimal or "0x" hexadecimal; anything that is not
// a number, and a missing file or key, means the trash.
TEST_F(DeleteModeTest, ReadsTheFlagAsAnInteger)
{
    EXPECT_TRUE(ReadDeleteMode(QStringLiteral("config.ini"))) << "no file";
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
    }
}

} // namespace
