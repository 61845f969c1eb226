#include "settings/CleanTotalsText.h"

namespace CleanTotalsText {

QString countText(qint64 count)
{
    return QString::number(count);
}

QString sizeText(qint64 count, qint64 kib)
{
    if (count == 0)
        return QStringLiteral("0  KB  [0 MB ]");
    return QString::number(kib) + QStringLiteral(" KB  [") + QString::number(kib / 1024) +
           QStringLiteral(" MB ]");
}

} // namespace CleanTotalsText
