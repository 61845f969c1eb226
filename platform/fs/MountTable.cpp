/*
 * Reads the kernel's mount table into Mount records, sorts a mount into a kind of drive and
 * measures its space. read() hands each line to parseLine(), which drops malformed ones and
 * decodes the escaped fields. kindOf() then runs its tests in a fixed order where the first match
 * wins, and asks sysfs only about disk file systems that passed all the earlier tests. No mount
 * data is kept between calls, so a caller sees the table as it is at that moment.
 */
#include "platform/fs/MountTable.h"

#include <QFile>
#include <QSet>

#include <sys/statvfs.h>

namespace MountTable {
namespace {

// Mount points and sources escape blank, tab, newline and backslash as three octal digits.
QByteArray unescape(const QByteArray& field)
{
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto octal = [&](qsizetype at) { return field[at] >= '0' && field[at] <= '7'; };
        // The bounds test stands before the octal() calls, which index the field unchecked. "\040"
        // gives 0 * 64 + 4 * 8 + 0 = 32, a blank; a backslash without three octal digits after it
        // is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
            octal(i + 3)) {
            text +=
                char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// One line: "id parent major:minor root mount-point options [optional fields...] - type
// source super-options".
std::optional<Mount> parseLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    // The number of optional fields varies, so type and source are counted from the separator. The
    // search starts past the six fixed fields, so a mount point named "-" is not taken for it. In
    // "36 35 8:1 / /mnt rw - ext4 /dev/sda1 rw" the separator is field 6, the type 7 and the
    // source 8.
    const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
    if (fields.size() < 5 || separator < 0 || separator + 2 >= fields.size())
        return std::nullopt;
    const QList<QByteArray> device = fields[2].split(':');
    if (device.size() != 2)
        return std::nullopt;
    Mount mount;
    mount.id = fields[0].toULongLong();
    mount.major = device[0].toUInt();
    mount.minor = device[1].toUInt();
    // Decoded only after the split, since a decoded blank would have cut the field in two.
    mount.root = unescape(fields[3]);
    mount.mountPoint = unescape(fields[4]);
    mount.fileSystem = QString::fromUtf8(fields[separator + 1]);
    mount.source = unescape(fields[separator + 2]);
    return mount;
}

bool isUnder(const QByteArray& path, const char* folder)
{
    const QByteArray base(folder);
    // The added slash keeps the match to whole path parts: "/dev/shm" is under "/dev", "/devices"
    // is not.
    return path == base || path.startsWith(QByteArray(base + '/'));
}

bool readsOne(const QString& path)
{
    QFile file(path);
    // One byte is enough, as the attribute's text ends in a newline; a file that cannot be opened
    // counts as no.
    return file.open(QIODevice::ReadOnly) && file.read(1) == "1";
}

bool isRemovableDevice(const Mount& mount, const Sources& sources)
{
    // A partition has no "removable" of its own; its disk, one folder up, has.
    const QString device = sources.sysRoot + QStringLiteral("/dev/block/") +
                           QString::number(mount.major) + u':' + QString::number(mount.minor);
    const QString own = device + QStringLiteral("/removable");
    // The major:minor entry is a link into the device tree, and the system resolves ".." after
    // following it: from partition sda1 it leads to the disk sda.
    return QFile::exists(own) ? readsOne(own) : readsOne(device + QStringLiteral("/../removable"));
}

bool isNetworkFileSystem(const Mount& mount)
{
    static const QSet<QString> types = {QStringLiteral("nfs"),
                                        QStringLiteral("nfs4"),
                                        QStringLiteral("cifs"),
                                        QStringLiteral("smb3"),
                                        QStringLiteral("smbfs"),
                                        QStringLiteral("ncpfs"),
                                        QStringLiteral("afs"),
                                        QStringLiteral("ceph"),
                                        QStringLiteral("glusterfs"),
                                        QStringLiteral("9p"),
                                        QStringLiteral("lustre"),
                                        QStringLiteral("davfs"),
                                        QStringLiteral("coda"),
                                        QStringLiteral("fuse.sshfs"),
                                        QStringLiteral("fuse.rclone"),
                                        QStringLiteral("fuse.s3fs"),
                                        QStringLiteral("fuse.glusterfs"),
                                        QStringLiteral("fuse.davfs2"),
                                        QStringLiteral("fuse.curlftpfs")};
    if (types.contains(mount.fileSystem))
        return true;
    // Other FUSE shares name their remote end as "host:path" or "//host/share".
    return mount.fileSystem.startsWith(QStringLiteral("fuse.")) &&
           (mount.source.contains(':') || mount.source.startsWith("//"));
}

bool isDiskFileSystem(const Mount& mount)
{
    // Filesystems that keep no block device in the mount table.
    static const QSet<QString> deviceless = {QStringLiteral("zfs"), QStringLiteral("bcachefs")};
    // Read-only images (snap packages and the like) sit on block devices too.
    static const QSet<QString> images = {QStringLiteral("squashfs"), QStringLiteral("erofs")};
    // Must come before the test below, which a squashfs image mounted from /dev/loop0 would pass.
    if (images.contains(mount.fileSystem))
        return false;
    // Major 0 marks a file system without a block device of its own, which is why the deviceless
    // ones are matched by type instead.
    return deviceless.contains(mount.fileSystem) ||
           (mount.major != 0 && mount.source.startsWith("/dev/"));
}

} // namespace

QList<Mount> read(const Sources& sources)
{
    QFile file(sources.mountInfo);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Mount> mounts;
    // The kernel's files report no size: read until the end, not up to a size.
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The empty piece after the last newline fails to parse too, and is skipped here.
        if (const std::optional<Mount> mount = parseLine(line))
            mounts += *mount;
    }
    return mounts;
}

DriveKind kindOf(const Mount& mount, const Sources& sources)
{
    constexpr unsigned opticalMajor = 11; // SCSI CD-ROM (sr)
    if (mount.fileSystem == QStringLiteral("tmpfs") ||
        mount.fileSystem == QStringLiteral("ramfs")) {
        // A tmpfs on /dev/shm is the system's own, while one on /tmp goes on to be a RamDisk.
        for (const char* system : {"/dev", "/run", "/proc", "/sys"}) {
            if (isUnder(mount.mountPoint, system))
                return DriveKind::NotADrive;
        }
        return DriveKind::RamDisk;
    }
    if (isNetworkFileSystem(mount))
        return DriveKind::Remote;
    // Tested ahead of the disk check, because a disc in /dev/sr0 has a block device as well and
    // would end up Fixed or Removable.
    if (mount.fileSystem == QStringLiteral("iso9660") ||
        mount.fileSystem == QStringLiteral("udf") ||
        (mount.major == opticalMajor && mount.source.startsWith("/dev/")))
        return DriveKind::Optical;
    if (!isDiskFileSystem(mount))
        return DriveKind::NotADrive;
    return isRemovableDevice(mount, sources) ? DriveKind::Removable : DriveKind::Fixed;
}

std::optional<Space> spaceOf(const QByteArray& mountPoint)
{
    struct statvfs info {};
    if (::statvfs(mountPoint.constData(), &info) != 0)
        return std::nullopt;
    // Both counts are in units of f_frsize, and are widened to 64 bits before multiplying: 1000
    // blocks of 4096 bytes make 4096000.
    return Space{quint64(info.f_blocks) * info.f_frsize, quint64(info.f_bfree) * info.f_frsize};
}

} // namespace MountTable
