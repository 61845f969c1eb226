#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The keep-list: files and folders the user took off every list for good. The file, of the
// given bare name in the data folder, holds their exact path bytes, each ended by a NUL
// byte, the one byte no path holds, so any name is kept as it is. A change adds or takes
// out whole records and leaves every other byte as it was; the file is replaced in one step.
// A missing file is an empty list. Errors throw PlatformError naming the file.
namespace KeepList {

QList<QByteArray> read(const QString& fileName);

// Adds the absolute paths not kept yet, each also by its place with the links of its folders
// resolved, when that differs; returns how many of the paths were added.
int add(const QString& fileName, const QList<QByteArray>& paths);

// Takes the paths out of the list; returns how many were taken out.
int remove(const QString& fileName, const QList<QByteArray>& paths);

} // namespace KeepList
