/*
 * Turns the bytes of an AVI file into a list of pictures. The outer chunks are split first, then
 * the header list yields the first video stream with its format and timing, and the movie list is
 * walked in file order. Every frame chunk of that stream goes through a single FrameDecoder, which
 * remembers the last picture because later chunks may build on it. Input that cannot be used ends
 * in fail(), which throws, so callers get either a clip with at least one frame or an exception.
 */
#include "widgets/AviClip.h"

#include "platform/error/PlatformError.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Limits that keep a damaged or hostile file from taking the memory of the machine.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
constexpr int MaxSide = 4096;
// At four bytes a pixel this is 64 MiB of pictures; a 640 x 480 clip has 307,200 pixels a frame
// and so may hold 54 frames.
constexpr qint64 MaxPixels = 16 * 1024 * 1024; // over all decoded frames

constexpr quint32 Uncompressed = 0; // BI_RGB
constexpr quint32 RunLength8 = 1;   // BI_RLE8

[[noreturn]] void fail()
{
    throw PlatformError(QStringLiteral("Cannot open AVI"));
}

// Offsets come from the file itself, so the bounds are checked here and a field outside the bytes
// throws instead of being read.
quint32 u32(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        fail();
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        fail();
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Holds offsets into the file's bytes rather than the data, so a chunk means something only
// together with the array it was found in.
struct Chunk {
    QByteArray id;
    qsizetype data = 0; // offset of the chunk's data
    qsizetype size = 0;

    bool isList(const QByteArray& bytes, const char* type) const
    {
        return id == "LIST" && size >= 4 && bytes.mid(data, 4) == type;
    }
};

// The chunks between `begin` and `end`: a four-character id, a 32-bit size and the data,
// padded to an even length. A chunk cut off by the end of the file ends the list, so a
// truncated clip still plays the frames it holds completely.
QList<Chunk> chunksIn(const QByteArray& bytes, qsizetype begin, qsizetype end)
{
    QList<Chunk> chunks;
    end = std::min(end, bytes.size());
    qsizetype at = begin;
    // A chunk header takes eight bytes, so fewer than that left over end the list. Each pass moves
    // on by at least eight, which makes the loop finish even when sizes are 0.
    while (at + 8 <= end) {
        const Chunk chunk{bytes.mid(at, 4), at + 8, qsizetype(u32(bytes, at + 4))};
        // The loop condition keeps chunk.data at or below end, so the space left is never
        // negative.
        if (chunk.size > end - chunk.data)
            break;
        chunks += chunk;
        // Adds the padding byte after an odd size: data at 20 with size 5 puts the next chunk at
        // 26, not 25.
        at = chunk.data + chunk.size + (chunk.size & 1);
    }
    return chunks;
}

QList<Chunk> listContent(const QByteArray& bytes, const Chunk& list)
{
    // The first four bytes of a list's data are its type, so the chunks inside begin after them.
    return chunksIn(bytes, list.data + 4, list.data + list.size);
}

struct VideoFormat {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = Uncompressed;
    QList<QRgb> palette;
};

// Reads the bitmap header at the start of the chunk and throws on a format the decoder cannot
// draw. The result has positive sides of at most MaxSide, on which the decoder's size arithmetic
// relies.
VideoFormat readFormat(const QByteArray& bytes, const Chunk& strf)
{
    VideoFormat format;
    const qsizetype at = strf.data;
    const quint32 headerSize = u32(bytes, at);
    // The fields read below reach up to byte 36, and the palette starts where the header ends, so
    // the header must be at least 40 bytes and lie within the chunk.
    if (headerSize < 40 || headerSize > strf.size)
        fail();
    const qint32 width = qint32(u32(bytes, at + 4));
    const qint32 height = qint32(u32(bytes, at + 8));
    format.bitCount = u16(bytes, at + 14);
    format.compression = u32(bytes, at + 16);
    const bool supported =
        (format.compression == Uncompressed &&
         (format.bitCount == 8 || format.bitCount == 24 || format.bitCount == 32)) ||
        (format.compression == RunLength8 && format.bitCount == 8);
    if (!supported)
        fail();
    // Only uncompressed frames may be stored top-down (negative height).
    format.topDown = height < 0 && format.compression == Uncompressed;
    // Widened before taking the absolute value, since the lowest 32-bit number has no positive
    // 32-bit counterpart.
    const qint64 rows = std::abs(qint64(height));
    if (width <= 0 || width > MaxSide || rows == 0 || rows > MaxSide)
        fail();
    format.width = width;
    format.height = int(rows);

    if (format.bitCount == 8) {
        // A count of 0 stands for the full 256 colours.
        quint32 colours = u32(bytes, at + 32);
        if (colours == 0 || colours > 256)
            colours = 256;
        // The chunk may hold fewer entries than it declares: 104 bytes with a 40-byte header leave
        // room for 16, so only 16 are read. colour() copes with the short palette.
        const qsizetype available = (strf.size - headerSize) / 4;
        colours = quint32(std::min<qsizetype>(colours, available));
        for (quint32 i = 0; i < colours; ++i) {
            const qsizetype entry = at + headerSize + 4 * i; // blue, green, red, unused
            format.palette +=
                qRgb(quint8(bytes[entry + 2]), quint8(bytes[entry + 1]), quint8(bytes[entry]));
        }
    }
    return format;
}

// Decodes the chunks of one stream. They must come in file order through the same object, because
// both an empty chunk and a run-length chunk depend on the picture before.
class FrameDecoder {
public:
    explicit FrameDecoder(const VideoFormat& format)
        : m_format(format)
    {}

    // The next frame from its chunk data; an empty chunk repeats the previous frame.
    QImage decode(const QByteArray& data)
    {
        // An empty first chunk has nothing to repeat and goes on to the decoders: uncompressed()
        // then throws for lack of data, while runLength() returns a picture filled with colour 0.
        if (data.isEmpty() && !m_previous.isNull())
            return m_previous;
        QImage frame = m_format.compression == RunLength8 ? runLength(data) : uncompressed(data);
        // QImage shares its pixels until one copy is written to, so keeping the frame here costs
        // no second picture.
        m_previous = frame;
        return frame;
    }

private:
    QRgb colour(quint8 index) const
    {
        // Pixel data can name an index that a short palette does not have; such pixels turn black.
        return index < m_format.palette.size() ? m_format.palette[index] : qRgb(0, 0, 0);
    }

    QImage uncompressed(const QByteArray& data) const
    {
        const int width = m_format.width;
        const int height = m_format.height;
        const int bytesPerPixel = m_format.bitCount / 8;
        // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (120
        // + 31) / 32 * 4 gives 16.
        const qsizetype stride = ((qsizetype(width) * m_format.bitCount + 31) / 32) * 4;
        // Checked once for the whole picture, so the row pointers below stay inside the data;
        // surplus bytes are ignored.
        if (data.size() < stride * height)
            fail();
        QImage frame(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            // Bottom-up data holds the lowest row first: with a height of 3, target row 0 is read
            // from source row 2.
            const int sourceRow = m_format.topDown ? y : height - 1 - y;
            const auto* source =
                reinterpret_cast<const quint8*>(data.constData()) + sourceRow * stride;
            auto* target = reinterpret_cast<QRgb*>(frame.scanLine(y));
            // Stored pixels run blue, green, red; the fourth byte of a 32-bit pixel is skipped and
            // qRgb() makes the result opaque.
            for (int x = 0; x < width; ++x, source += bytesPerPixel)
                target[x] =
                    bytesPerPixel == 1 ? colour(source[0]) : qRgb(source[2], source[1], source[0]);
        }
        return frame;
    }

    // RLE8 draws on top of the previous frame: a delta frame changes only what it encodes.
    // Lines count from the bottom of the picture.
    QImage runLength(const QByteArray& data) const
    {
        const int width = m_format.width;
        const int height = m_format.height;
        // Shares its pixels with the frame already handed out; the first non-const scanLine() call
        // detaches it, so drawing here leaves the earlier frame as it was.
        QImage frame = m_previous;
        if (frame.isNull()) {
            frame = QImage(width, height, QImage::Format_RGB32);
            frame.fill(colour(0));
        }
        // Pixels past the end of a line are dropped; x stops there, so a long run of
        // packets costs no more than the line it draws on.
        int x = 0;
        int line = 0;
        // Needs line to be below height, which the loop condition ensures: line changes only in
        // branches that draw nothing afterwards in the same pass.
        const auto put = [&](quint8 index) {
            if (x < width)
                reinterpret_cast<QRgb*>(frame.scanLine(height - 1 - line))[x++] = colour(index);
        };
        const auto* bytes = reinterpret_cast<const quint8*>(data.constData());
        const qsizetype size = data.size();
        qsizetype at = 0;
        // Instructions come in pairs of bytes. The pair 3, 7 draws three pixels of index 7, while
        // a first byte of 0 makes the second an escape code or a literal count. A lone last byte
        // ends the picture, keeping what has been drawn.
        while (at + 1 < size && line < height) {
            const quint8 count = bytes[at];
            const quint8 value = bytes[at + 1];
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count && x < width; ++i)
                    put(value);
            } else if (value == 0) { // end of line
                x = 0;
                ++line;
            } else if (value == 1) { // end of picture
                break;
            } else if (value == 2) { // move right and up
                if (at + 1 >= size)
                    break;
                // x is held at the width, where put() draws nothing; a line moved beyond the top
                // ends the loop at its next check.
                x = std::min(x + bytes[at], width);
                line += bytes[at + 1];
                at += 2;
            } else { // `value` literal indexes, padded to an even count
                // Unlike a cut-off move, literals reaching past the data make the whole clip fail.
                if (at + value > size)
                    fail();
                for (int i = 0; i < value; ++i)
                    put(bytes[at + i]);
                // The padding byte itself may be absent at the end of the data; at then passes
                // size by one and the loop ends. Three literals advance it by 4.
                at += value + (value & 1);
            }
        }
        return frame;
    }

    VideoFormat m_format;
    QImage m_previous;
};

