/*
 * Builds a complete AVI file with one video stream in memory and returns its bytes. Images are
 * first turned into frame data, either run-length coded or as padded rows stored bottom-up. The
 * frames are then wrapped in nested RIFF chunks: headers, the movie data and an index of where
 * each frame lies. The headers describe the frames without looking into them, so encoding, size
 * and palette must be those the frames were encoded with.
 */
#include "resources/generators/AviWriter.h"

#include <QtEndian>

namespace AviWriter {

namespace {

void put32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void put16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

// `id` must point to at least four characters. The length field counts the data alone, not the
// padding byte that keeps the next chunk on an even offset: 5 bytes of data give a length of 5 and
// 14 bytes in all.
QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray bytes(id, 4);
    put32(bytes, quint32(data.size()));
    bytes += data;
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

// The list type is part of the content, so the length written by chunk() includes its four bytes.
QByteArray list(const char* type, const QByteArray& content)
{
    return chunk("LIST", QByteArray(type, 4) + content);
}

int bitCount(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Rgb24:
        return 24;
    case Encoding::Rgb32:
        return 32;
    default:
        return 8;
    }
}

// One line of indexes as RLE8: runs of equal bytes, literal stretches of three or more
// unequal bytes, and single bytes as runs of one.
void encodeLine(QByteArray& out, const uchar* line, int width)
{
    int x = 0;
    while (x < width) {
        // A count is one byte, so a run ends at 255 and a longer one continues as another pair.
        int run = 1;
        while (x + run < width && run < 255 && line[x + run] == line[x])
            ++run;
        if (run >= 2) {
            out += char(run);
            out += char(line[x]);
            x += run;
            continue;
        }
        int literal = 1;
        while (x + literal < width && literal < 255 &&
               !(x + literal + 1 < width && line[x + literal] == line[x + literal + 1]))
            ++literal;
        // After a zero byte, RLE8 reads 0, 1 and 2 as end of line, end of bitmap and a position
        // jump, so a literal stretch needs at least three bytes.
        if (literal < 3) {
            for (int i = 0; i < literal; ++i) {
                out += char(1);
                out += char(line[x + i]);
            }
        } else {
            out += char(0);
            out += char(literal);
            out.append(reinterpret_cast<const char*>(line + x), literal);
            // Literal stretches are padded to an even length, which the count leaves out.
            if (literal % 2)
                out += char(0);
        }
        x += literal;
    }
}

} // namespace

// For the 8-bit encodings the image must already hold one index byte per pixel, as its lines are
// read unconverted.
QByteArray encodeFrame(const QImage& frame, Encoding encoding)
{
    QByteArray out;
    const int width = frame.width();
    if (encoding == Encoding::RunLength8) {
        for (int y = frame.height() - 1; y >= 0; --y) {
            encodeLine(out, frame.constScanLine(y), width);
            // End of line; the explicit length is needed because the text itself starts with a
            // zero byte.
            out += QByteArray("\0\0", 2);
        }
        // End of bitmap, after the last line's own end mark.
        out += QByteArray("\0\1", 2);
        return out;
    }
    const int bits = bitCount(encoding);
    // Rows are rounded up to whole 32-bit words: 3 pixels of 24 bits take 9 bytes and are stored
    // as 12.
    const int stride = ((width * bits + 31) / 32) * 4;
    const QImage rgb = bits == 8 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    for (int y = frame.height() - 1; y >= 0; --y) { // bottom-up
        QByteArray row;
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (bits == 8) {
                row += char(line[x]);
                continue;
            }
            const QRgb pixel = reinterpret_cast<const QRgb*>(line)[x];
            row += char(qBlue(pixel));
            row += char(qGreen(pixel));
            row += char(qRed(pixel));
            if (bits == 32)
                row += char(0);
        }
        row.resize(stride, '\0');
        out += row;
    }
    return out;
}

