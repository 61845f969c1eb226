/*
 * Writes what a clean did into the settings file and the history file, and can test beforehand
 * that the history is readable. Both functions load the history through ScanHistory into a list
 * model of their own, so the test meets the same read errors as the record would.
 */
#include "cli/CleanRecord.h"

#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFiles.h"
#include "platform/models/CheckableListModel.h"
#include "settings/CleanTotalsText.h"
#include "settings/ConfigFile.h"
#include "settings/HistoryLength.h"
#include "settings/ScanHistory.h"

void RecordClean(bool deepClean, qint64 removedCount, qint64 removedKiB)
{
    // Made once, so the totals and the history row show the same size.
    const QString sizeText = CleanTotalsText::sizeText(removedCount, removedKiB);
    // One lock for the whole record: the history is read, added to and written back while
    // no other process (the window's Exit, another clean) writes it.
    const DataFileLock lock;
    const ConfigFile status;
    status.WriteLastCleanTime(DataFiles::SettingsFile);
    status.WriteCleanTotals(sizeText, CleanTotalsText::countText(removedCount),
                            DataFiles::SettingsFile);

    const ScanHistory scanHistory;
    CheckableListModel history;
    scanHistory.LoadHistory(DataFiles::HistoryFile, history);
    scanHistory.AddHistoryRow(deepClean ? QStringLiteral("Deep Clean")
                                        : QStringLiteral("Quick Clean"),
                              sizeText, history);
    // Read for the history length alone, which gives the row limit passed to the save.
    ConfigFile::GeneralSettings settings;
    status.LoadGeneralSettings(DataFiles::SettingsFile, settings);
    scanHistory.SaveHistory(HistoryLength::rowLimit(settings.historyLength), DataFiles::HistoryFile,
                            history);
}

void CheckHistoryReadable()
{
    // Filled and thrown away: only the exception of a failed load matters.
    CheckableListModel history;
    ScanHistory().LoadHistory(DataFiles::HistoryFile, history);
}
