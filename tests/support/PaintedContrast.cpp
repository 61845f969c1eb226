/*
 * Measures how well text stands out from rendered pixels. One function collects the widgets that
 * show text, each with a setter for it; another grabs a widget's area with the text and with it
 * blanked, and takes the highest contrast between pixels at the same position. The dark palette
 * gives windows colours to be measured in.
 */
#include "tests/support/PaintedContrast.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        // Undoes the sRGB curve, which is a straight line near black and a power above: channel 10
        // is 0.039 and becomes about 0.003, while 255 stays 1.
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, equal colours 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

namespace PaintedContrast {

QPalette darkPalette()
{
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
    const QColor disabledText(0x6e, 0x71, 0x75);
    QPalette palette(text, window, window.lighter(150), window.darker(200), window.darker(130),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    // Changes the disabled group alone; the calls without a group set a colour for all groups.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A disabled control's text is meant to recede, as the WCAG allow.
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        // The setters hold plain pointers, so an entry can be used only while its widget lives.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            texts.append({label, label->text(), [label](const QString& t) { label->setText(t); }});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            texts.append(
                {button, button->text(), [button](const QString& t) { button->setText(t); }});
        else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
            texts.append(
                {group, group->title(), [group](const QString& t) { group->setTitle(t); }});
    }
    return texts;
}

double of(QWidget* window, const ShownText& shown)
{
    // In the window's coordinates, as grab expects, and taken once so that both images show the
    // same rectangle.
    const QRect place(shown.widget->mapTo(window, QPoint(0, 0)), shown.widget->size());
    const QImage with = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setText(QString());
    const QImage without = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    // Puts back the text noted when the entry was made, not one set since.
    shown.setText(shown.text);
    // Equal pixels have a ratio of 1, so text that paints nothing visible yields exactly that.
    double highest = 1.0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            highest = std::max(highest, contrast(with.pixel(x, y), without.pixel(x, y)));
    }
    return highest;
}

} // namespace PaintedContrast
