#include "workflows/ResultTexts.h"

namespace ResultTexts {

QString sizeText(qint64 bytes)
{
    return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

qint64 kibFromSizeText(const QString& text)
{
    return QStringView(text).chopped(qMin<qsizetype>(3, text.size())).toLongLong();
}

QString totalSizeText(qint64 bytes)
{
    return QString::number((bytes + 1023) / 1048576) + QStringLiteral(" MB");
}

QString selectedCountText(qint64 count)
{
    return QString::number(count);
}

QString selectedSizeText(qint64 count, qint64 kib)
{
    if (count == 0)
        return QStringLiteral("0  KB  [0 MB ]");
    return QString::number(kib) + QStringLiteral(" KB  [") + QString::number(kib / 1024) +
           QStringLiteral(" MB ]");
}

} // namespace ResultTexts
