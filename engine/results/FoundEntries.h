#pragma once

#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "engine/results/NameStore.h"

#include <QByteArrayView>

#include <memory>
#include <vector>

// The matches of a scan, stored compactly in one contiguous list: per entry its typed fields
// in a small fixed record, its name in a shared block of names, its folder as an index into
// the FolderTable they share. The window's result list and the command line's clean both
// keep their matches here. Not thread-safe; the folder table is.
class FoundEntries final {
public:
    explicit FoundEntries(std::shared_ptr<FolderTable> folders = std::make_shared<FolderTable>());

    const std::shared_ptr<FolderTable>& folders() const { return m_folders; }
    // Starts over with no entry and, unless someone else still holds it (a scan that is
    // still adding folders), an empty folder table.
    void clear();

    qsizetype count() const { return qsizetype(m_entries.size()); }
    // Adds the entry ticked, unless it is a cache costly to fetch again: that one waits for
    // the user to tick it (the window's list and the command line's clean alike).
    void append(const FoundEntry& entry);
    void removeAt(qsizetype at) { removeRange(at, 1); }
    // Takes out `count` neighbouring entries from `at` on.
    void removeRange(qsizetype at, qsizetype count);
    // Puts the entries in this order: order[i] is the index of the entry to come i-th.
    // `order` is used up.
    void reorder(std::vector<quint32>& order);

    FoundEntry at(qsizetype at) const;
    QByteArrayView name(qsizetype at) const
    {
        const Stored& stored = m_entries[size_t(at)];
        return m_names.name(stored.nameStart, qsizetype(stored.nameLength));
    }
    // Where the name is in names(): names().name(nameStart(at), name(at).size()).
    quint64 nameStart(qsizetype at) const { return m_entries[size_t(at)].nameStart; }
    const NameStore& names() const { return m_names; }
    EntryKind kind(qsizetype at) const { return m_entries[size_t(at)].kind; }
    qint64 size(qsizetype at) const { return m_entries[size_t(at)].size; }
    // Last write (seconds since the epoch), a folder's own too; none when gone.
    std::optional<qint64> modifiedSeconds(qsizetype at) const;
    int pattern(qsizetype at) const { return m_entries[size_t(at)].pattern; }
    bool costlyToFetch(qsizetype at) const { return m_entries[size_t(at)].costlyToFetch; }
    FolderTable::Index folder(qsizetype at) const { return m_entries[size_t(at)].folder; }
    EntryIdentity identity(qsizetype at) const { return m_entries[size_t(at)].identity; }
    // A key that stays with the entry, whatever else is added, removed or reordered.
    quint64 key(qsizetype at) const { return m_entries[size_t(at)].nameStart; }

    // The full path, exact bytes.
    QByteArray path(qsizetype at) const;

    bool isChecked(qsizetype at) const { return m_entries[size_t(at)].checked; }
    void setChecked(qsizetype at, bool checked) { m_entries[size_t(at)].checked = checked; }
    void setAllChecked(bool checked);

private:
    // 48 bytes an entry, its name apart.
    struct Stored {
        EntryIdentity identity;
        qint64 size;
        qint64 modified; // valid unless the entry is gone
        quint64 nameStart : 47;
        quint64 nameLength : 16; // a name is at most 255 bytes
        quint64 costlyToFetch : 1;
        FolderTable::Index folder;
        quint16 pattern;
        EntryKind kind;
        bool checked; // ticked: a clean takes it (the command line has no ticks of its own)
    };

    std::shared_ptr<FolderTable> m_folders;
    std::vector<Stored> m_entries;
    NameStore m_names;
};
