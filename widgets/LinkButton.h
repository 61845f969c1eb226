#pragma once

#include <QPushButton>

// A text that acts as a web-style link: underlined, with a hand cursor and no button frame.
// Being a button, it takes the keyboard focus and assistive technology can press it. An
// invalid colour leaves the text colour to the palette or to a style sheet of the window.
class LinkButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkButton)

public:
    LinkButton(const QString& text, const QColor& colour, QWidget* parent = nullptr);
};
