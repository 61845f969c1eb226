#include "engine/results/EntryTexts.h"

#include "engine/results/FileDate.h"

namespace EntryTexts {

qint64 kibOf(qint64 bytes)
{
    return (bytes + 1023) / 1024;
}

QString sizeText(qint64 bytes)
{
    return QString::number(kibOf(bytes)) + QStringLiteral(" KB");
}

QString countText(qint64 folders, qint64 files)
{
    const auto count = [](qint64 n, const char* one, const char* many) -> QString {
        return QString::number(n) + u' ' + QLatin1StringView(n == 1 ? one : many);
    };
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
