/*
 * Derives the main window's colours from a palette and writes them into one style sheet.
 * Backgrounds, borders and button states are blends of palette colours, while the accents are
 * fixed pairs of shades from which isDark() picks one. Nothing is stored, so after a palette
 * change the sheet has to be built and set again.
 */
#include "widgets/WindowColours.h"

#include <QPalette>

namespace {

// `amount` of `b` in `a`.
QColor mix(const QColor& a, const QColor& b, qreal amount)
{
    // Moves one channel the given share of the way and rounds: from 255 to 0 with 0.18 gives
    // 209.1, so 209. An amount of 0 returns `a`, 1 returns `b`.
    const auto channel = [amount](int from, int to) { return qRound(from + (to - from) * amount); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QString name(const QColor& colour)
{
    // Written as #rrggbb, so an alpha value in the palette's colour is dropped.
    return colour.name(QColor::HexRgb);
}

} // namespace

namespace WindowColours {

bool isDark(const QPalette& palette)
{
    // Compares the two colours rather than testing the background against a fixed limit; equal
    // lightness counts as a light scheme.
    return palette.color(QPalette::WindowText).lightness() >
           palette.color(QPalette::Window).lightness();
}

QColor accent(Accent accent, const QPalette& palette)
{
    // Each shade keeps a contrast of at least 4.5 against the backgrounds of its palette
    // (white to the light greys of a light scheme, the greys of a dark one).
    const bool dark = isDark(palette);
    // Without a default label, compilers can warn when a new enumerator has no case here. The
    // return after the switch serves values outside the enumeration.
    switch (accent) {
    case Accent::Green:
        return dark ? QColor(0x6f, 0xd6, 0x9a) : QColor(0x1b, 0x7f, 0x46);
    case Accent::Warning:
        return dark ? QColor(0xff, 0xa0, 0x6e) : QColor(0xb3, 0x3c, 0x00);
    case Accent::Subtitle:
        return dark ? QColor(0xb5, 0xcd, 0xf0) : QColor(0x0b, 0x2f, 0x6b);
    case Accent::Heading:
        return dark ? QColor(0x8f, 0xc9, 0xea) : QColor(0x0b, 0x3d, 0x5c);
    case Accent::Link:
        return dark ? QColor(0x7a, 0xb8, 0xff) : QColor(0x15, 0x65, 0xc0);
    }
    return palette.color(QPalette::WindowText);
}

QString styleSheet(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor highlight = palette.color(QPalette::Highlight);
    // The page behind the groups: the palette's window colour, a touch towards the
    // highlight, so the groups stand out from it in any colour scheme.
    const QColor page = mix(palette.color(QPalette::Window), highlight, 0.04);
    const QColor border = mix(base, text, 0.18);
    // Hover and pressed lie on the same line from base to highlight, at 12 and 25 percent, so a
    // pressed button looks like a stronger hover.
    const QColor hover = mix(base, highlight, 0.12);
    const QColor pressed = mix(base, highlight, 0.25);

    // The arguments of arg() fill %1 to %17 by position, so a new colour belongs at the end of the
    // list. Where rules are equally specific the later one wins: the pressed rules must stay below
    // the hover rules, because a button pressed with the mouse is hovered as well. Qt does not
    // re-evaluate the verdict selectors when the property changes; the label has to be polished
    // again.
    return QStringLiteral(R"(
MainWindow { background: %1; color: %2; }
QGroupBox {
    background: %3; color: %4; border: 1px solid %5; border-radius: 6px; margin-top: 9px;
    font: bold 13px;
}
QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 4px; padding: 0 4px;
    color: %6;
}
#GroupBox5 {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %7, stop: 1 %8);
    border-right: 1px solid %5;
}
#overviewButton, #settingsButton, #exitButton {
    background: %3; color: %4; border: 1px solid %5; border-radius: 6px;
}
#overviewButton:hover, #settingsButton:hover, #exitButton:hover {
    background: %9; border-color: %10;
}
#overviewButton:pressed, #settingsButton:pressed, #exitButton:pressed { background: %11; }
#overviewButton:disabled, #settingsButton:disabled { color: %12; }
#overviewButton:focus, #settingsButton:focus, #exitButton:focus { border-color: %10; }
StartButton {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %3, stop: 1 %13);
    border: 1px solid %5; border-radius: 8px;
}
StartButton:hover { border-color: %10; background: %9; }
StartButton:pressed { background: %11; }
#healthWord, StartButton QLabel#title { color: %14; }
#healthWord[verdict="bad"] { color: %17; }
#healthWord[verdict="none"] { color: palette(window-text); }
StartButton QLabel#subtitle { color: %15; }
#recommend { color: %16; }
OverviewPage QGroupBox::title { left: 36px; }
#overviewButton, #settingsButton { text-align: left; padding-left: 64px; } /* MainWindow.cpp: NavigationCaptionLeft */
)")
        .arg(name(page), name(palette.color(QPalette::WindowText)), name(base), name(text),
             name(border), name(accent(Accent::Heading, palette)), name(mix(base, page, 0.3)),
             name(mix(page, highlight, 0.08)), name(hover), name(highlight), name(pressed),
             name(palette.color(QPalette::Disabled, QPalette::ButtonText)),
             name(mix(base, page, 0.7)), name(accent(Accent::Green, palette)),
             name(accent(Accent::Subtitle, palette)), name(accent(Accent::Link, palette)),
             name(accent(Accent::Warning, palette)));
}

} // namespace WindowColours
