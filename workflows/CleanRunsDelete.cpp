// The delete flow of the clean runs: Delete, its progress and what a completed delete
// records.
#include "workflows/CleanRuns.h"

#include "engine/clean/DeleteMode.h"
#include "engine/clean/DeleteWorker.h"
#include "engine/clean/RemovalSplit.h"
#include "engine/clean/TypeRemoval.h"
#include "engine/results/ResultListModel.h"
#include "platform/desktop/DataFiles.h"
#include "platform/fs/RemovalOutcome.h"
#include "settings/CleanRecord.h"
#include "settings/ui/HistoryRows.h"
#include "workflows/DeleteReportBox.h"
#include "workflows/PermanentDeleteQuestion.h"
#include "workflows/ResultPage.h"
#include "workflows/ResultTexts.h"
#include "workflows/SelectionTotals.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

const QString SettingsFileName = DataFiles::SettingsFile;

} // namespace

void CleanRuns::quickDeleteClicked()
{
    guarded(&CleanRuns::quickDelete);
}
void CleanRuns::deepDeleteClicked()
{
    guarded(&CleanRuns::deepDelete);
}

void CleanRuns::quickDeleting(const QString& path)
{
    deleting(*m_quick, path);
}
void CleanRuns::deepDeleting(const QString& path)
{
    deleting(*m_deep, path);
}
void CleanRuns::quickDeleteDone(bool finished)
{
    deleteDone(*m_quick, finished);
}
void CleanRuns::deepDeleteDone(bool finished)
{
    deleteDone(*m_deep, finished);
}

void CleanRuns::quickDelete()
{
    if (m_deleteWorker || !confirmDelete(*m_quick))
        return;
    m_quick->cancelButton()->setEnabled(false);
    m_quick->deleteButton()->setEnabled(false);
    createDeleteWorker(*m_quick, &CleanRuns::quickDeleting, &CleanRuns::quickDeleteDone);
}

void CleanRuns::deepDelete()
{
    if (!m_deleteWorker && !confirmDelete(*m_deep))
        return;
    m_deep->cancelButton()->setEnabled(false);
    if (!m_deleteWorker)
        createDeleteWorker(*m_deep, &CleanRuns::deepDeleting, &CleanRuns::deepDeleteDone);
    m_deep->deleteButton()->setEnabled(false);
}

// Deleting for good asks first, with the selection's count and size; the trash keeps the
// files for the file manager to restore, so it does not ask, unless a part of the selection
// goes for good all the same (caches, old trash items: TypeRemoval), which it tells apart.
// Nothing checked asks nothing: nothing can be lost.
bool CleanRuns::confirmDelete(ResultPage& page)
{
    CleanRecord::checkRecordable();
    const bool toTrash = ReadDeleteMode(SettingsFileName);
    RemovalSplit split;
    if (toTrash) {
        split =
            RemovalSplit::of(page.list().entries(), TypeRemovalsOf(page.list().scanTypes()), true);
        if (split.forGood.count() == 0)
            return true;
    }
    // The labels lag behind check marks changed with the keyboard: the question and the
    // page show the selection the worker will find.
    page.flush();
    page.writeSelectionTotals();
    if (page.selection().checkedCount() == 0)
        return true;
    const auto partText = [](const RemovalSplit::Part& part) {
        return part.count() == 0 ? QString()
                                 : ResultTexts::partText(part.folders, part.files, part.bytes);
    };
    const bool confirmed =
        toTrash ? confirmDeleteWithPartForGood(m_pages->window(), partText(split.forGood),
                                               partText(split.toTrash), page.selectFiles()->text(),
                                               page.selectSize()->text())
                : confirmPermanentDelete(m_pages->window(), page.selection().summaryText(),
                                         page.selectFiles()->text(), page.selectSize()->text());
    // While the question was open, a run started from the tray may have taken the list.
    return confirmed && !m_deleteWorker && page.deleteButton()->isEnabled();
}

// The worker's reports go to the named receivers while it is the current worker: a
// dropped delete worker's reports are ignored, after Cancel its list is gone.
void CleanRuns::createDeleteWorker(ResultPage& page, void (CleanRuns::*onDeleting)(const QString&),
                                   void (CleanRuns::*onDeleteDone)(bool))
{
    page.flush();
    m_removal.emplace(page.setup().kind, page.list().folders(),
                      [](const QByteArray& path) { return QFile::decodeName(path); });
    const quint64 worker = m_deleteWorkers + 1;
    const auto current = [this, worker] { return m_deleteWorker && worker == m_deleteWorkers; };
    m_deleteWorker = new DeleteWorker(
        page.list(),
        [this, current, onDeleting](const QString& path) {
            if (current())
                (this->*onDeleting)(path);
        },
        [this, current, onDeleteDone](bool finished) {
            if (current())
                (this->*onDeleteDone)(finished);
        },
        [this, current, &page](int row, const RemovalOutcome& outcome) {
            if (current())
                deleteOutcome(page, row, outcome);
        });
    m_deleteWorkers = worker;
    m_deletePage = &page;
    // What the delete takes: the checked rows, whose totals the page keeps current.
    m_deleteProgress = {.total = page.selection().checkedCount(),
                        .totalBytes = page.selection().checkedBytes()};
    page.showDeleteCounts(m_deleteProgress);
    // The worker goes through the rows by their places: they stay where they are until it
    // is done.
    page.setRowsMovable(false);
}

void CleanRuns::deleting(ResultPage& page, const QString& path)
{
    if (page.setup().progressDisablesCancel)
        page.cancelButton()->setEnabled(false);
    page.deleteButton()->setEnabled(false);
    page.showDeleteProgress(tr("Deleting: %1").arg(path));
}

// Called just before the worker takes a handled row off the list, while the row still
// says what it was.
void CleanRuns::deleteOutcome(ResultPage& page, int row, const RemovalOutcome& outcome)
{
    const qint64 bytes = page.list().sizeOf(row);
    m_removal->count(outcome, bytes, page.list().entries().at(row));
    ++m_deleteProgress.done;
    m_deleteProgress.doneBytes += bytes;
    page.showDeleteCounts(m_deleteProgress);
}

void CleanRuns::deleteDone(ResultPage& page, bool finished)
{
    page.flush();
    if (finished) {
        // What was freed at once and what moved to the trash.
        QLabel* label = page.setup().completionOnTotals ? page.totalFiles() : page.deleteProgress();
        const CleanTally& tally = m_removal->tally();
        label->setText(ResultTexts::deleteCompletedText(tally.freedKiB, tally.movedKiB));
    }
    cancel();
    // The history keeps the clean even when a data file could not take its part.
    const CleanResult::Ending ending =
        m_removal->end([this](const QString& kind, const CleanTally& tally) {
            QList<HistoryRow> added;
            const QString error = CleanRecord::record(kind, tally, added);
            HistoryRows::append(m_history, added);
            return error;
        });
    if (!ending.report.isEmpty())
        showDeleteReport(m_pages->window(), ending.report);
    if (ending.recorded)
        emit cleanRecorded(m_removal->tally());
}
