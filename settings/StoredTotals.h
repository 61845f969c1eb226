#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The size texts the data files keep: config.ini [Overview] size ("48213 KB  [47 MB ]") and
// the history rows' reports ("[Quick Clean] 3 KB freed, 22 MB moved to the trash"). Older
// versions and HistoryFreedSpace read them, so they keep these forms; what a person reads
// is made from the numbers parsed back here (CleanTotalsText).
namespace StoredTotals {

// "48213 KB  [47 MB ]" for `count` files that count for `kib` KiB in all; no file is
// "0  KB  [0 MB ]".
QString sizeText(qint64 count, qint64 kib);
// The KiB of a sizeText; none for a text of another form.
std::optional<qint64> kibOfSizeText(const QString& text);

// How much of a clean went for good and how much into the trash, in whole KiB written as
// "512 KB", "1.5 MB" or "22 GB" with a C-locale decimal point: "3 KB freed", "22 MB moved
// to the trash", both joined by ", ", or "nothing removed".
QString splitText(qint64 freedKiB, qint64 movedKiB);

// The bytes of a splitText, as near as its amounts give them ("1.5 MB" is 1.5 MiB).
struct Split {
    qint64 freedBytes = 0;
    qint64 movedBytes = 0;
};
// None for a text of another form.
std::optional<Split> splitOf(const QString& text);

} // namespace StoredTotals
