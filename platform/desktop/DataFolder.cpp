#include "platform/desktop/DataFolder.h"

#include "platform/desktop/DataFiles.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder below the user's configuration folder.
const QString UserFolderName = QStringLiteral("vantrel-brushwinder");

QMutex overrideMutex;
QString overrideFolder;

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString overridden()
{
    QMutexLocker lock(&overrideMutex);
    return overrideFolder;
}

// The folder beside the executable holds the data only when it is the user's alone: the
// user's own, closed to writes by group and others (another user who may write there could
// hold the lock or plant settings and a keep-list), and writable (access() rather than the
// permission bits: it also answers for a read-only mount and for root, who may write
// anywhere else).
bool ownedAndWritableByTheUserAlone(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::access(name.constData(), W_OK) == 0;
}

// Creates the user's data folder (private, as the XDG rules ask) and gives it the installed
// junk-file types when it has none. A folder that cannot be made is an error naming it:
// every data file would be missing, and a scan without types finds nothing and looks done.
// A failed copy of the types is not: the options then show an empty list, as for a
// portable copy without it.
void prepareUserFolder(const QString& folder, const QString& applicationFolder)
{
    // The window's thread and the delete worker may both get here first.
    static QMutex mutex;
    QMutexLocker lock(&mutex);

    if (!QFileInfo(folder).isDir()) {
        // A parent that cannot be made shows in the error of the folder itself.
        QDir().mkpath(QFileInfo(folder).path());
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            throw PlatformError(QStringLiteral("Cannot create folder \"%1\". %2")
                                    .arg(folder, qt_error_string(errno)));
        if (!QFileInfo(folder).isDir())
            throw PlatformError(
                QStringLiteral("Cannot use folder \"%1\". It is not a folder").arg(folder));
    }
    const QString types = folder + u'/' + DataFiles::ScanTypesFile;
    if (QFileInfo::exists(types))
        return;
    QFile installed(applicationFolder + DataFiles::ScanTypesFile);
    if (!installed.open(QIODevice::ReadOnly))
        return;
    // Written whole or not at all: another process of the user may read it at once.
    QSaveFile copy(types);
    if (copy.open(QIODevice::WriteOnly) && copy.write(installed.readAll()) >= 0)
        copy.commit();
}

} // namespace

namespace DataFolder {

QString applicationFolder()
{
    const QString folder = overridden();
    return withSlash(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

QString forApplicationFolder(const QString& applicationFolder)
{
    const QString beside = withSlash(applicationFolder);
    if (ownedAndWritableByTheUserAlone(beside))
        return beside;
    const QString user = XdgFolders::configHome() + u'/' + UserFolderName;
    prepareUserFolder(user, beside);
    return withSlash(user);
}

QString path()
{
    const QString folder = overridden();
    return folder.isEmpty() ? forApplicationFolder(QCoreApplication::applicationDirPath())
                            : withSlash(folder);
}

QString file(const QString& name)
{
    if (name == DataFiles::ScanClipFile)
        return applicationFolder() + name;
    return path() + name;
}

void setOverride(const QString& folder)
{
    QMutexLocker lock(&overrideMutex);
    overrideFolder = folder;
}

} // namespace DataFolder
