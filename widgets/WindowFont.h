#pragma once

#include <QFont>

// The font of the windows: Tahoma where it is installed, else the packaged DejaVu Sans,
// at a size in pixels.
QFont windowFont(int pixelSize = 11, bool bold = false);
