/*
 * Puts the entries that the last clean moved to the trash back, working from the clean's record.
 * canRestore() and restore() each read the record anew through read(), so neither relies on the
 * other having run. The results of restore() are what report() turns into text.
 */
#include "engine/clean/CleanUndo.h"

#include "engine/clean/UndoJournal.h"
#include "platform/log/LogCategories.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/GuardedFile.h"
#include "platform/trash/TrashRestore.h"

#include <QFile>

namespace CleanUndo {

QList<TrashedEntry> read(const QString& fileName)
{
    const std::optional<QByteArray> bytes =
        GuardedFile::read(DataFolder::file(fileName), LargestRecord);
    return bytes ? UndoJournal::decode(*bytes) : QList<TrashedEntry>();
}

bool canRestore(const QString& fileName)
{
    TrashRestore trash;
    for (const TrashedEntry& entry : read(fileName)) {
        // One entry still in the trash is enough, so the rest are not looked up.
        if (trash.isInTrash(entry))
            return true;
    }
    return false;
}

QList<Result> restore(const QString& fileName)
{
    const QList<TrashedEntry> entries = read(fileName);
    // Sized up front because the loop fills it from the back: three entries are restored as 2, 1,
    // 0, yet each result lands at its entry's own index. An entry that fails does not stop the
    // others.
    QList<Result> results(entries.size());
    TrashRestore trash;
    for (qsizetype at = entries.size() - 1; at >= 0; --at) {
        const TrashRestore::Outcome outcome = trash.restore(entries[at]);
        results[at] = {entries[at].originalPath, outcome.restored, outcome.reason};
        if (!outcome.restored)
            qCDebug(trashLog, "not restored: %s: %s", entries[at].originalPath.constData(),
                    qUtf8Printable(outcome.reason));
    }
    return results;
}

QString report(const QList<Result>& results)
{
    qsizetype restored = 0;
    QString notRestored;
    for (const Result& result : results) {
        // Each failure brings its own leading line break, so the list can follow its heading
        // directly.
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
