/*
 * Gathers the outcomes of one clean and then closes it. count() puts each entry either into the
 * tally or among those that stayed, and end() turns that state into a record and a text. Call
 * end() after the last count(), as it sees only what has been counted by then.
 */
#include "engine/clean/CleanResult.h"

#include "engine/results/EntryTexts.h"

#include <algorithm>

CleanResult::CleanResult(CleanKind kind, std::shared_ptr<const FolderTable> folders,
                         PathText pathText)
    : m_kind(kind)
    , m_folders(std::move(folders))
    , m_pathText(std::move(pathText))
{}

void CleanResult::count(const RemovalOutcome& outcome, qint64 size, const FoundEntry& entry)
{
    if (!outcome.removed) {
        // The reasons repeat: each is kept once and shared.
        const QString& reason = *m_reasons.insert(outcome.reason);
        // The index is taken before the push below, so it is the place this entry is about to get
        // in m_stayed.
        m_failures.append({qsizetype(m_stayed.size()), reason});
        m_stayed.push_back({entry.folder, entry.name});
        return;
    }
    ++m_tally.count;
    const bool moved = outcome.movedToTrash();
    (moved ? m_movedBytes : m_freedBytes) += size;
    (moved ? m_tally.movedKiB : m_tally.freedKiB) += EntryTexts::kibOf(size);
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
    // Only this copy is reversed: the indices inside it still point into the unreversed m_stayed.
    QList<DeleteFailure> inListOrder = m_failures;
    std::reverse(inListOrder.begin(), inListOrder.end());
    const auto pathOf = [this](qsizetype at) {
        const StayedEntry& stayed = m_stayed[size_t(at)];
        return m_pathText(m_folders->entryPath(stayed.folder, stayed.name));
    };
    ending.report = DeleteFailureReport(inListOrder, pathOf, m_tally.count, ending.recordError);
    return ending;
}
