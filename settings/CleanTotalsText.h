#pragma once

#include <QString>

// The text forms of a clean's totals, as the result page's selection labels show them and
// as config.ini [Overview] and the history record them. Sizes are 64 bits wide.
namespace CleanTotalsText {

// The KiB a file of `bytes` counts for: whole KiB, rounded up.
qint64 kibOf(qint64 bytes);

// "Select Files:" and "Select Size:" for `count` files that count for `kib` KiB in all.
// No file reads "0" and "0  KB  [0 MB ]".
QString countText(qint64 count);
QString sizeText(qint64 count, qint64 kib);

} // namespace CleanTotalsText
