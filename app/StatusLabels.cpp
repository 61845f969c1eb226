#include "app/StatusLabels.h"

#include "platform/desktop/DataFiles.h"
#include "settings/ConfigFile.h"

#include <QLabel>

void ShowStoredStatus(const StatusLabels& labels)
{
    const QString& settingsFile = DataFiles::SettingsFile;
    const ConfigFile status;
    // The time is read first but shown last: the health word, which can fail on a
    // malformed time, comes before it.
    const QString lastCleanTime = status.ReadLastCleanTime(settingsFile);
    labels.LabelPPn->setText(status.ReadProcessedCount(settingsFile));
    labels.LabelJfcM->setText(status.ReadCleanedSize(settingsFile));
    labels.healthWord->setText(status.ReadHealthWord(settingsFile));
    labels.LabelLatetime->setText(lastCleanTime);
}
