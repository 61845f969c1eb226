#pragma once

#include <QByteArray>
#include <QString>

// One trash folder of the freedesktop.org layout with its files/ and info/ folders held
// open: every step after choosing it acts on the folders checked then, never on a path that
// someone could redirect meanwhile.
class TrashFolder final {
public:
    TrashFolder() = default;
    TrashFolder(const TrashFolder&) = delete;
    TrashFolder& operator=(const TrashFolder&) = delete;
    TrashFolder(TrashFolder&& other) noexcept;
    TrashFolder& operator=(TrashFolder&& other) noexcept;
    ~TrashFolder();

    // The user's trash, $XDG_DATA_HOME/Trash, when the open folder lies on the filesystem of
    // $XDG_DATA_HOME; created as needed. Not open otherwise: with the reason in `why` when
    // the folder is on that filesystem but the trash cannot be made or opened, with `why`
    // left empty when the folder is on another filesystem.
    static TrashFolder openHome(int folderFd, QString* why);

    // The trash at the top of the mount that holds the open folder: $topdir/.Trash/$uid when
    // $topdir/.Trash is a real folder with the sticky bit, else $topdir/.Trash-$uid, made
    // with mode 0700 and only used when it is this user's own. Refused on system-internal
    // mounts (RAM disks among them), as the file manager refuses. Not open, with the reason
    // in `why`, when refused or failed.
    static TrashFolder openOnMountOf(int folderFd, QString* why);

    bool isOpen() const { return m_info >= 0; }
    int filesFd() const { return m_files; }
    int infoFd() const { return m_info; }
    // What the recorded original paths are relative to: the mount point for a trash at the
    // top of a mount, empty for the home trash, which records absolute paths.
    const QByteArray& topdir() const { return m_topdir; }

private:
    // Opens files/ and info/ of the trash folder held open as `trashFd`.
    bool openParts(int trashFd, const QByteArray& trashPath, QString& why);
    void close();

    int m_files = -1;
    int m_info = -1;
    QByteArray m_topdir;
};
