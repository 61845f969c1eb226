// The delete flow of the clean runs: Delete, its progress and what a completed delete
// records.
#include "workflows/CleanRuns.h"

#include "engine/TDelThread.h"
#include "platform/CheckableListModel.h"
#include "platform/DataFiles.h"
#include "settings/TwriteH.h"
#include "workflows/ResultPage.h"
#include "workflows/ResultTexts.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString SettingsFile = DataFiles::SettingsFile;
}

void CleanRuns::fastSPDeleteClick()
{
    guarded(&CleanRuns::quickDelete);
}
void CleanRuns::setScanDeleteClick()
{
    guarded(&CleanRuns::deepDelete);
}

void CleanRuns::FastDeleting(const QString& path)
{
    deleting(*m_quick, m_deleteWorkers, path);
}
void CleanRuns::SetDeleting(const QString& path)
{
    deleting(*m_deep, m_deleteWorkers, path);
}
void CleanRuns::FastDeleteDone(bool finished)
{
    deleteDone(*m_quick, m_deleteWorkers, finished);
}
void CleanRuns::SetDeleteDone(bool finished)
{
    deleteDone(*m_deep, m_deleteWorkers, finished);
}

void CleanRuns::quickDelete()
{
    if (m_deleteWorker)
        return;
    m_quick->cancelButton()->setEnabled(false);
    m_quick->deleteButton()->setEnabled(false);
    createDeleteWorker(*m_quick);
}

void CleanRuns::deepDelete()
{
    m_deep->cancelButton()->setEnabled(false);
    if (!m_deleteWorker)
        createDeleteWorker(*m_deep);
    m_deep->deleteButton()->setEnabled(false);
}

void CleanRuns::createDeleteWorker(ResultPage& page)
{
    page.flush();
    m_removedCount = 0;
    m_removedKiB = 0;
    const quint64 worker = m_deleteWorkers + 1;
    m_deleteWorker = new TDelThread(
        page.list(), [this, &page, worker](const QString& path) { deleting(page, worker, path); },
        [this, &page, worker](bool finished) { deleteDone(page, worker, finished); },
        [this, &page, worker](int row, bool removed, const QString& reason) {
            deleteOutcome(page, worker, row, removed, reason);
        });
    m_deleteWorkers = worker;
    m_deletePage = &page;
}

// A dropped delete worker's reports are ignored: after Cancel its list is gone.
bool CleanRuns::fromDeleteWorker(quint64 worker) const
{
    return m_deleteWorker && worker == m_deleteWorkers;
}

void CleanRuns::deleting(ResultPage& page, quint64 worker, const QString& path)
{
    if (!fromDeleteWorker(worker))
        return;
    if (page.setup().progressDisablesCancel)
        page.cancelButton()->setEnabled(false);
    page.deleteButton()->setEnabled(false);
    page.showDeleteProgress(QStringLiteral("Deleting:") + path);
}

// Called just before the worker takes a handled row off the list: only files that are
// really gone count in what the completion records.
void CleanRuns::deleteOutcome(ResultPage& page, quint64 worker, int row, bool removed,
                              const QString& reason)
{
    Q_UNUSED(reason);
    if (!fromDeleteWorker(worker) || !removed)
        return;
    ++m_removedCount;
    m_removedKiB +=
        ResultTexts::kibFromSizeText(page.list().subItem(row, ResultTexts::SizeSubItem));
}

void CleanRuns::deleteDone(ResultPage& page, quint64 worker, bool finished)
{
    if (!fromDeleteWorker(worker))
        return;
    page.flush();
    if (finished) {
        QLabel* label = page.setup().completionOnTotals ? page.totalFiles() : page.deleteProgress();
        label->setText(QStringLiteral("Delete completed."));
    }
    cancel();
    // The figures of the files removed, in the selection labels' text forms; an error
    // here goes back to the worker and ends the completion at that step.
    const QString sizeText = ResultTexts::selectedSizeText(m_removedCount, m_removedKiB);
    const TwriteH status;
    status.WriteLastCleanTime(SettingsFile);
    status.WriteCleanTotals(sizeText, ResultTexts::selectedCountText(m_removedCount), SettingsFile);
    status.AddHistoryRow(page.setup().historyType, sizeText, *m_parts.ListViewHistory);
    ShowStoredStatus(m_parts.overview);
}
