#pragma once

#include <QString>

// The texts a person reads of a clean's totals, sizes as the locale gives them in binary
// units (EntryTexts::sizeText). The data files keep their own forms (StoredTotals); a text
// shown from a stored one is made from the numbers parsed back from it.
namespace CleanTotalsText {

// "Select Files:" for `count` files.
QString countText(qint64 count);

// How much of a clean went for good and how much into the trash: "22.0 MiB moved to the
// trash", "3.0 KiB freed", "3.0 KiB freed, 22.0 MiB moved to the trash", or "nothing
// removed".
QString splitText(qint64 freedBytes, qint64 movedBytes);

// config.ini [Overview] size (StoredTotals::sizeText) for people: "47.1 MiB"; a text of
// another form as stored.
QString storedSizeText(const QString& stored);

// A history row's report for people: "[Quick Clean] 3.0 KiB freed" for the stored
// "[Quick Clean] 3 KB freed", the totals of older versions likewise; a report of another
// form as stored.
QString historyReportText(const QString& report);

} // namespace CleanTotalsText
