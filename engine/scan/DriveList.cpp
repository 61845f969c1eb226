/*
 * Builds the drive list in one pass over the mount table, dropping unwanted kinds and repeated
 * mounts before it asks each mount left for its space.
 */
#include "engine/scan/DriveList.h"


#include <QFile>
#include <QSet>

namespace {

using MountTable::DriveKind;
using MountTable::Mount;

QString rootOf(const Mount& mount)
{
    const QString point = QFile::decodeName(mount.mountPoint);
    // The mount point "/" stays "/", while "/home" becomes "/home/".
    return point.endsWith(u'/') ? point : point + u'/';
}

} // namespace

QString DriveTypeText(DriveKind kind)
{
    switch (kind) {
    case DriveKind::Fixed:
        return QStringLiteral("Hard Disk");
    case DriveKind::Remote:
        return QStringLiteral("Network Disk");
    case DriveKind::RamDisk:
        return QStringLiteral("RAM Disk");
    case DriveKind::NotADrive:
    case DriveKind::Optical:
    case DriveKind::Removable:
        break; // never offered
    }
    return {};
}

QList<Drive> ReadDrives()
{
    return ReadDrives({});
}

QList<Drive> ReadDrives(const MountTable::Sources& sources)
{
    QList<Drive> drives;
    // One filesystem mounted in two places (a bind mount) is one drive.
    QSet<QByteArray> seen;
    for (const Mount& mount : MountTable::read(sources)) {
        const DriveKind kind = MountTable::kindOf(mount, sources);
        if (kind == DriveKind::NotADrive || kind == DriveKind::Optical ||
            kind == DriveKind::Removable)
            continue;
        // Device numbers and the mount's root count together, as in "8:1/". Two mounts of one
        // device with different roots therefore stay two drives.
        const QByteArray identity =
            QByteArray::number(mount.major) + ':' + QByteArray::number(mount.minor) + mount.root;
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        const std::optional<MountTable::Space> space = MountTable::spaceOf(mount.mountPoint);
        // A volume whose space cannot be read keeps its place in the list.
        drives += Drive{rootOf(mount), space ? mount.fileSystem : QString(), kind, space};
    }
    return drives;
}
