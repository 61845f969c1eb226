#pragma once

#include <QColor>
#include <QString>

class QPalette;

// The main window's colours, all taken from one palette: its backgrounds are the palette's
// window and base colours, its texts the palette's text colours, and the few accents (the
// green of the health word and start titles, the blue of a link) come in a shade that reads
// on that palette's backgrounds. So text and background always change together, and the
// window reads with a light and with a dark colour scheme. The health word takes the green
// for "Best" and "Good" and the warning shade for "Bad", by the label's "bad" property.
namespace WindowColours {

enum class Accent {
    Green,    // the health word "Best" or "Good", the start buttons' titles
    Warning,  // the health word "Bad"
    Subtitle, // the start buttons' subtitles
    Heading,  // group box titles
    Link,     // "Tell a Friend"
};

// Whether the palette draws light text on dark backgrounds.
bool isDark(const QPalette& palette);
QColor accent(Accent accent, const QPalette& palette);

// The main window's style sheet for this palette.
QString styleSheet(const QPalette& palette);

} // namespace WindowColours
