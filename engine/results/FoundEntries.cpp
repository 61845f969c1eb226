#include "engine/results/FoundEntries.h"

#include <algorithm>

static_assert(sizeof(EntryIdentity) == 16);

FoundEntries::FoundEntries(std::shared_ptr<FolderTable> folders)
    : m_folders(std::move(folders))
{}

void FoundEntries::clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_names.clear();
    if (m_folders.use_count() == 1)
        m_folders = std::make_shared<FolderTable>();
}

void FoundEntries::append(const FoundEntry& entry)
{
    // Grown by half again, not doubled: the move to a larger block is what sets the peak
    // memory of a long list.
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(std::max<size_t>(1024, m_entries.size() + m_entries.size() / 2));
    Stored stored{};
    stored.identity = entry.identity;
    stored.size = entry.size;
    stored.modified = entry.modifiedSeconds.value_or(0);
    stored.nameStart = m_names.add(entry.name);
    stored.nameLength = quint64(entry.name.size());
    stored.costlyToFetch = entry.costlyToFetch;
    stored.folder = entry.folder;
    stored.pattern = quint16(entry.pattern);
    stored.kind = entry.kind;
    stored.checked = !entry.costlyToFetch;
    m_entries.push_back(stored);
}

void FoundEntries::removeRange(qsizetype at, qsizetype count)
{
    // The names stay in the block until the list is cleared: a delete takes entries off one
    // at a time, and moving the names each time would cost more than they weigh.
    m_entries.erase(m_entries.begin() + at, m_entries.begin() + at + count);
}

void FoundEntries::reorder(std::vector<quint32>& order)
{
    // Cycle by cycle, in place: a list of a million entries is not copied to be sorted.
    // A place done is marked by pointing at itself.
    for (quint32 start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        const Stored first = m_entries[start];
        quint32 at = start;
        while (order[at] != start) {
            const quint32 from = order[at];
            m_entries[at] = m_entries[from];
            order[at] = at;
            at = from;
        }
        m_entries[at] = first;
        order[at] = at;
    }
}

FoundEntry FoundEntries::at(qsizetype at) const
{
    const Stored& stored = m_entries[size_t(at)];
    FoundEntry entry;
    entry.folder = stored.folder;
    entry.name = name(at).toByteArray();
    entry.identity = stored.identity;
    entry.kind = stored.kind;
    entry.size = stored.size;
    if (stored.kind != EntryKind::Gone)
        entry.modifiedSeconds = stored.modified;
    entry.pattern = stored.pattern;
    entry.costlyToFetch = stored.costlyToFetch;
    return entry;
}

std::optional<qint64> FoundEntries::modifiedSeconds(qsizetype at) const
{
    const Stored& stored = m_entries[size_t(at)];
    if (stored.kind == EntryKind::Gone)
        return std::nullopt;
    return stored.modified;
}

QByteArray FoundEntries::path(qsizetype at) const
{
    return m_folders->entryPath(folder(at), name(at));
}

void FoundEntries::setAllChecked(bool checked)
{
    for (Stored& stored : m_entries)
        stored.checked = checked;
}
