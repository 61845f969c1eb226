#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <string_view>

// A folder held open for a walk. Entries are looked up relative to the open folder, never
// by path, so a walk is not misled by a folder renamed or replaced by a link meanwhile.
class OpenFolder final {
    Q_DISABLE_COPY(OpenFolder)

public:
    struct Entry {
        // Bytes, as the file system spells them, followed by a NUL; valid during the visit.
        std::string_view name;
        bool isFolder = false; // a real folder: a link to a folder is not one
    };
    struct Status {
        bool isFolder = false;
        qint64 size = 0;
        qint64 modifiedSeconds = 0; // last write, seconds since the epoch (UTC)
        EntryIdentity identity;
    };

    OpenFolder() = default;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    ~OpenFolder();

    // The folder a walk starts from; a link given as the root itself is followed.
    static OpenFolder openRoot(const QByteArray& path);

    // The one verified step every walk, delete and removal takes down a tree: the folder
    // `name` inside this one, opened only when it is a real folder (never through a link),
    // without triggering an automount, on the same mount as this one (a bind mount is another
    // mount, although it shares the device number) and, when `expected` is known, still the
    // folder of that identity. Not open otherwise, error() telling why.
    OpenFolder openSubfolder(std::string_view name, const EntryIdentity& expected = {}) const;

    // The same step onto any mount: for reaching a place from "/" by its path, where the path
    // may lead through mount points, rather than walking a tree. Never through a link, never
    // triggering an automount.
    OpenFolder openSubfolderOnAnyMount(std::string_view name) const;

    // A folder that is not open, error() giving `error` as the reason.
    static OpenFolder refused(int error);

    // The folder holding this one, across a mount too; the top folder holds itself.
    OpenFolder openParent() const;

    bool isOpen() const { return m_fd >= 0; }
    // The open folder's descriptor, for acting relative to it; -1 when not open.
    int descriptor() const { return m_fd; }
    // Why the folder is not open, as an error number: the system's, or ENOTDIR (a link or
    // something else than a folder), EXDEV (on another mount) or ENOENT (gone, or no longer
    // the folder of the expected identity) for a step the checks refused.
    int error() const { return m_error; }
    // A folder that is not open because the process had no descriptor left for it.
    bool ranOutOfDescriptors() const;
    // Closes the folder; its identity and mount stay known.
    void close();

    const EntryIdentity& identity() const { return m_identity; }
    // The kernel's mount ID, 0 where the kernel does not tell it.
    quint64 mountId() const { return m_mountId; }

    // Visits every entry but "." and ".." in one pass, in the file system's order. Returns
    // false when the folder cannot be listed (the entries seen so far were visited). Lists
    // a folder once only.
    bool list(const std::function<void(const Entry&)>& visit) const;

    // The entry's own status (a link is not followed, an automount not triggered); false when
    // it is gone.
    bool status(std::string_view name, Status& status) const;

private:
    static OpenFolder opened(int fd);
    OpenFolder openStep(std::string_view name, const EntryIdentity& expected, bool sameMount) const;
    bool onMountOf(const OpenFolder& other) const;

    int m_fd = -1;
    int m_error = 0; // why the folder could not be opened
    EntryIdentity m_identity;
    quint64 m_mountId = 0;
};
