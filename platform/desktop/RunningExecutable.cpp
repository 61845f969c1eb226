/*
 * Reads the program's path from the /proc/self/exe link and derives neighbouring programs' paths
 * from it.
 */
#include "platform/desktop/RunningExecutable.h"

#include "platform/error/PlatformError.h"

#include <climits>
#include <unistd.h>

QByteArray RunningExecutable()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink() cuts a long path without an error, so a completely filled buffer counts as a
    // failure.
    if (length <= 0 || length == sizeof path)
        throw PlatformError(QStringLiteral("/proc/self/exe: cannot read the program's own path"));
    return QByteArray(path, length);
}

QByteArray ProgramBesideRunningExecutable(const QByteArray& name)
{
    const QByteArray executable = RunningExecutable();
    return executable.left(executable.lastIndexOf('/') + 1) + name;
}
