#include "engine/scan/OldTrashItems.h"

#include "engine/scan/FolderTotal.h"
#include "platform/fs/MountTable.h"
#include "platform/fs/OpenFolder.h"
#include "platform/removal/EntryDeleter.h"
#include "platform/trash/TrashFolder.h"
#include "platform/trash/TrashInfo.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;
constexpr QByteArrayView filesFolder = "/files/";

QByteArray joined(QByteArray folder, const QByteArray& name)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + name;
}

// Where the user's trash folders may be: the home trash, and the user's two at the top of
// every drive, or of the mounts given. Only those that open as the user's own safe trash
// count. Pseudo filesystems, and the mounts a Deep Clean was not given, are not looked at: an
// automount or a network share that does not answer would hold the scan.
QList<QByteArray> candidatePaths(const std::vector<quint64>* onMounts)
{
    QList<QByteArray> paths;
    if (const QByteArray home = TrashFolder::homePath(); !home.isEmpty())
        paths += home;
    const QByteArray uid = QByteArray::number(TrashFolder::user());
    for (const MountTable::Mount& mount : MountTable::read({})) {
        if (onMounts ? std::find(onMounts->begin(), onMounts->end(), mount.id) == onMounts->end()
                     : MountTable::kindOf(mount, {}) == MountTable::DriveKind::NotADrive)
            continue;
        paths += joined(mount.mountPoint, ".Trash/" + uid);
        paths += joined(mount.mountPoint, ".Trash-" + uid);
    }
    return paths;
}

EntryIdentity identityOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

// Lists one trash folder; false once told to stop.
bool listTrash(const TrashFolder& trash, const OpenFolder& files, const QByteArray& filesPath,
               FolderTable& folders, int pattern, qint64 deletedBefore,
               const OldTrashItems::Receivers& receivers)
{
    receivers.enterDirectory(filesPath);
    std::vector<QByteArray> names;
    files.list([&](const OpenFolder::Entry& entry) {
        names.emplace_back(entry.name.data(), qsizetype(entry.name.size()));
    });
    FolderTable::Index index = FolderTable::None; // added for the first item
    for (const QByteArray& name : names) {
        if (!receivers.carryOn())
            return false;
        const std::string_view entry(name.constData(), size_t(name.size()));
        OpenFolder::Status status;
        if (receivers.isKept(filesPath, entry) || !files.status(entry, status))
            continue;
        // A date in the future is not older than anything: such an entry is not listed.
        const std::optional<qint64> deleted = TrashInfo::deletionDate(trash.infoFd(), name);
        if (!deleted || *deleted >= deletedBefore)
            continue;
        if (index == FolderTable::None)
            index = folders.addRoot(filesPath, files.identity());
        FoundEntry found;
        found.folder = index;
        found.name = name;
        found.pattern = pattern;
        found.identity = status.identity;
        found.kind = status.isFolder ? EntryKind::Folder : EntryKind::File;
        found.size = status.isFolder ? FolderTotal::bytesIn(files, filesPath, entry,
                                                            status.identity, receivers.carryOn)
                                     : status.size;
        found.modifiedSeconds = status.modifiedSeconds;
        receivers.reportItem(found);
    }
    return true;
}

} // namespace

namespace OldTrashItems {

bool isFilter(const QString& filter)
{
    return filter == QStringView(filterText);
}

void list(FolderTable& folders, int pattern, const std::vector<quint64>* onMounts, qint64 now,
          const Receivers& receivers)
{
    std::vector<EntryIdentity> listed; // files/ folders, each listed once
    for (const QByteArray& path : candidatePaths(onMounts)) {
        if (!receivers.carryOn())
            return;
        const TrashFolder trash = TrashFolder::openRecorded(path, nullptr);
        if (!trash.isOpen())
            continue;
        // Listed from the path a delete reaches it by, while it is the files/ checked above.
        const QByteArray filesPath = joined(path, "files/");
        const OpenFolder files = OpenFolder::openRoot(filesPath);
        if (!files.isOpen() || files.identity() != identityOf(trash.filesFd()) ||
            std::find(listed.begin(), listed.end(), files.identity()) != listed.end())
            continue;
        if (onMounts &&
            std::find(onMounts->begin(), onMounts->end(), files.mountId()) == onMounts->end())
            continue;
        listed.push_back(files.identity());
        if (!listTrash(trash, files, filesPath, folders, pattern, now - ageDays * secondsPerDay,
                       receivers))
            return;
    }
}

RemovalOutcome remove(EntryDeleter& deleter, const ScannedEntry& item,
                      std::optional<qint64> modifiedSeconds)
{
    const QByteArray filesPath = item.path.left(item.rootLength);
    if (!filesPath.endsWith(filesFolder))
        return {false, QStringLiteral("not in a trash folder")};
    QString why;
    const TrashFolder trash =
        TrashFolder::openRecorded(filesPath.chopped(filesFolder.size()), &why);
    if (!trash.isOpen())
        return {false, why};
    if (identityOf(trash.filesFd()) != item.folder)
        return {false, QStringLiteral("the trash folder is no longer the one listed")};
    // What was put into the item since it was listed is not old: the item stays whole.
    const QByteArray name = item.path.mid(item.rootLength);
    struct stat status {};
    if (::fstatat(trash.filesFd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode) && modifiedSeconds && status.st_mtim.tv_sec != *modifiedSeconds)
        return {false, QStringLiteral("changed since the scan")};
    RemovalOutcome outcome = deleter.remove(item, false);
    // The entry is gone for good either way: a .trashinfo left without its entry is shown
    // by no file manager, so a failure here is not the user's to act on.
    if (outcome.removed)
        TrashInfo::remove(trash.infoFd(), QByteArrayView(item.path).sliced(item.rootLength));
    return outcome;
}

} // namespace OldTrashItems
