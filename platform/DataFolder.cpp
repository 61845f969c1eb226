/*
 * Resolves the folder of the data files on each call, from an override guarded by a mutex or else
 * the executable's folder.
 */
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

QMutex overrideMutex;
QString overrideFolder;

} // namespace

namespace DataFolder {

QString path()
{
    QString folder;
    {
        QMutexLocker lock(&overrideMutex);
        folder = overrideFolder;
    }
    // Works on a copy, so the lock isn't held during Qt's lookup.
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString file(const QString& name)
{
    return path() + name;
}

void setOverride(const QString& folder)
{
    QMutexLocker lock(&overrideMutex);
    overrideFolder = folder;
}

} // namespace DataFolder
