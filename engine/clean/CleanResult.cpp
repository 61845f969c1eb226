#include "engine/clean/CleanResult.h"

#include "engine/results/EntryTexts.h"

#include <algorithm>

void CleanResult::count(const RemovalOutcome& outcome, qint64 size,
                        const std::function<QString()>& shownPath)
{
    if (!outcome.removed) {
        m_failures.append({shownPath(), outcome.reason});
        return;
    }
    ++m_tally.count;
    m_removedBytes += size;
    (outcome.movedToTrash() ? m_tally.movedKiB : m_tally.freedKiB) += EntryTexts::kibOf(size);
    if (outcome.trashed.isKnown())
        m_tally.trashed.append(outcome.trashed);
}

bool CleanResult::isRecorded() const
{
    return m_tally.count > 0 || m_failures.isEmpty();
}

CleanResult::Ending CleanResult::end(const Recorder& record) const
{
    Ending ending;
    ending.recorded = isRecorded();
    if (ending.recorded)
        ending.recordError = record(CleanKindName(m_kind), m_tally);
    QList<DeleteFailure> inListOrder = m_failures;
    std::reverse(inListOrder.begin(), inListOrder.end());
    ending.report = DeleteFailureReport(inListOrder, m_tally.count, ending.recordError);
    return ending;
}
