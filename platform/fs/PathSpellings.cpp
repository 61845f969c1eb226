/*
 * Resolves a folder's path to its real form, and rewrites such a path from the mount point it lies
 * under to the mount's root within its filesystem.
 */
#include "platform/fs/PathSpellings.h"

#include "platform/fs/MountTable.h"

#include <cstdlib>
#include <memory>

namespace PathSpellings {

QByteArray realFolder(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(path.constData(), nullptr), &std::free);
    if (!resolved)
        return {};
    QByteArray real(resolved.get());
    if (!real.endsWith('/'))
        real += '/';
    return real;
}

QByteArray inFileSystem(const QByteArray& real, quint64 mountId)
{
    for (const MountTable::Mount& mount : MountTable::read({})) {
        if (mount.id != mountId)
            continue;
        QByteArray point = mount.mountPoint;
        if (!point.endsWith('/'))
            point += '/';
        // Both end in "/", so "/mnt/a/" does not pass as a prefix of "/mnt/ab/".
        if (!real.startsWith(point))
            return {};
        QByteArray root = mount.root;
        if (!root.endsWith('/'))
            root += '/';
        // With root "/data/", point "/mnt/" and real "/mnt/x/", this gives "/data/x/".
        return root + real.mid(point.size());
    }
    return {};
}

} // namespace PathSpellings
