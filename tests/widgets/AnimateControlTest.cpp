/*
 * Checks the animation control against small AVI files written for the tests: the first frame and
 * size after opening, looping and stopping, and the failures without a clip. The clips come from
 * writeClip, and the expected errors go through expectCannotOpen. Playback runs on the event loop,
 * so the tests wait for frame numbers instead of sleeping.
 */
#include "widgets/AnimateControl.h"

#include "platform/error/PlatformError.h"
#include "resources/generators/AviWriter.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Frame i is filled with red 20 * i, so frame 0 is black and frame 2 has red 40. At 50 frames a
// second a frame lasts 20 ms.
QString writeClip(int frameCount)
{
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i) {
        QImage frame(12, 10, QImage::Format_RGB32);
        frame.fill(qRgb(20 * i, 0, 0));
        // The corner differs from the fill; otherwise the fill itself would count as the
        // see-through background.
        frame.setPixel(0, 0, qRgb(240, 240, 240));
        frames += frame;
    }
    const QString path =
        TestEnvironment::makeFolder(QStringLiteral("clip")) + QStringLiteral("/clip.avi");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(AviWriter::clip(frames, AviWriter::Encoding::Rgb32, 50));
    return path;
}

void expectCannotOpen(const std::function<void()>& action)
{
    try {
        action();
        // Reached only when the action returns normally; an exception of another type escapes and
        // fails the test.
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open AVI"));
    }
}

} // namespace

TEST(AnimateControl, OpenShowsTheFirstFrameAtTheClipsSize)
{
    AnimateControl control;
    control.open(writeClip(3));
    EXPECT_TRUE(control.hasClip());
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.currentFrame(), 0);
    EXPECT_EQ(control.size(), QSize(12, 10));

    // The top-left colour is the see-through background.
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(0, 0, 0));
}

TEST(AnimateControl, PlaysInALoopAndStopsBackAtTheFirstFrame)
{
    AnimateControl control;
    control.open(writeClip(3));
    control.play();
    EXPECT_TRUE(control.isPlaying());
    // Seeing 2, then 0, then 1 shows that playback goes on after the wrap and has not merely
    // stopped at the first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.currentFrame() == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.currentFrame() == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.currentFrame() == 1; }));

    control.stop();
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.currentFrame(), 0);
    // A second stop must be harmless.
    control.stop();
    EXPECT_EQ(control.currentFrame(), 0);
}

TEST(AnimateControl, WithoutAClipPlayFailsAndStopDoesNot)
{
    AnimateControl control;
    expectCannotOpen([&] { control.play(); });
    control.stop();

    // A failed open while playing must also drop the earlier clip, so that a later play fails as
    // it does with no clip.
    control.open(writeClip(2));
    control.play();
    expectCannotOpen(
        [&] { control.open(TestEnvironment::root() + QStringLiteral("/missing.avi")); });
    EXPECT_FALSE(control.hasClip());
    EXPECT_FALSE(control.isPlaying());
    expectCannotOpen([&] { control.play(); });
}
