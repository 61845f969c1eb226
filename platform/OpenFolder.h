#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <string_view>
#include <sys/types.h>

// A folder held open for a walk. Entries are looked up relative to the open folder, never
// by path, so a walk is not misled by a folder renamed or replaced by a link meanwhile.
class OpenFolder final {
    Q_DISABLE_COPY(OpenFolder)

public:
    struct Entry {
        std::string_view name; // bytes, as the file system spells them; valid during the visit
        bool isFolder = false; // a real folder: a link to a folder is not one
    };
    struct Status {
        bool isFolder = false;
        qint64 size = 0;
        qint64 modifiedSeconds = 0; // last write, seconds since the epoch (UTC)
    };

    OpenFolder() = default;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    ~OpenFolder();

    // The folder a walk starts from; a link given as the root itself is followed.
    static OpenFolder openRoot(const QByteArray& path);

    // A folder inside this one, opened only when it is a real folder (never through a link)
    // on the same filesystem as this one. Not open otherwise.
    OpenFolder openSubfolder(std::string_view name) const;

    bool isOpen() const { return m_fd >= 0; }

    // Visits every entry but "." and ".." in one pass, in the file system's order. Returns
    // false when the folder cannot be listed (the entries seen so far were visited). Lists
    // a folder once only.
    bool list(const std::function<void(const Entry&)>& visit) const;

    // The entry's own status (a link is not followed); false when it is gone.
    bool status(std::string_view name, Status& status) const;

private:
    explicit OpenFolder(int fd, dev_t device);

    int m_fd = -1;
    dev_t m_device = 0;
};
