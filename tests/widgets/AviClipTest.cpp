/*
 * Encodes small pictures with AviWriter, decodes them with AviClip and compares the frames pixel
 * by pixel as RGB32. Broken and unusual files are made by patching header fields of a good clip or
 * by passing hand-written frame bytes to the writer. Both the encoded and the expected pictures
 * draw on one five-colour palette. The last test reads the animation file made by the build.
 */
#include "widgets/AviClip.h"

#include "platform/error/PlatformError.h"
#include "resources/generators/AviWriter.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using AviWriter::Encoding;

namespace {

const QList<QRgb> Palette{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(10, 20, 250),
                          qRgb(255, 255, 255)};

// An indexed picture of odd width, so uncompressed lines carry padding, with runs and
// single pixels, so RLE8 uses every kind of packet.
QImage picture(int seed)
{
    QImage image(7, 3, QImage::Format_Indexed8);
    image.setColorTable(Palette);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 3 ? (seed + y) % 5 : (seed + x * y) % 5);
    return image;
}

QImage asRgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The position of the bitmap header: the chunk id "strf" and the chunk's size take 4 bytes each.
// Within the header, width is at 4, height at 8, planes and bit depth at 12, and compression at
// 16.
qsizetype formatOffset(const QByteArray& clip)
{
    return clip.indexOf("strf") + 8;
}

// Overwrites four bytes in place without a bounds check, so `at` must lie at least four bytes
// before the end.
void patch32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

TEST(AviClip, DecodesEveryFrameOfEachSupportedEncoding)
{
    const QList<QImage> frames{picture(0), picture(1), picture(2)};
    for (Encoding encoding :
         {Encoding::Indexed8, Encoding::Rgb24, Encoding::Rgb32, Encoding::RunLength8}) {
        SCOPED_TRACE(int(encoding));
        const AviClip clip = AviClip::decode(AviWriter::clip(frames, encoding, 8));
        ASSERT_EQ(clip.frames.size(), 3);
        EXPECT_EQ(clip.size(), QSize(7, 3));
        // 8 frames a second make 1000 / 8 = 125 ms.
        EXPECT_EQ(clip.frameIntervalMs, 125);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(clip.frames[i], asRgb(frames[i])) << "frame " << i;
    }
}

TEST(AviClip, ReadsTopDownFrames)
{
    const QImage frame = picture(3);
    // The writer stores the bottom line first, so mirroring the picture puts its top line first in
    // the file, which is the order a negative height announces.
    QByteArray bytes = AviWriter::clip({frame.mirrored()}, Encoding::Rgb24, 10);
    patch32(bytes, formatOffset(bytes) + 8, quint32(-3)); // negative height: first line on top
    EXPECT_EQ(AviClip::decode(bytes).frames.value(0), asRgb(frame));
}

TEST(AviClip, RunLengthDeltaFramesAndEmptyFramesBuildOnThePreviousFrame)
{
    const QImage first = picture(0);
    // Skip 2 right and 1 up (to the middle line), paint three pixels of colour 4, end.
    const QByteArray delta("\0\2\2\1\3\4\0\1", 8);
    // A full picture, then the delta, then a frame of no bytes. The delta is built with an
    // explicit length because its first byte is zero.
    const QByteArray bytes =
        AviWriter::clip({AviWriter::encodeFrame(first, Encoding::RunLength8), delta, QByteArray()},
                        first.size(), Encoding::RunLength8, Palette, 10);

    const AviClip clip = AviClip::decode(bytes);
    ASSERT_EQ(clip.frames.size(), 3);
    QImage expected = asRgb(first);
    // Decoding starts at the left of the bottom line, (0, 2); the skip leads to (2, 1), and the
    // run of three covers x = 2 to 4.
    for (int x = 2; x < 5; ++x)
        expected.setPixel(x, 1, Palette[4]);
    EXPECT_EQ(clip.frames[1], expected);
    EXPECT_EQ(clip.frames[2], expected);
}

TEST(AviClip, RunLengthPixelsPastTheLineEndAreDropped)
{
    // 200 pixels of colour 2 on a line 7 wide, next line, 3 pixels of colour 4, end.
    const QByteArray frame("\xc8\2\0\0\3\4\0\1", 8);
    // 0xc8 is 200, so 193 pixels of the run lie past the edge. They must neither wrap into the
    // next line nor move the later run.
    const AviClip clip =
        AviClip::decode(AviWriter::clip({frame}, QSize(7, 3), Encoding::RunLength8, Palette, 10));
    ASSERT_EQ(clip.frames.size(), 1);
    QImage expected(7, 3, QImage::Format_RGB32);
    expected.fill(Palette[0]);
    for (int x = 0; x < 7; ++x)
        expected.setPixel(x, 2, Palette[2]); // the bottom line comes first
    for (int x = 0; x < 3; ++x)
        expected.setPixel(x, 1, Palette[4]);
    EXPECT_EQ(clip.frames[0], expected);
}

TEST(AviClip, RefusesWhatItCannotPlay)
{
    const QByteArray good = AviWriter::clip({picture(0)}, Encoding::Rgb24, 10);
    // Returns a copy of the good clip with one 32-bit header field replaced, so a case differs
    // from a playable file in that field alone.
    const auto withFormatField = [&](int field, quint32 value) {
        QByteArray bytes = good;
        patch32(bytes, formatOffset(bytes) + field, value);
        return bytes;
    };
    // A 24-bit line of 7 pixels takes 21 bytes, padded to 24, so a whole frame needs 72 bytes and
    // 5 are too few. 0x00100001 is stored low byte first: 1 plane in the lower half, 16 bits per
    // pixel in the upper.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a RIFF file", QByteArray("RIFX") + good.mid(4)},
        {"a WAVE file", good.left(8) + "WAVE" + good.mid(12)},
        {"cut inside the header", good.left(60)},
        {"no frames", AviWriter::clip(QList<QByteArray>(), QSize(7, 3), Encoding::Rgb24, {}, 10)},
        {"a frame too short",
         AviWriter::clip({QByteArray(5, 'x')}, QSize(7, 3), Encoding::Rgb24, {}, 10)},
        {"a compressed codec", withFormatField(16, qFromBigEndian<quint32>("MJPG"))},
        {"zero width", withFormatField(4, 0)},
        {"a huge picture", withFormatField(4, 100000)},
        {"16 bits per pixel", withFormatField(12, 0x00100001)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            AviClip::decode(testCase.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Cannot open AVI"));
        }
    }
}

TEST(AviClip, MissingFileCannotBeOpened)
{
    EXPECT_THROW(AviClip::read(TestEnvironment::root() + QStringLiteral("/missing.avi")),
                 PlatformError);
}

TEST(AviClip, TheBuiltScanningAnimationIsAShortLoop)
{
    const AviClip clip = AviClip::read(QStringLiteral(BRUSHWINDER_SCAN_CLIP));
    EXPECT_EQ(clip.frames.size(), 16);
    EXPECT_EQ(clip.size(), QSize(60, 60));
    // Half a loop apart, the frames must differ; 16 copies of a still picture would pass the
    // checks above.
    EXPECT_NE(clip.frames[0], clip.frames[8]);
}
