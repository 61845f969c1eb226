#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes a simple AVI clip: one video stream of uncompressed or RLE8 frames, every frame a
// key frame. The build uses it for the scanning animation; tests use it for sample clips.
namespace AviWriter {

enum class Encoding { Indexed8, Rgb24, Rgb32, RunLength8 };

// A frame's bytes in the given encoding. The 8-bit encodings take an Indexed8 image.
QByteArray encodeFrame(const QImage& frame, Encoding encoding);

// The whole file from frames already encoded; `palette` is used by the 8-bit encodings.
QByteArray clip(const QList<QByteArray>& encodedFrames, QSize size, Encoding encoding,
                const QList<QRgb>& palette, int framesPerSecond);

// The whole file from images of one size (Indexed8 with one colour table for the 8-bit
// encodings).
QByteArray clip(const QList<QImage>& frames, Encoding encoding, int framesPerSecond);

} // namespace AviWriter
