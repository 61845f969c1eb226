/*
 * Checks that a window's size, maximised state and column widths are stored in the [Window] group
 * of config.ini and read back equal. The file is shared with other groups, so a write has to leave
 * their bytes alone, and it must not touch the file when the placement is unchanged or has nothing
 * to store. Values that cannot be parsed in full come back as defaults.
 */
#include "settings/WindowPlacement.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString config = u"config.ini"_s;

// Tells whether a file was replaced: a save that renames a new file over the old one changes the
// inode even when the bytes are equal, which comparing contents would not show. A failed stat
// gives 0.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

class WindowPlacementTest : public DataFolderTest {};

} // namespace

// Written into a config.ini that holds other groups: they keep every byte, the placement
// reads back, and writing it again unchanged leaves the file alone.
TEST_F(WindowPlacementTest, RoundTripKeepsTheOtherGroups)
{
    const QByteArray others = "[General]\r\nsaveN=7\r\n[Overview]\r\nmax=3\r\n";
    writeDataFile(config, others);
    const WindowPlacement placement{QSize(1000, 640), true, {120, 90, 80, 100, 321}, {150}};
    placement.write(config);

    EXPECT_EQ(WindowPlacement::read(config), placement);
    const QByteArray written = readDataFile(config);
    EXPECT_TRUE(written.startsWith(others)) << written.constData();
    EXPECT_TRUE(written.contains("[Window]\r\nsize=1000,640\r\nmaximized=1\r\n"
                                 "quickColumns=120,90,80,100,321\r\ndeepColumns=150\r\n"))
        << written.constData();

    const ino_t before = inodeOf(dataFile(config));
    placement.write(config);
    EXPECT_EQ(inodeOf(dataFile(config)), before) << "an unchanged placement was written again";
}

TEST_F(WindowPlacementTest, NothingStoredWritesNothing)
{
    EXPECT_EQ(WindowPlacement::read(config), WindowPlacement());
    // A default placement has no value worth a line, so writing it must not even create the file.
    WindowPlacement().write(config);
    EXPECT_FALSE(QFile::exists(dataFile(config)));
}

// A damaged value is dropped as a whole: a size needs both sides, a width list every width.
TEST_F(WindowPlacementTest, DamagedValuesAreLeftAtTheirDefaults)
{
    // Blanks around a number are accepted. Zero, negative and very large sides are refused, and
    // 99999999 is refused although it fits an int. One bad part spoils its list: "120,,100" gives
    // no widths, not two.
    const struct {
        const char* line;
        QSize size;
        QList<int> columns;
    } cases[] = {
        {"size=800,600", QSize(800, 600), {}},
        {"size= 800 , 600 ", QSize(800, 600), {}},
        {"size=800", QSize(), {}},
        {"size=800,600,5", QSize(), {}},
        {"size=0,600", QSize(), {}},
        {"size=-800,600", QSize(), {}},
        {"size=800x600", QSize(), {}},
        {"size=99999999,600", QSize(), {}},
        {"quickColumns=120,100", QSize(), {120, 100}},
        {"quickColumns=120,,100", QSize(), {}},
        {"quickColumns=120,wide", QSize(), {}},
        {"quickColumns=", QSize(), {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        writeDataFile(config, QByteArray("[Window]\r\n") + testCase.line + "\r\n");
        const WindowPlacement placement = WindowPlacement::read(config);
        EXPECT_EQ(placement.size, testCase.size);
        EXPECT_EQ(placement.quickColumns, testCase.columns);
        EXPECT_FALSE(placement.maximised);
    }
}
