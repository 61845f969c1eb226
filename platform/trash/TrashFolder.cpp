#include "platform/trash/TrashFolder.h"

#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/MountTable.h"
#include "platform/fs/SystemInternalMount.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Trash folders are never reached through a link: a link planted by someone else would
// send the user's files, and the record of where they came from, wherever it points.
constexpr int trashFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t privateMode = 0700;

// A descriptor closed when it goes out of scope, unless released.
class Descriptor final {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {}
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QString failed(const char* what, const QByteArray& path, int error)
{
    return QString::fromLatin1(what) + u' ' + QFile::decodeName(path) + QStringLiteral(": ") +
           qt_error_string(error);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? QByteArray(folder + name) : QByteArray(folder + '/' + name);
}

// The user's data folder, which holds the home trash; none without a usable home, and then
// `why` says why: an unset or relative HOME must not put a trash in the system's root or in
// whatever folder the process runs in.
std::optional<QByteArray> dataHome(QString* why = nullptr)
{
    try {
        return QFile::encodeName(XdgFolders::dataHome());
    } catch (const PlatformError& error) {
        if (why)
            *why = error.message();
        return std::nullopt;
    }
}

// The user's data folder, made with its missing parents as the home trash needs it. Links on
// its way are followed: it is the user's own setting, in the user's own home.
Descriptor openDataHome(const QByteArray& path)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    Descriptor folder(::open(path.constData(), flags));
    if (folder.isOpen() || errno != ENOENT)
        return folder;
    for (qsizetype slash = path.indexOf('/', 1); slash >= 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), privateMode);
    ::mkdir(path.constData(), privateMode);
    return Descriptor(::open(path.constData(), flags));
}

// Why the trash folder (or the entry in its place) with this status is not safe to use;
// empty when it is the user's own and nobody else may write to it.
QString unsafeReason(const struct stat& status)
{
    if (status.st_uid != TrashFolder::user())
        return QStringLiteral("trash folder not safe: owned by ") + QString::number(status.st_uid);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("trash folder not safe: a symbolic link");
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("trash folder not safe: writable by others");
    return {};
}

// The folder `name` in `parent`, made with mode 0700 when missing, and used only when it is
// safe: where others can write, someone else may have made it first, to receive the user's
// files. A link in its place is followed only with `followLink`; a missing folder is made
// only with `make`.
Descriptor openTrashFolder(int parent, const QByteArray& name, bool followLink,
                           const QByteArray& shownPath, QString& why, bool make = true)
{
    const int flags = followLink ? trashFolderFlags & ~O_NOFOLLOW : trashFolderFlags;
    Descriptor folder(::openat(parent, name.constData(), flags));
    bool made = false;
    if (!folder.isOpen() && errno == ENOENT && make) {
        made = ::mkdirat(parent, name.constData(), privateMode) == 0;
        if (!made && errno != EEXIST) {
            why = failed("cannot make the trash folder", shownPath, errno);
            return Descriptor();
        }
        folder = Descriptor(::openat(parent, name.constData(), flags));
    }
    struct stat status {};
    if (!folder.isOpen()) {
        const int error = errno;
        // A link, or another user's folder this user may not enter, is named for what makes
        // it unsafe rather than for the failed open.
        why =
            ::fstatat(parent, name.constData(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0
                ? unsafeReason(status)
                : QString();
        if (why.isEmpty())
            why = failed("cannot open the trash folder", shownPath, error);
        return Descriptor();
    }
    if (::fstat(folder.get(), &status) != 0) {
        why = failed("cannot read the trash folder", shownPath, errno);
        return Descriptor();
    }
    // The umask may have taken bits that the user's own access needs. Only a folder found to
    // be the user's is changed: someone may have put another in its place meanwhile.
    if (made && status.st_uid == TrashFolder::user() && (status.st_mode & 07777) != privateMode &&
        ::fchmod(folder.get(), privateMode) == 0)
        status.st_mode = (status.st_mode & ~07777) | privateMode;
    why = unsafeReason(status);
    return why.isEmpty() ? std::move(folder) : Descriptor();
}

// The mount that holds the open folder, and whether the folder is that mount's root.
struct MountOf {
    quint64 id = 0;
    bool isRoot = false;
};
std::optional<MountOf> mountOf(int fd)
{
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &status) != 0 ||
        !(status.stx_mask & STATX_MNT_ID))
        return std::nullopt;
    const bool knowsRoot = status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT;
    return MountOf{status.stx_mnt_id,
                   !knowsRoot || (status.stx_attributes & STATX_ATTR_MOUNT_ROOT)};
}

