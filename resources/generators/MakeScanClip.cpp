// Draws the scanning animation that plays while a clean runs: a radar disc whose beam
// sweeps once around in 16 frames and lights up the "junk files" it passes. Writes it as
// an RLE8 AVI clip to the path given as the only argument.

#include "resources/generators/AviWriter.h"

#include <QConicalGradient>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Side = 60;
constexpr int FrameCount = 16;
constexpr int FramesPerSecond = 12;

// The colour around the disc; the animation control draws it transparent.
const QColor Background(0xf0, 0xf0, 0xf0);
const QColor DiscDark(0x0b, 0x3d, 0x5c);
const QColor DiscLight(0x17, 0x63, 0x86);
const QColor Grid(0x3a, 0x93, 0xad);
const QColor Rim(0x2b, 0xb3, 0xc0);
const QColor Sweep(0x5f, 0xe3, 0xc0);
const QColor Glow(0xe8, 0xff, 0xf6);

struct Blip {
    double angle;  // degrees, counter-clockwise from three o'clock
    double radius; // pixels from the centre
};
const Blip Blips[] = {{40, 16}, {150, 21}, {255, 11}, {320, 22}};

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// One palette for every frame: ramps between the colours the drawing blends, so every
// anti-aliased edge finds a close entry.
QList<QRgb> palette()
{
    const QColor stops[][2] = {
        {Background, DiscDark}, {DiscDark, DiscLight}, {DiscLight, Sweep}, {Sweep, Glow},
        {Background, Rim},      {DiscDark, Grid},      {Grid, Rim},        {Rim, Glow}};
    QList<QRgb> colours{Background.rgb()};
    for (const auto& [from, to] : stops)
        for (int step = 1; step <= 31; ++step)
            colours += mix(from, to, step / 31.0).rgb();
    colours.resize(256, Glow.rgb());
    return colours;
}

QImage drawFrame(int frame)
{
    const double beam = 90.0 - 360.0 * frame / FrameCount; // clockwise from twelve o'clock
    const QPointF centre(Side / 2.0, Side / 2.0);
    const double radius = Side / 2.0 - 3;

    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient disc(centre, radius);
    disc.setColorAt(0, DiscLight);
    disc.setColorAt(1, DiscDark);
    painter.setPen(QPen(Rim, 2));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(QPen(Grid, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius / 3, radius / 3);
    painter.drawEllipse(centre, radius * 2 / 3, radius * 2 / 3);
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));

    // The fading trail behind the clockwise beam: a conical gradient, which runs
    // counter-clockwise, clipped to a wedge.
    QConicalGradient trail(centre, beam);
    QColor head = Sweep;
    head.setAlpha(200);
    QColor tail = Sweep;
    tail.setAlpha(0);
    trail.setColorAt(0, head);
    trail.setColorAt(0.2, tail);
    trail.setColorAt(1, tail);
    QPainterPath wedge(centre);
    wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), beam, 72);
    wedge.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(trail);
    painter.drawPath(wedge);

    // Found items glow brightest just after the beam has passed them.
    for (const Blip& blip : Blips) {
        const double behind = std::fmod(blip.angle - beam + 720.0, 360.0);
        const double strength = behind < 120 ? 1.0 - behind / 120 : 0.0;
        const double rad = blip.angle * M_PI / 180;
        const QPointF at = centre + QPointF(std::cos(rad), -std::sin(rad)) * blip.radius;
        painter.setBrush(mix(Grid, Glow, strength));
        painter.drawEllipse(at, 2.2, 2.2);
    }

    const double rad = beam * M_PI / 180;
    painter.setPen(QPen(Glow, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(std::cos(rad), -std::sin(rad)) * radius);
    painter.setBrush(Glow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 2, 2);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.avi\n", argv[0]);
        return 2;
    }
    const QList<QRgb> colours = palette();
    QList<QImage> frames;
    for (int frame = 0; frame < FrameCount; ++frame)
        frames += drawFrame(frame).convertToFormat(QImage::Format_Indexed8, colours,
                                                   Qt::ThresholdDither | Qt::AvoidDither);

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(AviWriter::clip(frames, AviWriter::Encoding::RunLength8, FramesPerSecond)) <
            0 ||
        !output.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
