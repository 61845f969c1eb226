/*
 * Makes a push button look like a link through a style sheet of its own, then fits its size to the
 * text.
 */
#include "widgets/LinkButton.h"

LinkButton::LinkButton(const QString& text, const QColor& colour, QWidget* parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    // Inside a dialog a push button is auto-default, and Enter would press it while it has the
    // focus.
    setAutoDefault(false);
    // Without a colour of its own the text takes the palette's, or the window style sheet's.
    const QString colourName = colour.isValid() ? colour.name() : QString();
    const QString colourRule =
        colour.isValid() ? QStringLiteral("color: ") + colourName : QString();
    setStyleSheet(QStringLiteral("LinkButton { border: none; padding: 0; text-align: left;"
                                 " background: transparent; text-decoration: underline; %1 }"
                                 "LinkButton:focus { outline: 1px dotted %2; }")
                      .arg(colourRule, colourName));
    QFont font = this->font();
    font.setUnderline(true);
    setFont(font);
    // Comes last, since style and font decide the size.
    adjustSize();
}
