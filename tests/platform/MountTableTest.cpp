/*
 * Writes a small mountinfo table, reads it with MountTable::read and checks the fields of the
 * mounts found, with a broken line and a missing file as edge cases.
 */
#include "platform/fs/MountTable.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(MountTableTest, ReadsTheFieldsAndDecodesEscapes)
{
    const QString table =
        TestEnvironment::makeFolder(QStringLiteral("mounts")) + QStringLiteral("/mountinfo");
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The escapes are octal: \040 is a blank, \134 a backslash. The first mount has one optional
    // field before the dash and the last has two, so the file system cannot be found by a fixed
    // position.
    file.write("36 35 98:0 /mnt1 /mnt/my\\040disk\\134x rw,noatime master:1 - ext3 /dev/root "
               "rw,errors=continue\n"
               "not a mount line\n"
               "37 35 0:44 / /srv/share rw shared:7 master:3 - nfs4 server:/export rw\n");
    file.close();

    const QList<MountTable::Mount> mounts = MountTable::read({table, {}});
    // The broken middle line is skipped without ending the read.
    ASSERT_EQ(mounts.size(), 2);
    EXPECT_EQ(mounts[0].mountPoint, QByteArray("/mnt/my disk\\x"));
    EXPECT_EQ(mounts[0].root, QByteArray("/mnt1"));
    EXPECT_EQ(mounts[0].fileSystem, QStringLiteral("ext3"));
    EXPECT_EQ(mounts[0].source, QByteArray("/dev/root"));
    EXPECT_EQ(mounts[0].major, 98u);
    EXPECT_EQ(mounts[0].id, 36u);
    EXPECT_EQ(mounts[1].fileSystem, QStringLiteral("nfs4"));
    EXPECT_EQ(mounts[1].mountPoint, QByteArray("/srv/share"));
    EXPECT_TRUE(MountTable::read({table + QStringLiteral(".missing"), {}}).isEmpty());
}

} // namespace
