/*
 * Converts one byte to one UTF-16 unit and back, with both directions sharing the upperControls
 * table: decoding indexes it, encoding searches it.
 */
#include "platform/text/Windows1252.h"

namespace {

// The characters of 0x80-0x9F; every other byte is the Latin-1 character of its number.
constexpr char16_t upperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

std::optional<char> byteOf(char16_t c)
{
    // U+0080 to U+009F fail this test and go to the table: U+0081 is found there and encodes as
    // 0x81, while U+0080 has no entry and yields nothing.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (upperControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = uchar(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? upperControls[byte - 0x80] : byte);
    }
    return text;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond U+FFFF arrives as two surrogates, and neither has a byte, so the
        // whole text is refused.
        const std::optional<char> byte = byteOf(text[i].unicode());
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

} // namespace Windows1252
