#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The mounted filesystems, read from the kernel's mount table, and which of them a user
// would call a drive.
namespace MountTable {

// Where the mount table and the block-device attributes are read from; tests give a
// fixture of their own.
struct Sources {
    QString mountInfo = QStringLiteral("/proc/self/mountinfo");
    QString sysRoot = QStringLiteral("/sys");
};

struct Mount {
    quint64 id = 0;        // the kernel's mount ID, as statx() reports it too
    QByteArray mountPoint; // as the file system spells it, escapes decoded
    QByteArray root;       // the folder of the filesystem mounted there
    QByteArray source;     // the device or share
    QString fileSystem;    // "ext4", "nfs4", ...
    unsigned major = 0;
    unsigned minor = 0;
};

// The mounts in mount order; none when the table cannot be read.
QList<Mount> read(const Sources& sources);

enum class DriveKind { NotADrive, Fixed, Remote, Optical, Removable, RamDisk };

// Disk filesystems are Fixed, network filesystems Remote, optical media Optical, block
// devices the kernel marks removable (sticks, card readers) Removable, tmpfs and ramfs
// RamDisk; pseudo filesystems (proc, sysfs, cgroup, devpts, ...) and the system's own
// memory filesystems under /dev, /run, /proc and /sys are not drives.
DriveKind kindOf(const Mount& mount, const Sources& sources);

struct Space {
    quint64 total = 0;
    quint64 free = 0; // every free block, regardless of quota
};
// Size and free space of the filesystem mounted at the path; none when it cannot be read.
std::optional<Space> spaceOf(const QByteArray& mountPoint);

} // namespace MountTable
