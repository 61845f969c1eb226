#pragma once

#include <QByteArray>

// Whether the file manager counts the filesystem mounted at `mountPoint` as part of the
// system rather than the user's (RAM disks, pseudo filesystems, /, /usr, ...), by GIO's own
// rule, so that the trash refuses exactly where the file manager's does. A mount point that
// is not in the mount table counts as internal.
bool isSystemInternalMount(const QByteArray& mountPoint);
