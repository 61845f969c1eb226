#include "workflows/ResultTexts.h"

#include "engine/results/EntryTexts.h"
#include "settings/CleanTotalsText.h"

#include <QCoreApplication>

namespace ResultTexts {

// The selection texts live in the core, where the command line records its cleans too.
QString selectedCountText(qint64 count)
{
    return CleanTotalsText::countText(count);
}

QString partText(qint64 folders, qint64 files, qint64 bytes)
{
    return QCoreApplication::translate("ResultTexts", "%1, %2")
        .arg(EntryTexts::countText(folders, files), EntryTexts::sizeText(bytes));
}

QString deleteCompletedText(qint64 freedKiB, qint64 movedKiB)
{
    return QCoreApplication::translate("ResultTexts", "Delete completed: %1.")
        .arg(CleanTotalsText::splitText(freedKiB * 1024, movedKiB * 1024));
}

} // namespace ResultTexts
