// GIO first: its headers use "signals" as a name, which Qt's headers define as a keyword.
#include <gio/gio.h>

#include "platform/Trash.h"

namespace Trash {

bool moveEntry(int folderFd, const char* name, const QByteArray& originalPath, QString* why)
{
    Q_UNUSED(folderFd);
    Q_UNUSED(name);
    GFile* file = g_file_new_for_path(originalPath.constData());
    GError* error = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &error);
    if (!trashed && why)
        *why = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    g_object_unref(file);
    return trashed;
}

} // namespace Trash
