#include "workflows/PermanentDeleteQuestion.h"

#include "Product.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// The question with Delete and Cancel, Cancel being the default; true when Delete was chosen.
bool askDelete(QWidget* parent, const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::Question, Product::title(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informativeText);
    QPushButton* remove = box.addButton(QStringLiteral("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

QString selectionLines(const QString& countText, const QString& sizeText)
{
    return QStringLiteral("\n\nSelect Files: ") + countText + QStringLiteral("\nSelect Size: ") +
           sizeText;
}

} // namespace

bool confirmPermanentDelete(QWidget* parent, const QString& summaryText, const QString& countText,
                            const QString& sizeText)
{
    return askDelete(parent,
                     QStringLiteral("Delete the selected files for good?\n") + summaryText +
                         selectionLines(countText, sizeText),
                     QStringLiteral("This cannot be undone."));
}

bool confirmDeleteWithPartForGood(QWidget* parent, const QString& forGoodText,
                                  const QString& toTrashText, const QString& countText,
                                  const QString& sizeText)
{
    QString text = QStringLiteral("Delete part of the selection for good?\nFreed at once, for "
                                  "good: ") +
                   forGoodText;
    if (!toTrashText.isEmpty())
        text += QStringLiteral("\nMoved to the trash: ") + toTrashText;
    text += QStringLiteral("\nCaches and old trash items go for good: in the trash they would "
                           "free nothing.") +
            selectionLines(countText, sizeText);
    return askDelete(parent, text, QStringLiteral("What goes for good cannot be undone."));
}
