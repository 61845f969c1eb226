/*
 * Builds an application-modal message box on the heap and returns while it is still open.
 */
#include "workflows/DeleteReportBox.h"

#include "Product.h"

#include <QMessageBox>

void showDeleteReport(QWidget* parent, const QString& text)
{
    auto* box =
        new QMessageBox(QMessageBox::Information, Product::title(), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText); // paths are not markup
    // Nobody keeps the pointer, so closing must free the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
