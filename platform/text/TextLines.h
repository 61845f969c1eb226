#pragma once

#include "platform/text/GuardedFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Text files as lines, the way the data files (scandisk, scanhistoryfile, config.ini) are
// read and written. Files are often edited by hand, so a file is written back in the
// encoding it was read in and with the bytes of every line that has not changed, and what
// is written always reads back as written.
namespace TextLines {

// The lines of a file's bytes. The encoding:
// - a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects that encoding;
// - else UTF-16 when more than half of the two-byte units hold a character below U+0100
//   (the zero bytes of text in UTF-16 without a byte-order mark), in the byte order that
//   gives that;
// - else UTF-8 when the bytes are valid UTF-8, and Windows-1252 when they are not (the
//   8-bit code page the original platform wrote; it decodes every byte).
// CR LF, a lone CR and a lone LF each end a line; a last line without a line end is still a
// line. A NUL is a character like any other, so no text after it is lost.
QStringList decode(QByteArrayView bytes);

// The bytes of a file holding `lines`, written over a file that held `previous`. Each line
// that `previous` holds too, in the same order, keeps its bytes and its line end; other
// lines are written in the encoding of `previous` (with its byte-order mark, if any) and
// end like the first line of `previous`. A new or empty file is written in the locale's
// encoding (UTF-8) with CR LF. Should the result not read back as `lines` (a character the
// 8-bit code page lacks, or bytes that would be taken for another encoding), the lines are
// written in UTF-8, and with a byte-order mark when even that would be misread.
QByteArray encode(const QStringList& lines, QByteArrayView previous = {});

inline constexpr qsizetype LargestFile = GuardedFile::LargestFile;

// The lines of a text file, as decode() gives them. A missing file has no lines. Throws
// PlatformError naming the file when it exists but cannot be read or GuardedFile refuses
// it.
QStringList read(const QString& path);

// The bytes of a file, read with the checks of read(); none when there is no file. For a
// data file that is not text (the keep-list).
std::optional<QByteArray> readBytes(const QString& path);

// Writes the lines over the file as encode() gives them (a file that cannot be read counts
// as new). The file is replaced atomically (a temporary file renamed over it), so a failed
// write leaves the previous file whole. Throws PlatformError naming the file, also when
// read() would refuse the file there for its type or size.
void write(const QString& path, const QStringList& lines);

} // namespace TextLines
