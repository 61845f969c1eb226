#pragma once

#include <QList>
#include <QPalette>
#include <QString>

#include <functional>

class QWidget;

// Whether the texts a window shows read against what lies under them, measured from the
// pixels the window paints, as the WCAG measure contrast.
namespace PaintedContrast {

// A dark colour scheme as a desktop hands it to Qt (the colours of KDE's Breeze Dark).
QPalette darkPalette();

// A text the window shows, and how to take it away and put it back.
struct ShownText {
    QWidget* widget;
    QString text;
    std::function<void(const QString&)> setText;
};

// The texts of the visible, enabled labels, buttons and group boxes of `window`.
QList<ShownText> shownTexts(QWidget* window);

// The contrast of a text with what lies under it: the widget's place is painted with its
// text and without it, and of the pixels that differ, the pair that differs most gives the
// text's colour and the background's.
double of(QWidget* window, const ShownText& shown);

} // namespace PaintedContrast
