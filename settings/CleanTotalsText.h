#pragma once

#include <QString>

// The text forms of a clean's totals, as the result page's selection labels show them and
// as config.ini [Overview] and the history record them. Sizes are 64 bits wide.
namespace CleanTotalsText {

// "Select Files:" and "Select Size:" for `count` files that count for `kib` KiB in all
// (each file's EntryTexts::kibOf summed).
// No file reads "0" and "0  KB  [0 MB ]".
QString countText(qint64 count);
QString sizeText(qint64 count, qint64 kib);

// An amount of whole KiB for people: "512 KB", "22 MB", "1.5 GB".
QString amountText(qint64 kib);

// How much of a clean went for good and how much into the trash: "22 MB moved to the
// trash", "3 KB freed", "3 KB freed, 22 MB moved to the trash", or "nothing removed".
QString splitText(qint64 freedKiB, qint64 movedKiB);

} // namespace CleanTotalsText
