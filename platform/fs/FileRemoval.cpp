#include "platform/fs/FileRemoval.h"

#include "platform/fs/FolderDescent.h"
#include "platform/fs/OpenFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using FileRemoval::Obstacle;
using IsInUse = std::function<bool(const EntryIdentity&)>;

// The entry's type, identity and mount in one call, without triggering an automount; false
// when it is gone.
bool statusOf(int folderFd, const char* name, struct statx& info)
{
    constexpr int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;
    return ::statx(folderFd, name, flags, STATX_TYPE | STATX_INO | STATX_MNT_ID, &info) == 0;
}

EntryIdentity identityOf(const struct statx& info)
{
    return {quint64(makedev(info.stx_dev_major, info.stx_dev_minor)), quint64(info.stx_ino)};
}

// Whether the entry lies on another mount than `mount` (0: unknown, nothing is).
bool onOtherMount(const struct statx& info, quint64 mount)
{
    return mount != 0 && (info.stx_mask & STATX_MNT_ID) && info.stx_mnt_id != mount;
}

RemovalOutcome notRemoved(int error)
{
    return {false, QString::fromLocal8Bit(std::strerror(error))};
}

// What about the entry itself keeps its folder: lying on another mount, or being held open.
Obstacle obstacleOf(const struct statx& info, quint64 mount, const IsInUse& isInUse)
{
    if (onOtherMount(info, mount))
        return {Obstacle::MountPoint, identityOf(info), 0};
    if (isInUse(identityOf(info)))
        return {Obstacle::InUse, identityOf(info), 0};
    return {};
}

// A folder that could not be entered: a mount the look found (an automount point not
// mounted yet, say) is a mount point, anything else may hide one.
Obstacle unreachable(const EntryIdentity& folder, int error)
{
    if (error == EXDEV)
        return {Obstacle::MountPoint, folder, 0};
    return {Obstacle::Unreadable, folder, error};
}

// Looks at every entry of the deepest folder, noting its subfolders to look through next.
Obstacle searchDeepest(FolderDescent& descent, quint64 mount, const IsInUse& isInUse)
{
    const OpenFolder& folder = descent.deepest();
    Obstacle found;
    const bool listed = folder.list([&](const OpenFolder::Entry& entry) {
        struct statx info {};
        if (found.kind != Obstacle::None || !statusOf(folder.descriptor(), entry.name.data(), info))
            return; // found already, or gone meanwhile
        found = obstacleOf(info, mount, isInUse);
        if (found.kind == Obstacle::None && S_ISDIR(info.stx_mode))
            descent.addSubfolder(entry.name.data(), identityOf(info));
    });
    if (!listed && found.kind == Obstacle::None)
        return {Obstacle::Unreadable, folder.identity(), errno};
    return found;
}

// Empties a folder from the bottom up, depth-first.
class TreeRemoval final {
public:
    explicit TreeRemoval(OpenFolder top)
        : m_descent(std::move(top))
    {}

    // Removes everything the top folder holds; 0 when it is empty then, else the system's
    // reason for the first thing that stayed.
    int run()
    {
        clearDeepest();
        while (m_descent.depth() > 0) {
            const FolderDescent::Step step = m_descent.next();
            if (step.kind == FolderDescent::Step::Entered) {
                clearDeepest();
            } else if (step.kind == FolderDescent::Step::Refused) {
                fail(step.error);
            } else if (step.name && step.whole) {
                removeEmptied(step.name);
            }
        }
        return m_firstError;
    }

private:
    // Removes what the deepest folder holds but its subfolders, noting those to go into.
    // Read in full first: removing entries while a folder is read may have the reading skip
    // some. An entry gone meanwhile is as good as removed.
    void clearDeepest()
    {
        const OpenFolder& folder = m_descent.deepest();
        m_names.clear();
        m_listed.clear();
        const bool listed = folder.list([&](const OpenFolder::Entry& entry) {
            m_listed.push_back({m_names.size(), entry.isFolder});
            m_names.append(entry.name).push_back('\0');
        });
        const int listError = errno;
        for (const Listed& entry : m_listed) {
            const char* name = m_names.data() + entry.nameStart;
            if (entry.isFolder) {
                struct statx info {};
                if (statusOf(folder.descriptor(), name, info))
                    m_descent.addSubfolder(name, identityOf(info));
            } else if (::unlinkat(folder.descriptor(), name, 0) != 0 && errno != ENOENT) {
                keep(errno);
            }
        }
        if (!listed)
            keep(listError);
    }

    // A folder emptied goes from its parent, reached again.
    void removeEmptied(const char* name)
    {
        if (!m_descent.reachDeepest())
            keep(ENOENT);
        else if (::unlinkat(m_descent.deepest().descriptor(), name, AT_REMOVEDIR) != 0 &&
                 errno != ENOENT)
            keep(errno);
    }

    void keep(int error)
    {
        m_descent.keepDeepest();
        fail(error);
    }
    void fail(int error)
    {
        if (m_firstError == 0)
            m_firstError = error != 0 ? error : ENOENT;
    }

    struct Listed {
        std::size_t nameStart;
        bool isFolder;
    };

    FolderDescent m_descent;
    int m_firstError = 0;
    // The listing of the folder being emptied, kept to reuse its memory.
    std::string m_names;
    std::vector<Listed> m_listed;
};

} // namespace

namespace FileRemoval {

Obstacle findObstacle(const OpenFolder& folder, std::string_view name, const IsInUse& isInUse)
{
    const std::string entry(name);
    struct statx info {};
    if (!statusOf(folder.descriptor(), entry.c_str(), info))
        return {}; // gone meanwhile: nothing to keep
    const quint64 mount = folder.mountId();
    if (const Obstacle found = obstacleOf(info, mount, isInUse);
        found.kind != Obstacle::None || !S_ISDIR(info.stx_mode))
        return found;
    OpenFolder top = folder.openSubfolder(entry, identityOf(info));
    if (!top.isOpen())
        return unreachable(identityOf(info), top.error());

    FolderDescent descent(std::move(top));
    Obstacle found = searchDeepest(descent, mount, isInUse);
    while (found.kind == Obstacle::None && descent.depth() > 0) {
        const FolderDescent::Step step = descent.next();
        if (step.kind == FolderDescent::Step::Entered)
            found = searchDeepest(descent, mount, isInUse);
        else if (step.kind == FolderDescent::Step::Refused)
            found = unreachable(step.identity, step.error);
    }
    return found;
}

RemovalOutcome removeEntry(const OpenFolder& folder, std::string_view name)
{
    const std::string entry(name);
    const int fd = folder.descriptor();
    struct statx info {};
    if (!statusOf(fd, entry.c_str(), info))
        return notRemoved(errno);
    if (!S_ISDIR(info.stx_mode))
        return removeNonFolder(folder, name);
    // A mount point is left alone with everything on it, the folder holding it too: the
    // verified step refuses to enter it (EXDEV).
    OpenFolder top = folder.openSubfolder(entry, identityOf(info));
    if (!top.isOpen())
        return notRemoved(top.error());
    if (const int error = TreeRemoval(std::move(top)).run(); error != 0)
        return notRemoved(error);
    if (::unlinkat(fd, entry.c_str(), AT_REMOVEDIR) != 0)
        return notRemoved(errno);
    return {true, {}};
}

RemovalOutcome removeNonFolder(const OpenFolder& folder, std::string_view name)
{
    if (::unlinkat(folder.descriptor(), std::string(name).c_str(), 0) != 0)
        return notRemoved(errno);
    return {true, {}};
}

} // namespace FileRemoval
