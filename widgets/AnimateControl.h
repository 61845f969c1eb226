#pragma once

#include "widgets/AviClip.h"

#include <QTimer>
#include <QWidget>

// Plays a short silent AVI clip (uncompressed or RLE8) in a loop, like a progress
// animation. The widget takes the size of its clip; without a clip it draws nothing.
class AnimateControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimateControl)

public:
    explicit AnimateControl(QWidget* parent = nullptr);

    // Opens the clip and shows its first frame without playing. On failure the control is
    // left without a clip and PlatformError("Cannot open AVI") is thrown.
    void open(const QString& path);
    // Plays from the current frame, repeating the clip; throws PlatformError("Cannot open
    // AVI") when the control has no clip.
    void play();
    // Halts and returns to the first frame; never fails.
    void stop();
    bool isPlaying() const;

    bool hasClip() const { return !m_clip.frames.isEmpty(); }
    int currentFrame() const { return m_frame; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showNextFrame();

    AviClip m_clip;
    int m_frame = 0;
    QTimer m_timer;
};
