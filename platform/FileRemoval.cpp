// GIO first: its headers use "signals" as a name, which Qt's headers define as a keyword.
#include <gio/gio.h>

#include "platform/FileRemoval.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool fail(QString* why, int error)
{
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// Removes the entry `name` of the open folder `parentFd`, a folder depth-first with
// everything in it. Every step goes through an open folder, so a folder swapped for a link
// midway is never followed. Sets errno to the first failure.
bool removeEntry(int parentFd, const char* name, dev_t device)
{
    struct stat info {};
    if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(parentFd, name, 0) == 0;
    if (info.st_dev != device) {
        errno = EXDEV;
        return false;
    }
    const int fd = ::openat(parentFd, name, folderFlags);
    if (fd < 0)
        return false;
    DIR* stream = ::fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return false;
    }
    // The names are read first: removing entries while the folder is being read may make
    // the reading skip some.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    bool removedAll = true;
    int firstError = 0;
    for (const std::string& child : names) {
        if (!removeEntry(fd, child.c_str(), device) && removedAll) {
            removedAll = false;
            firstError = errno;
        }
    }
    ::closedir(stream);
    if (!removedAll) {
        errno = firstError;
        return false;
    }
    return ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0;
}

} // namespace

namespace FileRemoval {

bool moveToTrash(const QByteArray& path, QString* why)
{
    GFile* file = g_file_new_for_path(path.constData());
    GError* error = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &error);
    if (!trashed && why)
        *why = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    g_object_unref(file);
    return trashed;
}

bool removePermanently(const QByteArray& path, QString* why)
{
    QByteArray entry = path;
    while (entry.size() > 1 && entry.endsWith('/'))
        entry.chop(1);
    const qsizetype slash = entry.lastIndexOf('/');
    const QByteArray parent = slash < 0    ? QByteArrayLiteral(".")
                              : slash == 0 ? QByteArrayLiteral("/")
                                           : entry.left(slash);
    const QByteArray name = entry.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return fail(why, EINVAL);

    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return fail(why, errno);
    struct stat info {};
    bool removed = ::fstatat(parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                   removeEntry(parentFd, name.constData(), info.st_dev);
    const int error = errno;
    ::close(parentFd);
    return removed || fail(why, error);
}

} // namespace FileRemoval
