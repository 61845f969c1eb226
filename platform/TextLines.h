#pragma once

#include <QString>
#include <QStringList>

// Text files as lines, the way the data files (scandisk, scanhistoryfile, config.ini) are
// read and written.
namespace TextLines {

// The lines of a text file. A UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects that
// encoding, else the locale's encoding is used; CR LF, a lone CR and a lone LF each end a
// line; a NUL ends the text; a last line without a line end is still a line. A missing file
// has no lines. Throws PlatformError naming the file when it exists but cannot be read.
QStringList read(const QString& path);

// Writes each line in the locale's encoding followed by CR LF. The file is replaced
// atomically (a temporary file renamed over it), so a failed write leaves the previous file
// whole. Throws PlatformError naming the file.
void write(const QString& path, const QStringList& lines);

} // namespace TextLines