// Where the mount with the given ID is mounted; empty when it is not in the mount table.
QByteArray mountPointOf(quint64 id)
{
    for (const MountTable::Mount& mount : MountTable::read({})) {
        if (mount.id == id)
            return mount.mountPoint;
    }
    return {};
}

} // namespace

TrashFolder::TrashFolder(TrashFolder&& other) noexcept
    : m_status(std::exchange(other.m_status, Status::Refused))
    , m_files(std::exchange(other.m_files, -1))
    , m_info(std::exchange(other.m_info, -1))
    , m_topdir(std::move(other.m_topdir))
    , m_path(std::move(other.m_path))
{}

TrashFolder& TrashFolder::operator=(TrashFolder&& other) noexcept
{
    if (this != &other) {
        close();
        m_status = std::exchange(other.m_status, Status::Refused);
        m_files = std::exchange(other.m_files, -1);
        m_info = std::exchange(other.m_info, -1);
        m_topdir = std::move(other.m_topdir);
        m_path = std::move(other.m_path);
    }
    return *this;
}

TrashFolder::~TrashFolder()
{
    close();
}

uid_t TrashFolder::user()
{
    // Whose trash it is: the real user, as GIO takes it with getuid().
    return ::getuid();
}

QByteArray TrashFolder::homePath()
{
    const std::optional<QByteArray> home = dataHome();
    return home ? joined(*home, "Trash") : QByteArray();
}

void TrashFolder::close()
{
    for (int* fd : {&m_files, &m_info}) {
        if (*fd >= 0)
            ::close(std::exchange(*fd, -1));
    }
}

bool TrashFolder::openParts(int trashFd, const QByteArray& trashPath, QString& why, bool make)
{
    Descriptor files =
        openTrashFolder(trashFd, "files", false, joined(trashPath, "files"), why, make);
    Descriptor info = files.isOpen() ? openTrashFolder(trashFd, "info", false,
                                                       joined(trashPath, "info"), why, make)
                                     : Descriptor();
    if (!info.isOpen())
        return false;
    close();
    m_files = files.release();
    m_info = info.release();
    m_path = trashPath;
    m_status = Status::Open;
    return true;
}

TrashFolder TrashFolder::openHome(int folderFd, QString* why)
{
    TrashFolder trash;
    QString reason;
    const std::optional<QByteArray> home = dataHome(&reason);
    if (!home) {
        // Without a home there is no home trash: the entry stays, and the reason says why.
        if (why)
            *why = reason;
        return trash;
    }
    const QByteArray trashPath = joined(*home, "Trash");
    struct stat folder {};
    struct stat data {};
    if (::fstat(folderFd, &folder) != 0) {
        reason = QStringLiteral("cannot read the folder: ") + qt_error_string(errno);
    } else if (const Descriptor dataFolder = openDataHome(*home);
               !dataFolder.isOpen() || ::fstat(dataFolder.get(), &data) != 0) {
        reason = failed("cannot open the data folder", *home, errno);
    } else if (data.st_dev != folder.st_dev) {
        trash.m_status = Status::OtherFilesystem;
        reason = QStringLiteral("the home trash is on another filesystem");
    } else {
        // A link here is the user's own setting in the user's own data folder; where it leads
        // must still be the user's own folder.
        const Descriptor trashFolder =
            openTrashFolder(dataFolder.get(), "Trash", true, trashPath, reason);
        if (trashFolder.isOpen())
            trash.openParts(trashFolder.get(), trashPath, reason);
    }
    if (why)
        *why = reason;
    return trash;
}

