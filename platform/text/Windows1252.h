#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-1252, the 8-bit code page data files were written in on the original platform:
// Latin-1 with printable characters in 0x80-0x9F. The five bytes the code page leaves
// undefined decode to the control characters of the same number, as Windows converts them,
// so every byte string decodes and encodes back to itself. Qt offers this code page only
// when it is built with ICU, and then does not say which characters it could not encode.
namespace Windows1252 {

QString decode(QByteArrayView bytes);

// The text's bytes, or nothing when a character has no byte in the code page.
std::optional<QByteArray> encode(QStringView text);

} // namespace Windows1252
