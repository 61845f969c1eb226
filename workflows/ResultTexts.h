#pragma once

#include <QString>

// The texts of the result lists and their labels. Sizes are 64 bits wide, so files and
// totals of 2 GiB and more read correctly.
namespace ResultTexts {

// A row's size, as the locale gives it in binary units (EntryTexts::sizeText).
QString sizeText(qint64 bytes);

// "Total Size:": (bytes + 1023) div 1 MiB followed by " MB"; the label reaches the next MiB
// only within the last 1023 bytes below it.
QString totalSizeText(qint64 bytes);

// "Select Files:" and "Select Size:" for `count` checked rows whose sizes add up to `kib`.
// Nothing checked reads "0" and "0  KB  [0 MB ]".
QString selectedCountText(qint64 count);
QString selectedSizeText(qint64 count, qint64 kib);

// "1 folder and 2 files, 78 KB": what a part of a delete takes, as the questions say it.
QString partText(qint64 folders, qint64 files, qint64 kib);

// What a completed delete shows where the progress was: "Delete completed: 3 KB freed,
// 22 MB moved to the trash." (CleanTotalsText::splitText).
QString deleteCompletedText(qint64 freedKiB, qint64 movedKiB);

} // namespace ResultTexts
