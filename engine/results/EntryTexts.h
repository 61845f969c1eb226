#pragma once

#include "engine/results/FoundEntry.h"

#include <QString>

// The texts a result list shows for a found entry, made from its typed fields when a row is
// shown; nothing is ever read back from them.
namespace EntryTexts {

// The KiB a file of `bytes` counts for in sizes and totals: whole KiB, rounded up.
qint64 kibOf(qint64 bytes);

// Column "File size", as the locale gives a size in binary units ("512 bytes", "1.5 KiB").
QString sizeText(qint64 bytes);
// Its tooltip: the exact bytes ("1,536 bytes").
QString exactSizeText(qint64 bytes);

// "3 folders and 41 files", "1 folder", "2 files": a count of rows told by kind.
QString countText(qint64 folders, qint64 files);

// Column "Date modified": the last write of a file or of a folder itself as DateModifiedText
// shows it; a gone entry shows the "no date" text.
QString dateText(EntryKind kind, const std::optional<qint64>& modifiedSeconds);

} // namespace EntryTexts
