/*
 * Puts the two questions asked before files are removed for good and returns the user's answer.
 * Both public functions only put their text together; askDelete builds the modal box, waits for it
 * and turns the clicked button into a bool. The sizes and counts arrive as finished texts, so
 * nothing is computed or formatted here.
 */
#include "workflows/PermanentDeleteQuestion.h"

#include "Product.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Where the questions' texts are found for translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(PermanentDeleteQuestion)
};

// The question with Delete and Cancel, Cancel being the default; true when Delete was chosen.
bool askDelete(QWidget* parent, const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::Question, Product::title(), text, QMessageBox::NoButton, parent);
    // Plain text keeps the '\n' line breaks and shows markup characters in a text as they are.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informativeText);
    QPushButton* remove = box.addButton(Texts::tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    // Escape and closing the window count as Cancel, so only a click on Delete gives true.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

QString selectionLines(const QString& countText, const QString& sizeText)
{
    return QStringLiteral("\n\n") + Texts::tr("Selected files: %1").arg(countText) + u'\n' +
           Texts::tr("Selected size: %1").arg(sizeText);
}

} // namespace

bool confirmPermanentDelete(QWidget* parent, const QString& summaryText, const QString& countText,
                            const QString& sizeText)
{
    return askDelete(parent,
                     Texts::tr("Delete the selected files for good?") + u'\n' + summaryText +
                         selectionLines(countText, sizeText),
                     Texts::tr("This cannot be undone."));
}

bool confirmDeleteWithPartForGood(QWidget* parent, const QString& forGoodText,
                                  const QString& toTrashText, const QString& countText,
                                  const QString& sizeText)
{
    QString text = Texts::tr("Delete part of the selection for good?") + u'\n' +
                   Texts::tr("Freed at once, for good: %1").arg(forGoodText);
    // An empty text means that nothing moves to the trash; the line is then left out, not shown
    // without a value.
    if (!toTrashText.isEmpty())
        text += u'\n' + Texts::tr("Moved to the trash: %1").arg(toTrashText);
    text +=
        u'\n' +
        Texts::tr("Caches and old trash items go for good: in the trash they would free nothing.") +
        selectionLines(countText, sizeText);
    return askDelete(parent, text, Texts::tr("What goes for good cannot be undone."));
}
