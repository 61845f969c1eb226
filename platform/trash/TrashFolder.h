#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One trash folder of the freedesktop.org layout with its files/ and info/ folders held
// open: every step after choosing it acts on the folders checked then, never on a path that
// someone could redirect meanwhile. A trash folder and its files/ and info/ are used only when
// they are the user's own and nobody else may write to them: whoever else could, could read
// what is trashed there, or rewrite the record of where it goes back to.
class TrashFolder final {
public:
    // What opening a trash folder came to: open, not one for entries of the folder's
    // filesystem (the trash at the top of its mount may be), or refused or failed with the
    // reason given.
    enum class Status { Open, OtherFilesystem, Refused };

    TrashFolder() = default;
    TrashFolder(const TrashFolder&) = delete;
    TrashFolder& operator=(const TrashFolder&) = delete;
    TrashFolder(TrashFolder&& other) noexcept;
    TrashFolder& operator=(TrashFolder&& other) noexcept;
    ~TrashFolder();

    // The user whose trash folders these are.
    static uid_t user();

    // The user's trash, $XDG_DATA_HOME/Trash, when the open folder lies on the filesystem of
    // $XDG_DATA_HOME; created as needed. It may be a link to a folder of the user's own, as
    // file managers allow; files/ and info/ in it may not. Not open otherwise, with the reason
    // in `why`.
    static TrashFolder openHome(int folderFd, QString* why);

    // The trash at the top of the mount that holds the open folder: $topdir/.Trash/$uid when
    // $topdir/.Trash is a real folder with the sticky bit and that trash is safe to use, else
    // $topdir/.Trash-$uid, each made with mode 0700. Refused on system-internal mounts (RAM
    // disks among them), as the file manager refuses. Not open, with the reason in `why`, when
    // refused or failed.
    static TrashFolder openOnMountOf(int folderFd, QString* why);

    // The trash folder a move recorded (TrashedEntry::trashFolder), opened again for a
    // restore with the same checks, and never made: the home trash when it is the path of
    // openHome(), else a trash at the top of a mount as openOnMountOf() names it. Not open,
    // with the reason in `why`, when it is none of those, gone or not safe.
    static TrashFolder openRecorded(const QByteArray& trashPath, QString* why);

    // The path of the user's home trash, $XDG_DATA_HOME/Trash, as openRecorded() takes it;
    // empty without a usable home (XdgFolders::dataHome).
    static QByteArray homePath();

    Status status() const { return m_status; }
    bool isOpen() const { return m_status == Status::Open; }
    int filesFd() const { return m_files; }
    int infoFd() const { return m_info; }
    // What the recorded original paths are relative to: the mount point for a trash at the
    // top of a mount, empty for the home trash, which records absolute paths.
    const QByteArray& topdir() const { return m_topdir; }
    // The trash folder's path, as TrashedEntry::trashFolder records it.
    const QByteArray& path() const { return m_path; }

private:
    // Opens files/ and info/ of the trash folder held open as `trashFd`.
    // Missing ones are made only with `make`.
    bool openParts(int trashFd, const QByteArray& trashPath, QString& why, bool make = true);
    void close();

    Status m_status = Status::Refused;
    int m_files = -1;
    int m_info = -1;
    QByteArray m_topdir;
    QByteArray m_path;
};
