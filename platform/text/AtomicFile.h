#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Replaces the file at `path` by `bytes` in one step: a failed write never leaves a cut or
// damaged file behind. Throws PlatformError naming the file.
void replace(const QString& path, const QByteArray& bytes);

} // namespace AtomicFile
