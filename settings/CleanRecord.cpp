/*
 * Puts the outcome of a clean into the settings file and the history, and later reads the freed
 * amount back for the restore report. checkRecordable belongs before the clean, the recording
 * after it. recordInHistoryFile wraps record with the loading and saving of the history file;
 * whoever calls record directly passes a history list and has to save it.
 */
#include "settings/CleanRecord.h"

#include "engine/clean/CleanUndo.h"
#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/text/GuardedFile.h"
#include "engine/results/EntryTexts.h"
#include "settings/ConfigFile.h"
#include "settings/HistoryLength.h"
#include "settings/ScanHistory.h"
#include "settings/StoredTotals.h"

#include <QCoreApplication>

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace CleanRecord {

QString historyReport(const CleanTally& tally)
{
    return u' ' + StoredTotals::splitText(tally.freedKiB, tally.movedKiB);
}

QString record(const QString& kind, const CleanTally& tally, QList<HistoryRow>& history)
{
    QString error;
    // The three writes share one try: the first that throws skips those after it, and what was
    // written before it stays. The failure is kept as text so that the history row below is still
    // added.
    try {
        const ConfigFile status;
        status.WriteLastCleanTime(DataFiles::SettingsFile);
        status.WriteCleanTotals(StoredTotals::sizeText(tally.count, tally.kib()),
                                QString::number(tally.count), DataFiles::SettingsFile);
        status.WriteCleanSplit(tally.freedKiB, tally.movedKiB, DataFiles::SettingsFile);
    } catch (const PlatformError& failure) {
        error = failure.message();
    }
    ScanHistory().AddHistoryRow(kind, historyReport(tally), history);
    return error;
}

void recordInHistoryFile(const QString& kind, const CleanTally& tally)
{
    // One lock for the whole record: the history is read, added to and written back while
    // no other process (the window's Exit, another clean) writes it.
    const DataFileLock lock;
    const ScanHistory scanHistory;
    QList<HistoryRow> history;
    scanHistory.LoadHistory(DataFiles::HistoryFile, history);
    // The error is held until the history is saved, so a refused settings write does not by itself
    // keep the new row out of the file. ConfigFile's writes take a DataFileLock of their own
    // inside the one held here, so the lock has to nest.
    const QString error = record(kind, tally, history);
    ConfigFile::GeneralSettings settings;
    ConfigFile().LoadGeneralSettings(DataFiles::SettingsFile, settings);
    scanHistory.SaveHistory(HistoryLength::rowLimit(settings.historyLength), DataFiles::HistoryFile,
                            history);
    if (!error.isEmpty())
        throw PlatformError(error);
}

QString notRestorableNote()
{
    std::optional<qint64> freedKiB;
    try {
        freedKiB = ConfigFile().ReadFreedKiB(DataFiles::SettingsFile);
    } catch (const PlatformError&) {
        // A settings file that cannot be read says nothing of the last clean: no note.
    }
    // A missing split and a freed amount of 0 both give no note; a stored 3 goes on as 3 * 1024 =
    // 3072 bytes.
    if (!freedKiB || *freedKiB <= 0)
        return {};
    return QCoreApplication::translate("CleanRecord",
                                       "The last clean deleted %1 for good, which cannot be "
                                       "restored (caches always go for good: in the trash they "
                                       "would free nothing).")
        .arg(EntryTexts::sizeText(*freedKiB * 1024));
}

void checkRecordable()
{
    const DataFileLock lock;
    for (const QString& name : {DataFiles::SettingsFile, DataFiles::HistoryFile})
        GuardedFile::check(DataFolder::file(name));
    GuardedFile::check(DataFolder::file(DataFiles::LastCleanTrashFile), CleanUndo::LargestRecord);
    // ConfigFile replaces its file instead of rewriting it in place, so the folder itself must be
    // writable, whatever the file's own permissions.
    const QString folder = DataFolder::path();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        throw PlatformError(QStringLiteral("Cannot write to folder \"%1\". %2")
                                .arg(folder, qt_error_string(errno)));
}

} // namespace CleanRecord
