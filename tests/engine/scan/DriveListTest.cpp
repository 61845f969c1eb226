/*
 * Checks which mounts are offered as drives and what kind each mount is, against a mount table and
 * a device tree written into a test folder instead of the machine's own. The fixture writes both
 * before each test and hands their paths over as the sources. One test reads the finished drive
 * list, the other classifies the raw mounts, including those the list leaves out.
 */
#include "engine/scan/DriveList.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

class DriveListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = TestEnvironment::makeFolder(QStringLiteral("drives"));
        // The folder missing-share is not made, though the table below mounts it: that is how a
        // share that can't be read is played.
        for (const char* folder :
             {"disk", "disk-again", "cdrom", "stick", "ram", "my space", "sshfs"})
            QDir(m_base).mkpath(QString::fromLatin1(folder));
        const QByteArray base = QFile::encodeName(m_base);
        // Each line gives the mount's id, its parent's id, the device as major:minor, the root
        // within the file system, the mount point and options; after the lone dash come the file
        // system type, the source and further options. Optional fields such as shared:1 may stand
        // before the dash, so the type has no fixed position. A space in a mount point is written
        // as octal \040, and the doubled backslash here puts a single one in the file. Device 8:1
        // is mounted twice, at disk and at disk-again.
        write(QStringLiteral("/mountinfo"), "21 1 8:1 / " + base +
                                                "/disk rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                                "22 21 0:50 / " +
                                                base +
                                                "/missing-share rw - nfs4 server:/export rw\n"
                                                "23 21 11:0 / " +
                                                base +
                                                "/cdrom ro - iso9660 /dev/sr0 ro\n"
                                                "24 21 8:17 / " +
                                                base +
                                                "/stick rw - vfat /dev/sdb1 rw\n"
                                                "25 21 0:30 / " +
                                                base +
                                                "/ram rw - tmpfs tmpfs rw\n"
                                                "26 21 0:31 / /dev/shm rw - tmpfs tmpfs rw\n"
                                                "27 21 0:5 / /proc rw - proc proc rw\n"
                                                "28 21 8:1 / " +
                                                base +
                                                "/disk-again rw - ext4 /dev/sda1 rw\n"
                                                "29 21 8:2 / " +
                                                base +
                                                "/my\\040space rw - xfs /dev/sda2 rw\n"
                                                "30 21 0:60 / " +
                                                base +
                                                "/sshfs rw - fuse.sshfs user@host:/home rw\n");
        // The kernel marks the stick's disk removable; partitions point to their disk.
        write(QStringLiteral("/sys/devices/pci0/block/sda/removable"), "0\n");
        // The flag belongs to the whole disk, not to the partition that is mounted. For the stick,
        // 8:17 links to sdb1, whose parent folder sdb holds the 1.
        write(QStringLiteral("/sys/devices/usb1/block/sdb/removable"), "1\n");
        QDir(m_base).mkpath(QStringLiteral("sys/devices/pci0/block/sda/sda1"));
        QDir(m_base).mkpath(QStringLiteral("sys/devices/usb1/block/sdb/sdb1"));
        // The folder must exist before the links are made in it. Their targets are relative to it,
        // so ../../devices leads to sys/devices inside the test folder. Device 8:2 gets no link,
        // and its mount is still expected to be a hard disk.
        QDir(m_base).mkpath(QStringLiteral("sys/dev/block"));
        QFile::link(QStringLiteral("../../devices/pci0/block/sda/sda1"),
                    m_base + QStringLiteral("/sys/dev/block/8:1"));
        QFile::link(QStringLiteral("../../devices/usb1/block/sdb/sdb1"),
                    m_base + QStringLiteral("/sys/dev/block/8:17"));
        m_sources = {m_base + QStringLiteral("/mountinfo"), m_base + QStringLiteral("/sys")};
    }

    // Makes the parent folders first, since opening a file for writing doesn't create them;
    // section with 0 to -2 drops the last part of the path. A failed assertion here leaves only
    // this helper, and SetUp goes on.
    void write(const QString& name, const QByteArray& content) const
    {
        const QString path = m_base + name;
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Roots are compared with a slash at the end, as the drive list gives them.
    QString root(const char* folder) const
    {
        return m_base + u'/' + QString::fromLatin1(folder) + u'/';
    }

    QString m_base;
    MountTable::Sources m_sources;
};

TEST_F(DriveListTest, ListsTheDrivesAUserWouldCallSoInMountOrder)
{
    const QList<Drive> drives = ReadDrives(m_sources);

    // Of the ten mounts five remain: cdrom, stick, /dev/shm, /proc and the second mount of device
    // 8:1 are left out. Stopping here on another count also keeps the loop below within the list.
    ASSERT_EQ(drives.size(), 5);
    const struct {
        QString root;
        QString fileSystem;
        QString type;
        bool readable;
    } expected[] = {
        {root("disk"), QStringLiteral("ext4"), QStringLiteral("Hard Disk"), true},
        {root("missing-share"), QString(), QStringLiteral("Network Disk"), false},
        {root("ram"), QStringLiteral("tmpfs"), QStringLiteral("RAM Disk"), true},
        {root("my space"), QStringLiteral("xfs"), QStringLiteral("Hard Disk"), true},
        {root("sshfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("Network Disk"), true},
    };
    for (int at = 0; at < 5; ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(drives[at].root, expected[at].root);
        EXPECT_EQ(drives[at].fileSystem, expected[at].fileSystem);
        EXPECT_EQ(DriveTypeText(drives[at].kind), expected[at].type);
        // The unreadable share stays in the list, but without a space value and with an empty file
        // system name, although the mount table says nfs4.
        EXPECT_EQ(drives[at].space.has_value(), expected[at].readable);
    }
}

// What decides which mounts are offered: the kind of each mount.
TEST_F(DriveListTest, EachMountHasTheKindItsFileSystemAndDeviceSay)
{
    // Two tmpfs mounts differ in kind: the one at ram is a RAM disk, while /dev/shm is not a
    // drive, so the file system type alone doesn't decide.
    const struct {
        QString root;
        MountTable::DriveKind kind;
    } cases[] = {
        {root("disk"), MountTable::DriveKind::Fixed},
        {root("cdrom"), MountTable::DriveKind::Optical},
        {root("stick"), MountTable::DriveKind::Removable},
        {root("ram"), MountTable::DriveKind::RamDisk},
        {root("missing-share"), MountTable::DriveKind::Remote},
        {root("sshfs"), MountTable::DriveKind::Remote},
        {QStringLiteral("/proc/"), MountTable::DriveKind::NotADrive},
        {QStringLiteral("/dev/shm/"), MountTable::DriveKind::NotADrive},
    };
    const QList<MountTable::Mount> mounts = MountTable::read(m_sources);
    for (const auto& c : cases) {
        // Mount points come as raw bytes without the final slash, so they are decoded and given
        // one before the comparison.
        const auto mount = std::find_if(mounts.begin(), mounts.end(), [&](const auto& m) {
            return QFile::decodeName(m.mountPoint) + u'/' == c.root;
        });
        // The iterator is dereferenced next, so a mount that was not found has to end the test
        // here.
        ASSERT_NE(mount, mounts.end()) << c.root.toStdString();
        EXPECT_EQ(MountTable::kindOf(*mount, m_sources), c.kind) << c.root.toStdString();
    }
}

} // namespace
