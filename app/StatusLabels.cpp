#include "app/StatusLabels.h"

#include "platform/desktop/DataFiles.h"
#include "settings/CleanTotalsText.h"
#include "settings/ConfigFile.h"

#include <QLabel>
#include <QStyle>

namespace {

// The word in the colour that matches it: the window's style sheet picks the warning shade,
// or the plain one before any verdict, by the label's "verdict" property, which a style
// applies only when it polishes the label anew. The picture is greyed without a verdict.
void showHealthWord(const StatusLabels& labels, const QString& word)
{
    QLabel* label = labels.healthWord;
    label->setText(word);
    const QString verdict = word == ConfigFile::NotCleanedYet ? QStringLiteral("none")
                            : word == QStringLiteral("Bad")   ? QStringLiteral("bad")
                                                              : QStringLiteral("good");
    labels.healthIcon->setEnabled(verdict != QStringLiteral("none"));
    if (label->property("verdict").toString() == verdict)
        return;
    label->setProperty("verdict", verdict);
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
    // What was freed and what moved to the trash, plainly; a file of an older version has only
    // the total.
    const QString split = status.ReadCleanSplit(settingsFile);
    labels.LabelJfcM->setText(
        split.isEmpty() ? CleanTotalsText::storedSizeText(status.ReadCleanedSize(settingsFile))
                        : split);
    showHealthWord(labels, status.ReadHealthWord(settingsFile));
    labels.LabelLatetime->setText(lastCleanTime);
}
