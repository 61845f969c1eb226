/*
 * Builds the font with a pixel size, which does not follow the screen's logical DPI.
 */
#include "widgets/WindowFont.h"

#include <QStringList>

QFont windowFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
