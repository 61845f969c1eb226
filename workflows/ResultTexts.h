#pragma once

#include <QString>

// The texts of the result pages and the delete questions. Sizes read as the locale gives
// them in binary units (EntryTexts::sizeText); they are 64 bits wide, so files and totals of
// 2 GiB and more read correctly.
namespace ResultTexts {

// "Select Files:" for `count` checked rows.
QString selectedCountText(qint64 count);

// "1 folder and 2 files, 78.0 KiB": what a part of a delete takes, as the questions say it.
QString partText(qint64 folders, qint64 files, qint64 bytes);

// What a completed delete shows where the progress was: "Delete completed: 3.0 KiB freed,
// 22.0 MiB moved to the trash." (CleanTotalsText::splitText of the whole KiB counted).
QString deleteCompletedText(qint64 freedKiB, qint64 movedKiB);

} // namespace ResultTexts