struct VideoStream {
    QByteArray number; // two digits that prefix the stream's frame chunks
    VideoFormat format;
    // 0 while neither header gives a usable rate; decode() then keeps the clip's default.
    int frameIntervalMs = 0;
};

int intervalFromRate(quint32 scale, quint32 rate)
{
    if (scale == 0 || rate == 0)
        return 0;
    // One frame lasts scale / rate seconds: 1 and 15 give 66.7, rounded to 67 ms. The
    // floating-point factor keeps the product from overflowing 32 bits.
    return int(std::lround(1000.0 * scale / rate));
}

VideoStream findVideoStream(const QByteArray& bytes, const Chunk& headerList)
{
    int microsecondsPerFrame = 0;
    int streamIndex = 0;
    for (const Chunk& chunk : listContent(bytes, headerList)) {
        if (chunk.id == "avih") {
            // Capped at ten seconds so that it fits an int. It serves as the fallback below only
            // if this chunk comes before the video stream's list, as the function returns there.
            microsecondsPerFrame = int(std::min<quint32>(u32(bytes, chunk.data), 10'000'000));
            continue;
        }
        if (!chunk.isList(bytes, "strl"))
            continue;
        const QList<Chunk> streamChunks = listContent(bytes, chunk);
        const auto strh = std::find_if(streamChunks.begin(), streamChunks.end(),
                                       [](const Chunk& c) { return c.id == "strh"; });
        const auto strf = std::find_if(streamChunks.begin(), streamChunks.end(),
                                       [](const Chunk& c) { return c.id == "strf"; });
        if (strh != streamChunks.end() && strf != streamChunks.end() &&
            bytes.mid(strh->data, 4) == "vids") {
            VideoStream stream;
            // Frame chunks carry the stream's position among all streams as two digits, so with
            // sound as stream 0 and video as stream 1 this is "01". That is why streams passed
            // over are counted too.
            stream.number = QByteArray::number(streamIndex).rightJustified(2, '0');
            stream.format = readFormat(bytes, *strf);
            stream.frameIntervalMs =
                intervalFromRate(u32(bytes, strh->data + 20), u32(bytes, strh->data + 24));
            if (stream.frameIntervalMs == 0)
                stream.frameIntervalMs = microsecondsPerFrame / 1000;
            return stream;
        }
        ++streamIndex;
    }
    fail();
}

