/*
 * Turns clean totals into display text, either from byte counts or by parsing a stored text to
 * numbers and formatting those anew. Stored text that does not parse comes back unchanged.
 */
#include "settings/CleanTotalsText.h"

#include "engine/results/EntryTexts.h"
#include "settings/StoredTotals.h"

#include <QCoreApplication>

namespace CleanTotalsText {

QString countText(qint64 count)
{
    return QString::number(count);
}

// The result must not be empty: CleanEndNotification upper-cases its first character.
QString splitText(qint64 freedBytes, qint64 movedBytes)
{
    const QString freed = QCoreApplication::translate("CleanTotalsText", "%1 freed")
                              .arg(EntryTexts::sizeText(freedBytes));
    const QString moved = QCoreApplication::translate("CleanTotalsText", "%1 moved to the trash")
                              .arg(EntryTexts::sizeText(movedBytes));
    if (freedBytes > 0 && movedBytes > 0)
        return QCoreApplication::translate("CleanTotalsText", "%1, %2").arg(freed, moved);
    if (freedBytes > 0)
        return freed;
    if (movedBytes > 0)
        return moved;
    return QCoreApplication::translate("CleanTotalsText", "nothing removed");
}

QString storedSizeText(const QString& stored)
{
    const std::optional<qint64> kib = StoredTotals::kibOfSizeText(stored);
    return kib ? EntryTexts::sizeText(*kib * 1024) : stored;
}

QString historyReportText(const QString& report)
{
    // The report is "[kind]" and the clean's split, or an older version's totals.
    const qsizetype kindEnd = report.indexOf(u']') + 1;
    // Without a bracket indexOf gives -1, which makes kindEnd 0.
    if (kindEnd == 0)
        return report;
    const QString totals = report.mid(kindEnd).trimmed();
    QString shown;
    // The split is tried first, a bare size only when that fails. "[Quick Clean] 3 KB freed" has
    // kindEnd 13 and totals "3 KB freed", so 3072 bytes freed and 0 moved, shown as "[Quick Clean]
    // 3.0 KiB freed".
    if (const std::optional<StoredTotals::Split> split = StoredTotals::splitOf(totals))
        shown = splitText(split->freedBytes, split->movedBytes);
    else if (const std::optional<qint64> kib = StoredTotals::kibOfSizeText(totals))
        shown = EntryTexts::sizeText(*kib * 1024);
    else
        return report;
    return report.left(kindEnd) + u' ' + shown;
}

} // namespace CleanTotalsText
