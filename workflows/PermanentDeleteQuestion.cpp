#include "workflows/PermanentDeleteQuestion.h"

#include "Product.h"

#include <QMessageBox>
#include <QPushButton>

bool confirmPermanentDelete(QWidget* parent, const QString& summaryText, const QString& countText,
                            const QString& sizeText)
{
    QMessageBox box(QMessageBox::Question, Product::title(),
                    QStringLiteral("Delete the selected files for good?\n") + summaryText +
                        QStringLiteral("\n\nSelect Files: ") + countText +
                        QStringLiteral("\nSelect Size: ") + sizeText,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("This cannot be undone."));
    QPushButton* remove = box.addButton(QStringLiteral("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}
