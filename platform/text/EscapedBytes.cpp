/*
 * Validates UTF-8 and turns raw path bytes into printable text. One strict sequence check serves
 * both IsUtf8 and EscapedPath: each walks forward by the length it returns, and a length of 0
 * makes the first give up and the second escape a single byte.
 */
#include "platform/text/EscapedBytes.h"

namespace {

// Length of the UTF-8 sequence starting at `at`, or 0 when it is not well-formed (overlong
// forms, surrogates and code points past U+10FFFF included).
int utf8SequenceLength(const unsigned char* bytes, qsizetype size, qsizetype at)
{
    // The lead byte is read before any bound is checked, so `at` must lie below `size`.
    const unsigned char lead = bytes[at];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to 0, as does a
    // stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range narrows: E0 80 is overlong (0x80 < 0xA0), and ED A0 would
        // begin a surrogate (0xA0 > 0x9F).
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // Must precede the reads below, which would otherwise run past the end on a sequence cut
    // short.
    if (at + length > size)
        return 0;
    if (bytes[at + 1] < low || bytes[at + 1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (bytes[at + i] < 0x80 || bytes[at + i] > 0xBF)
            return 0;
    }
    return length;
}

const char hexDigits[] = "0123456789abcdef";

void appendHexByte(QByteArray& out, unsigned char byte)
{
    out.append("\\x").append(hexDigits[byte >> 4]).append(hexDigits[byte & 15]);
}

} // namespace

int Utf8SequenceLength(const QByteArray& bytes, qsizetype at)
{
    return utf8SequenceLength(reinterpret_cast<const unsigned char*>(bytes.constData()),
                              bytes.size(), at);
}

bool IsUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = utf8SequenceLength(data, bytes.size(), at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

QByteArray EscapedPath(const QByteArray& path)
{
    const auto* data = reinterpret_cast<const unsigned char*>(path.constData());
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype at = 0; at < path.size();) {
        const unsigned char byte = data[at];
        if (byte < 0x80) {
            // Doubling the backslash keeps a literal "\x41" in a name distinct from an escaped
            // byte.
            if (byte == '\\')
                out.append("\\\\");
            else if (byte < 0x20 || byte == 0x7F)
                appendHexByte(out, byte);
            else
                out.append(char(byte));
            ++at;
            continue;
        }
        const int length = utf8SequenceLength(data, path.size(), at);
        if (length == 0) {
            // Only this byte is consumed, so valid text right after it survives: FF 41 becomes
            // \xff followed by A.
            appendHexByte(out, byte);
            ++at;
        } else {
            out.append(path.constData() + at, length);
            at += length;
        }
    }
    return out;
}
