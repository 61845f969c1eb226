#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct HistoryRow;

// What a history row says a clean freed for good.
namespace HistoryFreedSpace {

// The bytes freed, as near as the row's text gives them ("1.5 MB freed" is 1.5 MiB); 0 for
// a clean that only moved files to the trash or removed nothing. None for a row that does
// not say: older versions recorded only the total of a clean ("70 KB  [0 MB ]").
std::optional<qint64> freedBytes(const HistoryRow& row);

} // namespace HistoryFreedSpace
