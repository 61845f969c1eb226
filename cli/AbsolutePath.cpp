/*
 * Splits a path into steps and joins them again without looking at the disk; only a relative path
 * needs the system, for the current folder.
 */
#include "cli/AbsolutePath.h"

#include "platform/error/PlatformError.h"

#include <QByteArrayList>

#include <cerrno>
#include <climits>
#include <unistd.h>

QByteArray AbsolutePath(const QByteArray& given)
{
    QByteArray path = given;
    if (!path.startsWith('/')) {
        char current[PATH_MAX];
        if (!::getcwd(current, sizeof current))
            throw PlatformError(
                QStringLiteral("Cannot find the current folder: %1").arg(qt_error_string(errno)));
        path.prepend(QByteArray(current) + '/');
    }
    QByteArrayList steps;
    for (const QByteArray& step : path.split('/')) {
        if (step == "..") {
            // With no step left, ".." stays at the root: "/../a" gives "/a".
            if (!steps.isEmpty())
                steps.removeLast();
        } else if (!step.isEmpty() && step != ".") {
            steps += step;
        }
    }
    return '/' + steps.join('/');
}

QByteArray AbsoluteFolder(const QByteArray& given)
{
    const QByteArray path = AbsolutePath(given);
    // Only the root comes back ending in "/", and must not become "//".
    return path.endsWith('/') ? path : path + '/';
}
