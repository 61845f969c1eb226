#include "cli/CleanRecord.h"

#include "platform/CheckableListModel.h"
#include "platform/DataFiles.h"
#include "settings/CleanTotalsText.h"
#include "settings/HistoryLength.h"
#include "settings/TwriteH.h"

void RecordClean(bool deepClean, qint64 removedCount, qint64 removedKiB)
{
    const QString sizeText = CleanTotalsText::sizeText(removedCount, removedKiB);
    const TwriteH status;
    status.WriteLastCleanTime(DataFiles::SettingsFile);
    status.WriteCleanTotals(sizeText, CleanTotalsText::countText(removedCount),
                            DataFiles::SettingsFile);

    CheckableListModel history;
    status.LoadHistory(DataFiles::HistoryFile, history);
    status.AddHistoryRow(deepClean ? QStringLiteral("Deep Clean") : QStringLiteral("Quick Clean"),
                         sizeText, history);
    TwriteH::GeneralSettings settings;
    status.LoadGeneralSettings(DataFiles::SettingsFile, settings);
    status.SaveHistory(HistoryLength::rowLimit(settings.historyLength), DataFiles::HistoryFile,
                       history);
}

void CheckHistoryReadable()
{
    CheckableListModel history;
    TwriteH().LoadHistory(DataFiles::HistoryFile, history);
}
