#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The application's own pictures, drawn from the SVG files of resources/artwork.
namespace Artwork {

// The application icon drawn at 128, 64, 48, 32, 24 and 16 pixels.
QIcon applicationIcon();

// A picture by its file name without ".svg", drawn at the given size, sharp on screens
// with more than one device pixel per pixel. Empty when there is no such picture.
QPixmap picture(const QString& name, const QSize& size);

} // namespace Artwork
