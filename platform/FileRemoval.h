#pragma once

#include <QByteArray>
#include <QString>

// Removing a file or a folder with everything in it, given by its exact path. Both return
// whether the entry was removed; `why` receives the system's reason when it was not.
namespace FileRemoval {

// Into the freedesktop.org trash, from where the file manager can restore it.
bool moveToTrash(const QByteArray& path, QString* why = nullptr);

// For good. A link is removed as itself and never followed, and a filesystem mounted inside
// a folder is left alone (the folder then stays too).
bool removePermanently(const QByteArray& path, QString* why = nullptr);

} // namespace FileRemoval
