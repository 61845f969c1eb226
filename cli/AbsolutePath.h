#pragma once

#include <QByteArray>

// A path given on the command line made absolute on its bytes, never following a link:
// relative to the current folder, "." and empty steps dropped, ".." taking off the step
// before it, as QDir::cleanPath does on text. The bytes need not be text in any encoding.
// Throws PlatformError when the current folder cannot be found.
QByteArray AbsolutePath(const QByteArray& given);

// The same for a folder: the path ending in "/".
QByteArray AbsoluteFolder(const QByteArray& given);
