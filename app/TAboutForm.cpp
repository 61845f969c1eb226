/*
 * Sets up an empty window of fixed size with a title.
 */
#include "app/TAboutForm.h"

#include "widgets/WindowFont.h"

TAboutForm::TAboutForm(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("AboutForm"));
    setFont(windowFont());
    setFixedSize(422, 232);
}
