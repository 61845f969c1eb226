#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The frames of an AVI clip, decoded: the first video stream of a RIFF AVI file whose
// frames are uncompressed device-independent bitmaps (8-bit with a palette, 24 or 32 bit)
// or 8-bit run-length encoded (RLE8, key frames and delta frames). That covers the simple
// animations a desktop program plays; compressed codecs are not read.
struct AviClip {
    QList<QImage> frames;      // every frame, in play order, as RGB32
    int frameIntervalMs = 100; // time each frame stays on screen

    QSize size() const { return frames.isEmpty() ? QSize() : frames.first().size(); }

    // Reads and decodes the clip; throws PlatformError("Cannot open AVI") when the file is
    // missing, unreadable, not such a clip, or damaged.
    static AviClip read(const QString& path);
    static AviClip decode(const QByteArray& bytes);
};
