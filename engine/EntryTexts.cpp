/*
 * Turns an entry's size and time into display texts, an invalid QDateTime standing for a missing
 * time.
 */
#include "engine/EntryTexts.h"

#include "engine/FileDate.h"

namespace EntryTexts {

qint64 kibOf(qint64 bytes)
{
    // Rounds up, so 1 byte shows as 1 KB and 1025 as 2, while 0 stays 0.
    return (bytes + 1023) / 1024;
}

QString sizeText(qint64 bytes)
{
    return QString::number(kibOf(bytes)) + QStringLiteral(" KB");
}

QString dateText(EntryKind kind, const std::optional<qint64>& modifiedSeconds)
{
    if (kind == EntryKind::Gone || !modifiedSeconds)
        return DateModifiedText(QDateTime());
    return DateModifiedText(GetFileDate(*modifiedSeconds));
}

} // namespace EntryTexts