// The frame chunks of the stream in file order; "rec " lists group chunks and are entered.
void collectFrames(const QByteArray& bytes, const QList<Chunk>& chunks, const VideoStream& stream,
                   FrameDecoder& decoder, AviClip& clip)
{
    const qint64 pixelsPerFrame = qint64(stream.format.width) * stream.format.height;
    for (const Chunk& chunk : chunks) {
        if (chunk.isList(bytes, "rec ")) {
            // Entering the group with the same decoder and clip keeps the frames in file order
            // across groups.
            collectFrames(bytes, listContent(bytes, chunk), stream, decoder, clip);
            continue;
        }
        const QByteArray kind = chunk.id.mid(2);
        if (!chunk.id.startsWith(stream.number) || (kind != "db" && kind != "dc"))
            continue;
        // Counts the frame about to be added and is checked before decoding it, so the memory is
        // not taken first. One frame of 4096 x 4096 just fits; a second throws.
        if (pixelsPerFrame * (clip.frames.size() + 1) > MaxPixels)
            fail();
        const QImage frame = decoder.decode(bytes.mid(chunk.data, chunk.size));
        if (!frame.isNull())
            clip.frames += frame;
    }
}

} // namespace

AviClip AviClip::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        fail();
    return decode(file.readAll());
}

AviClip AviClip::decode(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "AVI ")
        fail();
    // The size field counts from byte 8, hence the 8 added; chunksIn() cuts an end beyond the
    // bytes back to their length.
    const QList<Chunk> top = chunksIn(bytes, 12, 8 + qsizetype(u32(bytes, 4)));
    const auto header = std::find_if(top.begin(), top.end(),
                                     [&](const Chunk& c) { return c.isList(bytes, "hdrl"); });
    const auto movie = std::find_if(top.begin(), top.end(),
                                    [&](const Chunk& c) { return c.isList(bytes, "movi"); });
    if (header == top.end() || movie == top.end())
        fail();

    const VideoStream stream = findVideoStream(bytes, *header);
    AviClip clip;
    FrameDecoder decoder(stream.format);
    collectFrames(bytes, listContent(bytes, *movie), stream, decoder, clip);
    if (clip.frames.isEmpty())
        fail();
    // Without a known rate the default interval stays. Others are held between 10 ms and 10 s, so
    // 5 ms becomes 10.
    if (stream.frameIntervalMs > 0)
        clip.frameIntervalMs = std::clamp(stream.frameIntervalMs, 10, 10'000);
    return clip;
}
