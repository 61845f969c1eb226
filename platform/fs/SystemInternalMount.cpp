// GIO first: its headers use "signals" as a name, which Qt's headers define as a keyword.
#include <gio/gunixmounts.h>

#include "platform/fs/SystemInternalMount.h"

bool isSystemInternalMount(const QByteArray& mountPoint)
{
    GUnixMountEntry* mount = g_unix_mount_at(mountPoint.constData(), nullptr);
    const bool internal = !mount || g_unix_mount_is_system_internal(mount);
    if (mount)
        g_unix_mount_free(mount);
    return internal;
}
