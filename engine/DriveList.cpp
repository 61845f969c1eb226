/*
 * Lists the mounted drives as rows of root, file system, type, total and free space, and answers
 * single questions about one root. Both paths read the mount table afresh on each call, so nothing
 * is cached between them. The overloads without Sources or a decimal point supply the default and
 * forward to the full ones.
 */
#include "engine/DriveList.h"

#include "platform/desktop/RegionalFormat.h"
#include "platform/models/CheckableListModel.h"

#include <QFile>
#include <QSet>

#include <optional>

namespace {

using MountTable::DriveKind;
using MountTable::Mount;

// Ends the mount point in exactly one "/": "/home" becomes "/home/" and "/" stays. Lookups compare
// against this form, so a root passed in without its final slash finds no mount.
QString rootOf(const Mount& mount)
{
    const QString point = QFile::decodeName(mount.mountPoint);
    return point.endsWith(u'/') ? point : point + u'/';
}

QString typeText(DriveKind kind)
{
    switch (kind) {
    case DriveKind::NotADrive:
        return QStringLiteral("UNKNOWN");
    case DriveKind::Removable:
        return QStringLiteral("Floppy Disks");
    case DriveKind::Fixed:
        return QStringLiteral("Hard Disk");
    case DriveKind::Remote:
        return QStringLiteral("Network Disk");
    case DriveKind::Optical:
        return QStringLiteral("CD-ROM");
    case DriveKind::RamDisk:
        return QStringLiteral("RAM Disk");
    }
    return {};
}

// The mount visible at the root: of mounts stacked on one place, the last.
std::optional<Mount> mountAt(const QString& root, const MountTable::Sources& sources)
{
    std::optional<Mount> found;
    // The loop runs to the end on purpose: stopping at the first hit would return a mount hidden
    // beneath a later one.
    for (const Mount& mount : MountTable::read(sources)) {
        if (rootOf(mount) == root)
            found = mount;
    }
    return found;
}

QString fileSystemName(const Mount& mount)
{
    // A mount whose space cannot be read gives an empty name, as its row in the drive list does.
    return MountTable::spaceOf(mount.mountPoint) ? mount.fileSystem : QString();
}

} // namespace

void FillDriveList(CheckableListModel& list)
{
    FillDriveList(list, {});
}

void FillDriveList(CheckableListModel& list, const MountTable::Sources& sources)
{
    list.clear();
    QList<CheckableListModel::Row> rows;
    // One filesystem mounted in two places (a bind mount) is one drive.
    QSet<QByteArray> seen;
    for (const Mount& mount : MountTable::read(sources)) {
        const DriveKind kind = MountTable::kindOf(mount, sources);
        // These kinds get no row, though GetDriveTypeText still names them when asked for their
        // root.
        if (kind == DriveKind::NotADrive || kind == DriveKind::Optical ||
            kind == DriveKind::Removable)
            continue;
        // Device numbers plus the folder mounted from that filesystem: 8, 1 and "/" give "8:1/". A
        // bind mount of its folder "/data" gives "8:1/data" and so keeps a row of its own. The
        // first mount with a given identity wins.
        const QByteArray identity =
            QByteArray::number(mount.major) + ':' + QByteArray::number(mount.minor) + mount.root;
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        const std::optional<MountTable::Space> space = MountTable::spaceOf(mount.mountPoint);
        rows += CheckableListModel::Row{false,
                                        rootOf(mount),
                                        {space ? mount.fileSystem : QString(), typeText(kind),
                                         space ? GigabytesText(space->total) : QString(),
                                         space ? GigabytesText(space->free) : QString()}};
    }
    list.appendRows(rows);
}

QString GetDriveTypeText(const QString& root)
{
    return GetDriveTypeText(root, {});
}

QString GetDriveTypeText(const QString& root, const MountTable::Sources& sources)
{
    const std::optional<Mount> mount = mountAt(root, sources);
    return mount ? typeText(MountTable::kindOf(*mount, sources)) : QStringLiteral("NO_ROOT_DIR");
}

QString GetFileSystemName(const QString& root)
{
    return GetFileSystemName(root, {});
}

QString GetFileSystemName(const QString& root, const MountTable::Sources& sources)
{
    const std::optional<Mount> mount = mountAt(root, sources);
    return mount ? fileSystemName(*mount) : QString();
}

QString GigabytesText(quint64 bytes)
{
    return GigabytesText(bytes, RegionalFormat::decimalPoint());
}

QString GigabytesText(quint64 bytes, QChar decimalPoint)
{
    constexpr long double gibibyte = 1024.0L * 1024.0L * 1024.0L;
    // QString::number writes "." whatever the locale, so replacing it is enough: 1610612736 bytes
    // give "1.50", then "1,50 GB" with a comma.
    QString text = QString::number(double(bytes / gibibyte), 'f', 2);
    text.replace(u'.', decimalPoint);
    return text + QStringLiteral(" GB");
}
