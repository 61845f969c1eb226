#pragma once

#include <QByteArray>

// The path of the running executable as its exact bytes: QCoreApplication decodes it to a
// QString, which loses a name that is not UTF-8. Throws PlatformError when the system does
// not tell.
QByteArray RunningExecutable();

// The program `name` in the running executable's folder, as exact bytes.
QByteArray ProgramBesideRunningExecutable(const QByteArray& name);
