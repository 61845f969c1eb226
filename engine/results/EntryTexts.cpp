/*
 * Formats an entry's typed fields as row texts, keeping no state. Sizes follow the default locale,
 * while the numbers in counts are plain digits.
 */
#include "engine/results/EntryTexts.h"

#include "engine/results/FileDate.h"

#include <QCoreApplication>
#include <QLocale>

namespace EntryTexts {

qint64 kibOf(qint64 bytes)
{
    // Adding 1023 makes the division round up: 0 gives 0, 1 and 1024 give 1, 1025 gives 2.
    return (bytes + 1023) / 1024;
}

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString exactSizeText(qint64 bytes)
{
    return QCoreApplication::translate("EntryTexts", "%1 bytes").arg(QLocale().toString(bytes));
}

QString countText(qint64 folders, qint64 files)
{
    const auto count = [](qint64 n, const char* one, const char* many) -> QString {
        return QString::number(n) + u' ' + QLatin1StringView(n == 1 ? one : many);
    };
    // Tested first, so no rows at all read "0 files".
    if (folders == 0)
        return count(files, "file", "files");
    if (files == 0)
        return count(folders, "folder", "folders");
    return count(folders, "folder", "folders") + QStringLiteral(" and ") +
           count(files, "file", "files");
}

QString dateText(EntryKind kind, const std::optional<qint64>& modifiedSeconds)
{
    if (kind == EntryKind::Gone || !modifiedSeconds)
        return DateModifiedText(QDateTime());
    return DateModifiedText(GetFileDate(*modifiedSeconds));
}

} // namespace EntryTexts
