#include "platform/desktop/DataFolder.h"

#include "platform/desktop/DataFiles.h"
#include "platform/desktop/XdgConfigHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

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

// access() rather than the permission bits: it also answers for a read-only mount and for
// root, who may write anywhere else.
bool writable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// Creates the user's data folder (private, as the XDG rules ask) and gives it the installed
// junk-file types when it has none. Nothing is reported here: a folder that cannot be made
// shows up as the file named in the error of the first write, and without a type list the
// options show an empty one, as for a portable copy without it.
void prepareUserFolder(const QString& folder, const QString& applicationFolder)
{
    // The window's thread and the delete worker may both get here first.
    static QMutex mutex;
    QMutexLocker lock(&mutex);

    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(QFileInfo(folder).path());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    if (writable(beside))
        return beside;
    const QString user = XdgConfigHome() + u'/' + UserFolderName;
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
