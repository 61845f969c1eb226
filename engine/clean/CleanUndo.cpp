#include "engine/clean/CleanUndo.h"

#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/text/AtomicFile.h"
#include "platform/trash/TrashRestore.h"

#include <QFile>

namespace CleanUndo {

namespace {

constexpr int fieldsPerEntry = 3;

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

bool fitsARecord(const QByteArray& field)
{
    return !field.isEmpty() && !field.contains('\0');
}

} // namespace

void record(const QString& fileName, const QList<TrashedEntry>& entries)
{
    if (entries.isEmpty())
        return;
    QByteArray bytes;
    for (const TrashedEntry& entry : entries) {
        if (!fitsARecord(entry.trashFolder) || !fitsARecord(entry.storedName) ||
            !fitsARecord(entry.originalPath))
            continue;
        bytes += entry.trashFolder + '\0' + entry.storedName + '\0' + entry.originalPath + '\0';
    }
    const DataFileLock lock;
    AtomicFile::replace(DataFolder::file(fileName), bytes);
}

QList<TrashedEntry> read(const QString& fileName)
{
    // Only whole records count: an unended last one is not taken as a path.
    const QList<QByteArray> fields = readBytes(DataFolder::file(fileName)).split('\0');
    QList<TrashedEntry> entries;
    for (qsizetype at = 0; at + fieldsPerEntry < fields.size(); at += fieldsPerEntry)
        entries.append({fields[at], fields[at + 1], fields[at + 2]});
    return entries;
}

bool canRestore(const QString& fileName)
{
    TrashRestore trash;
    for (const TrashedEntry& entry : read(fileName)) {
        if (trash.isInTrash(entry))
            return true;
    }
    return false;
}

QList<Result> restore(const QString& fileName)
{
    const QList<TrashedEntry> entries = read(fileName);
    QList<Result> results(entries.size());
    TrashRestore trash;
    for (qsizetype at = entries.size() - 1; at >= 0; --at) {
        const TrashRestore::Outcome outcome = trash.restore(entries[at]);
        results[at] = {entries[at].originalPath, outcome.restored, outcome.reason};
    }
    return results;
}

QString report(const QList<Result>& results)
{
    qsizetype restored = 0;
    QString notRestored;
    for (const Result& result : results) {
        if (result.restored)
            ++restored;
        else
            notRestored += u'\n' + QFile::decodeName(result.originalPath) + QStringLiteral(": ") +
                           result.reason;
    }
    if (results.isEmpty())
        return QStringLiteral("The last clean moved nothing to the trash.");
    QString text = QStringLiteral("Restored %1 of %2 entries of the last clean.")
                       .arg(restored)
                       .arg(results.size());
    if (!notRestored.isEmpty())
        text += QStringLiteral("\nNot restored:") + notRestored;
    return text;
}

} // namespace CleanUndo
