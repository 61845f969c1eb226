#include "workflows/ResultTexts.h"

#include "engine/results/EntryTexts.h"
#include "settings/CleanTotalsText.h"

namespace ResultTexts {

QString sizeText(qint64 bytes)
{
    return EntryTexts::sizeText(bytes);
}

QString totalSizeText(qint64 bytes)
{
    return QString::number((bytes + 1023) / 1048576) + QStringLiteral(" MB");
}

// The selection texts live in the core, where the command line records its cleans too.
QString selectedCountText(qint64 count)
{
    return CleanTotalsText::countText(count);
}

QString selectedSizeText(qint64 count, qint64 kib)
{
    return CleanTotalsText::sizeText(count, kib);
}

QString partText(qint64 folders, qint64 files, qint64 kib)
{
    return EntryTexts::countText(folders, files) + QStringLiteral(", ") + QString::number(kib) +
           QStringLiteral(" KB");
}

QString deleteCompletedText(qint64 freedKiB, qint64 movedKiB)
{
    return QStringLiteral("Delete completed: ") + CleanTotalsText::splitText(freedKiB, movedKiB) +
           u'.';
}

} // namespace ResultTexts
