/*
 * Sets text and tooltip from one byte count, so the two agree.
 */
#include "widgets/SizeLabel.h"

#include "engine/results/EntryTexts.h"

#include <QLabel>

void showSize(QLabel& label, qint64 bytes)
{
    label.setText(EntryTexts::sizeText(bytes));
    label.setToolTip(EntryTexts::exactSizeText(bytes));
}
