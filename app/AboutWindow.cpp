/*
 * Does all its set-up in the constructor: caption, font and a fixed size.
 */
#include "app/AboutWindow.h"

#include "Product.h"
#include "widgets/WindowFont.h"

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("About %1").arg(Product::title()));
    setFont(windowFont());
    setFixedSize(422, 232);
}
