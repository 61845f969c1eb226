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

QString amountText(qint64 kib)
{
    // One decimal below ten of a unit, where the whole number alone would say too little.
    const auto inUnit = [](qint64 value, qint64 unit, const char* name) -> QString {
        const double amount = double(value) / double(unit);
        return QString::number(amount, 'f', amount < 10 ? 1 : 0) + u' ' + QString::fromLatin1(name);
    };
    if (kib < 1024)
        return QString::number(kib) + QStringLiteral(" KB");
    if (kib < 1024 * 1024)
        return inUnit(kib, 1024, "MB");
    return inUnit(kib, 1024 * 1024, "GB");
}

QString splitText(qint64 freedKiB, qint64 movedKiB)
{
    const QString freed = amountText(freedKiB) + QStringLiteral(" freed");
    const QString moved = amountText(movedKiB) + QStringLiteral(" moved to the trash");
    if (freedKiB > 0 && movedKiB > 0)
        return freed + QStringLiteral(", ") + moved;
    if (freedKiB > 0)
        return freed;
    if (movedKiB > 0)
        return moved;
    return QStringLiteral("nothing removed");
}

} // namespace CleanTotalsText
