#pragma once

#include <QString>

// Mounts made by tests, in a private mount namespace of the test process: the first call
// moves the process into one (root only), so the mounts are seen by this process alone and
// vanish with it.
namespace PrivateMount {

// Empty when this process can mount; else why not, for a GTEST_SKIP message.
QString unavailableReason();

// A small tmpfs on the existing folder `path`; false when it could not be mounted.
bool mountTmpfs(const QString& path);

// The folder `from` seen again at the existing folder `to`; false when it failed.
bool bindMount(const QString& from, const QString& to);

// Undoes a mount made above (lazily, so an open folder does not keep it).
bool unmount(const QString& path);

} // namespace PrivateMount
