#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The one guard every data file passes before anything else is done with it. A data file is
// taken only when it is a regular file of the user's own (not a link, a FIFO, a device or a
// folder) of at most `largest` bytes. It is opened without following a link and without
// waiting (opening a FIFO waits for a writer, opening a device may act on it), and checked
// again on the opened descriptor, which the path may no longer name. Errors throw
// PlatformError naming the file.
namespace GuardedFile {

// The largest data file read: a file past it is no hand-kept list of settings, types or
// history rows, and reading it whole could exhaust the memory.
inline constexpr qsizetype LargestFile = 4 << 20;

// The bytes of the file; none when there is no file at the path.
std::optional<QByteArray> read(const QString& path, qsizetype largest = LargestFile);

// Checks the file as read() does, without reading it; a missing file passes.
void check(const QString& path, qsizetype largest = LargestFile);

// Why a file already at the path is not one to take or replace; empty when there is none or
// it is one. Looks at the path only: for a write that replaces the file.
QString refusal(const QString& path, qsizetype largest = LargestFile);

} // namespace GuardedFile
