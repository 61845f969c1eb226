#pragma once

#include "platform/fs/MountTable.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The drives a Deep Clean offers: the mounted filesystems a user would call drives, as
// mount point + "/" in mount order, a filesystem mounted twice (bind mounts) once.

// One drive: neither optical nor removable.
struct Drive {
    QString root;       // its mount point, ending in "/"
    QString fileSystem; // "ext4", "nfs4", ...; empty when the volume cannot be read
    MountTable::DriveKind kind = MountTable::DriveKind::Fixed;
    std::optional<MountTable::Space> space; // none when the volume cannot be read
};

QList<Drive> ReadDrives();
QList<Drive> ReadDrives(const MountTable::Sources& sources);

// "Hard Disk", "Network Disk" or "RAM Disk": the type the drive list shows.
QString DriveTypeText(MountTable::DriveKind kind);

