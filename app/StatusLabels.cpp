#include "app/StatusLabels.h"

#include "platform/desktop/DataFiles.h"
#include "settings/ConfigFile.h"

#include <QLabel>
#include <QStyle>

namespace {

// The word in the colour that matches it: the window's style sheet picks the warning shade by
// the label's "bad" property, which a style applies only when it polishes the label anew.
void showHealthWord(QLabel* label, const QString& word)
{
    label->setText(word);
    const bool bad = word == QStringLiteral("Bad");
    if (label->property("bad").toBool() == bad)
        return;
    label->setProperty("bad", bad);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

} // namespace

void ShowStoredStatus(const StatusLabels& labels)
{
    const QString& settingsFile = DataFiles::SettingsFile;
    const ConfigFile status;
    // The time is read first but shown last: the health word, which can fail on a
    // malformed time, comes before it.
    const QString lastCleanTime = status.ReadLastCleanTime(settingsFile);
    labels.LabelPPn->setText(status.ReadProcessedCount(settingsFile));
    // The split of freed and moved follows the total; a file of an older version has none.
    const QString split = status.ReadCleanSplit(settingsFile);
    const QString cleaned = status.ReadCleanedSize(settingsFile);
    labels.LabelJfcM->setText(split.isEmpty() ? cleaned
                                              : cleaned + QStringLiteral("  (") + split + u')');
    showHealthWord(labels.healthWord, status.ReadHealthWord(settingsFile));
    labels.LabelLatetime->setText(lastCleanTime);
}