TrashFolder TrashFolder::openOnMountOf(int folderFd, QString* why)
{
    TrashFolder trash;
    QString reason;
    const std::optional<MountOf> mount = mountOf(folderFd);
    const QByteArray topdir = mount ? mountPointOf(mount->id) : QByteArray();
    // The mount point is found by its path; it counts only when that path leads to the root
    // of the very mount that holds the folder.
    const Descriptor top(
        topdir.isEmpty() ? -1 : ::open(topdir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::optional<MountOf> topMount = top.isOpen() ? mountOf(top.get()) : std::nullopt;
    if (!topMount || topMount->id != mount->id || !topMount->isRoot) {
        reason = QStringLiteral("cannot find the mount point of the folder");
    } else if (isSystemInternalMount(topdir)) {
        reason = QStringLiteral("Trashing on system internal mounts is not supported");
    } else {
        const QByteArray uid = QByteArray::number(user());
        // The shared trash counts only as a real folder with the sticky bit, which keeps the
        // users' folders in it from being renamed or removed by one another. When it is not,
        // or the user's folder in it is not safe, the user's own trash at the top takes the
        // entry, as the freedesktop.org trash layout prescribes and GIO does.
        const QByteArray sharedPath = joined(topdir, ".Trash");
        const Descriptor shared(::openat(top.get(), ".Trash", trashFolderFlags));
        struct stat status {};
        if (shared.isOpen() && ::fstat(shared.get(), &status) == 0 && (status.st_mode & S_ISVTX)) {
            QString unused;
            const QByteArray ownPath = joined(sharedPath, uid);
            const Descriptor own = openTrashFolder(shared.get(), uid, false, ownPath, unused);
            if (own.isOpen())
                trash.openParts(own.get(), ownPath, unused);
        }
        if (!trash.isOpen()) {
            const QByteArray ownPath = joined(topdir, ".Trash-" + uid);
            const Descriptor own =
                openTrashFolder(top.get(), ".Trash-" + uid, false, ownPath, reason);
            if (own.isOpen())
                trash.openParts(own.get(), ownPath, reason);
        }
        if (trash.isOpen())
            trash.m_topdir = topdir;
    }
    if (why)
        *why = reason;
    return trash;
}

TrashFolder TrashFolder::openRecorded(const QByteArray& trashPath, QString* why)
{
    TrashFolder trash;
    QString reason;
    const std::optional<QByteArray> home = dataHome();
    const qsizetype slash = trashPath.lastIndexOf('/');
    const QByteArray parentPath = trashPath.left(std::max<qsizetype>(slash, 1));
    const QByteArray name = trashPath.mid(slash + 1);
    const QByteArray uid = QByteArray::number(user());
    const qsizetype parentSlash = parentPath.lastIndexOf('/');
    const bool inShared = parentPath.mid(parentSlash + 1) == ".Trash" && name == uid;
    const QByteArray topdir =
        inShared ? parentPath.left(std::max<qsizetype>(parentSlash, 1)) : parentPath;
    if (!trashPath.startsWith('/') || slash < 0) {
        reason = QStringLiteral("not a trash folder: ") + QFile::decodeName(trashPath);
    } else if (home && trashPath == joined(*home, "Trash")) {
        // As openHome() opens it: the data folder by its path, the user's own setting.
        const Descriptor dataFolder(::open(home->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const Descriptor folder =
            dataFolder.isOpen()
                ? openTrashFolder(dataFolder.get(), "Trash", true, trashPath, reason, false)
                : Descriptor();
        if (!dataFolder.isOpen())
            reason = failed("cannot open the data folder", *home, errno);
        if (folder.isOpen())
            trash.openParts(folder.get(), trashPath, reason, false);
    } else if (inShared || name == ".Trash-" + uid) {
        // As openOnMountOf() opens them: the shared trash only as a real sticky folder.
        const Descriptor top(::open(topdir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        Descriptor parent;
        struct stat status {};
        if (!top.isOpen())
            reason = failed("cannot open the folder", topdir, errno);
        else if (!inShared)
            parent = Descriptor(::dup(top.get()));
        else if (parent = Descriptor(::openat(top.get(), ".Trash", trashFolderFlags));
                 !parent.isOpen() || ::fstat(parent.get(), &status) != 0 ||
                 !(status.st_mode & S_ISVTX)) {
            parent = Descriptor();
            reason = QStringLiteral("trash folder not safe: ") + QFile::decodeName(parentPath);
        }
        const Descriptor folder =
            parent.isOpen() ? openTrashFolder(parent.get(), name, false, trashPath, reason, false)
                            : Descriptor();
        if (folder.isOpen() && trash.openParts(folder.get(), trashPath, reason, false))
            trash.m_topdir = topdir;
    } else {
        reason = QStringLiteral("not a trash folder: ") + QFile::decodeName(trashPath);
    }
    if (why)
        *why = reason;
    return trash;
}
