#pragma once

#include "platform/fs/MountTable.h"

#include <QChar>
#include <QString>

class CheckableListModel;

// The drives a Deep Clean offers: the mounted filesystems a user would call drives, as
// mount point + "/" in mount order, a filesystem mounted twice (bind mounts) once.

// Replaces the list's rows: one unchecked row per drive that is neither optical nor
// removable, caption the drive's root, sub-items file system ("ext4", "nfs4", ...), type
// ("Hard Disk", "Network Disk" or "RAM Disk"), total size and free space ("100.00 GB"); the
// file system and the sizes empty when the volume cannot be read.
void FillDriveList(CheckableListModel& list);
void FillDriveList(CheckableListModel& list, const MountTable::Sources& sources);

// A byte count in GiB with two decimals and the user's decimal point, then " GB".
QString GigabytesText(quint64 bytes);
QString GigabytesText(quint64 bytes, QChar decimalPoint);
