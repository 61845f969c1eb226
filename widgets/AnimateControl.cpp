/*
 * Plays a decoded clip by stepping a frame index with a timer: each tick moves the index on and
 * asks for a repaint, which draws the frame it points at. The clip, index and timer belong
 * together, so opening a clip or stopping halts the timer and returns the index to 0.
 */
#include "widgets/AnimateControl.h"

#include "platform/error/PlatformError.h"

#include <QPainter>

#include <algorithm>

namespace {

// The colour of the first frame's top-left pixel is see-through, so the clip sits on any
// page background.
void makeBackgroundTransparent(AviClip& clip)
{
    // Read before the loop, because the loop clears this colour in the first frame as well; the
    // list must hold a frame, which AviClip::decode() ensures.
    const QRgb key = clip.frames.first().pixel(0, 0);
    for (QImage& frame : clip.frames) {
        frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < frame.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
            std::replace(line, line + frame.width(), key, QRgb(0));
        }
    }
}

} // namespace

AnimateControl::AnimateControl(QWidget* parent)
    : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &AnimateControl::showNextFrame);
}

void AnimateControl::open(const QString& path)
{
    m_timer.stop();
    // Emptied before reading, so that an exception leaves no old clip behind; the stopped timer
    // keeps showNextFrame() from dividing by zero frames.
    m_clip = {};
    m_frame = 0;
    update();
    AviClip clip = AviClip::read(path);
    makeBackgroundTransparent(clip);
    m_clip = clip;
    resize(m_clip.size());
    updateGeometry();
}

void AnimateControl::play()
{
    if (!hasClip())
        throw PlatformError(QStringLiteral("Cannot open AVI"));
    m_timer.start(m_clip.frameIntervalMs);
}

void AnimateControl::stop()
{
    m_timer.stop();
    m_frame = 0;
    update();
}

bool AnimateControl::isPlaying() const
{
    return m_timer.isActive();
}

QSize AnimateControl::sizeHint() const
{
    return hasClip() ? m_clip.size() : QSize(0, 0);
}

void AnimateControl::showNextFrame()
{
    m_frame = (m_frame + 1) % int(m_clip.frames.size());
    update();
}

void AnimateControl::paintEvent(QPaintEvent*)
{
    if (!hasClip())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_clip.frames[m_frame]);
}