QByteArray clip(const QList<QByteArray>& encodedFrames, QSize size, Encoding encoding,
                const QList<QRgb>& palette, int framesPerSecond)
{
    const quint32 frameCount = quint32(encodedFrames.size());
    const bool indexed = bitCount(encoding) == 8;

    QByteArray mainHeader;
    // Microseconds per frame, rounded down: 30 frames per second give 33333. The stream header
    // keeps the exact rate as rate over scale. `framesPerSecond` must not be zero.
    put32(mainHeader, quint32(1'000'000 / framesPerSecond));
    put32(mainHeader, 0);    // max bytes per second
    put32(mainHeader, 0);    // padding granularity
    put32(mainHeader, 0x10); // has an index
    put32(mainHeader, frameCount);
    put32(mainHeader, 0); // initial frames
    put32(mainHeader, 1); // streams
    put32(mainHeader, 0); // suggested buffer size
    put32(mainHeader, quint32(size.width()));
    put32(mainHeader, quint32(size.height()));
    mainHeader += QByteArray(16, '\0');

    QByteArray streamHeader("vids", 4);
    streamHeader += encoding == Encoding::RunLength8 ? QByteArray("mrle", 4) : QByteArray(4, '\0');
    put32(streamHeader, 0); // flags
    put32(streamHeader, 0); // priority and language
    put32(streamHeader, 0); // initial frames
    put32(streamHeader, 1); // scale
    put32(streamHeader, quint32(framesPerSecond));
    put32(streamHeader, 0); // start
    put32(streamHeader, frameCount);
    put32(streamHeader, 0);          // suggested buffer size
    put32(streamHeader, 0xFFFFFFFF); // quality: default
    put32(streamHeader, 0);          // sample size
    put16(streamHeader, 0);
    put16(streamHeader, 0);
    put16(streamHeader, quint16(size.width()));
    put16(streamHeader, quint16(size.height()));

    QByteArray format;
    put32(format, 40);
    put32(format, quint32(size.width()));
    // A positive height declares the rows bottom-up, matching the order encodeFrame() writes.
    put32(format, quint32(size.height()));
    put16(format, 1); // planes
    put16(format, quint16(bitCount(encoding)));
    put32(format, encoding == Encoding::RunLength8 ? 1 : 0);
    put32(format, 0); // image size
    put32(format, 0);
    put32(format, 0);
    put32(format, indexed ? quint32(palette.size()) : 0);
    put32(format, 0);
    if (indexed) {
        for (QRgb colour : palette) {
            format += char(qBlue(colour));
            format += char(qGreen(colour));
            format += char(qRed(colour));
            format += char(0);
        }
    }

    const char* frameId = encoding == Encoding::RunLength8 ? "00dc" : "00db";
    QByteArray movie;
    QByteArray index;
    for (const QByteArray& frame : encodedFrames) {
        index += QByteArray(frameId, 4);
        put32(index, 0x10); // key frame
        // Offsets count from the "movi" type, hence the 4: the first frame is at 4, and after a
        // 5-byte frame, stored as 14 bytes, the next is at 18. Must be taken before the frame is
        // appended.
        put32(index, quint32(movie.size() + 4));
        put32(index, quint32(frame.size()));
        movie += chunk(frameId, frame);
    }

    const QByteArray header =
        list("hdrl", chunk("avih", mainHeader) +
                         list("strl", chunk("strh", streamHeader) + chunk("strf", format)));
    return chunk("RIFF",
                 QByteArray("AVI ", 4) + header + list("movi", movie) + chunk("idx1", index));
}

// Size and palette come from the first frame and apply to the whole clip, so the other frames must
// share them.
QByteArray clip(const QList<QImage>& frames, Encoding encoding, int framesPerSecond)
{
    QList<QByteArray> encoded;
    for (const QImage& frame : frames)
        encoded += encodeFrame(frame, encoding);
    const QSize size = frames.isEmpty() ? QSize() : frames.first().size();
    const QList<QRgb> palette = frames.isEmpty() ? QList<QRgb>() : frames.first().colorTable();
    return clip(encoded, size, encoding, palette, framesPerSecond);
}

} // namespace AviWriter
