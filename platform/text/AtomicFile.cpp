#include "platform/text/AtomicFile.h"

#include "platform/error/PlatformError.h"

#include <QSaveFile>

#include <cerrno>

namespace {

PlatformError writeError(const QString& path, const QString& reason)
{
    return PlatformError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

} // namespace

void AtomicFile::replace(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes beside the target and renames over it only on commit; without a
    // commit the temporary file is removed and the old file stays untouched. Unbuffered,
    // as Qt 6.4 reports a buffered write cut short by a full disk as a success and would
    // commit the cut file: an unbuffered write returns the count actually written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw writeError(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        throw writeError(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : qt_error_string(errno));
    if (!file.commit())
        throw writeError(path, file.errorString());
}
