/*
 * Makes a flat push button look like an underlined link in a given colour, with a dotted outline
 * on focus.
 */
#include "platform/LinkButton.h"

LinkButton::LinkButton(const QString& text, const QColor& colour, QWidget* parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setAutoDefault(false);
    setStyleSheet(
        QStringLiteral("LinkButton { border: none; padding: 0; text-align: left;"
                       " background: transparent; color: %1; text-decoration: underline; }"
                       "LinkButton:focus { outline: 1px dotted %1; }")
            .arg(colour.name()));
    QFont font = this->font();
    font.setUnderline(true);
    setFont(font);
    // Comes last because the size depends on the style and font set above.
    adjustSize();
}
