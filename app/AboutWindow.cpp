#include "app/AboutWindow.h"

#include "widgets/WindowFont.h"

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("AboutForm"));
    setFont(windowFont());
    setFixedSize(422, 232);
}
