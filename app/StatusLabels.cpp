#include "app/StatusLabels.h"

#include "platform/DataFiles.h"
#include "settings/TwriteH.h"

#include <QLabel>

void ShowStoredStatus(const StatusLabels& labels)
{
    const QString& settingsFile = DataFiles::SettingsFile;
    const TwriteH status;
    // The time is read first but shown last: the health word, which can fail on a
    // malformed time, comes before it.
    const QString lastCleanTime = status.ReadLastCleanTime(settingsFile);
    labels.LabelPPn->setText(status.ReadProcessedCount(settingsFile));
    labels.LabelJfcM->setText(status.ReadCleanedSize(settingsFile));
    labels.Label1Level->setText(status.ReadHealthWord(settingsFile));
    labels.LabelLatetime->setText(lastCleanTime);
}
